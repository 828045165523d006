/*
 * Turns targets into touches, wheel turns and keys, and passes frames after each so that the game
 * can react. Press, MoveTo and Release are the parts from which the whole gestures are built, with
 * finger 0. `_fingers` holds the last screen place of each finger that is down, and is what tells
 * whether a part may be used. PlaceOf only computes a place, while Aim also waits for a named
 * target and refuses one out of reach. Any frame may end the game; MoveTo and Release then do
 * nothing.
 */
#include "platform/data/Numbers.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/input/Input.h"
#include "play/Driver.h"
#include "play/Targets.h"

namespace Play {

using namespace Platform;

namespace {

constexpr int TapFrames = 3;
// Nobody taps twice within a tenth of a second, and the game relies on that.
constexpr int FramesAfterRelease = 8;
constexpr double SecondsToComeWithinReach = 3;
constexpr double SecondsToStandStill = 1;
constexpr float StillPixelsPerFrame = 1;

std::optional<Vec2> ParsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = ParseNumber<float>(text.substr(0, comma)), y = ParseNumber<float>(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// Subtracting where the canvas origin lies on the screen leaves a distance instead of a place.
Vec2 ToScreenOffset(Vec2 canvasOffset) {
    return Targets::FromCanvas(canvasOffset) - Targets::FromCanvas({0, 0});
}

// "X,Y" and "Name@DX,DY" are places, touched whatever is there.
bool NamesAPlace(const std::string& name) {
    // "Play@10,-5" is tested as "10,-5". Without an '@', npos + 1 is 0 and the whole name is
    // tested. "Play@left" is no place and is looked up as a node's name.
    return ParsePoint(name.substr(name.rfind('@') + 1)).has_value();
}

std::optional<Vec2> FirstReachable(const std::string& name) {
    for (const Ref<Node>& node : Targets::Find(name))
        if (const auto place = Targets::ReachOf(*node).place)
            return place;
    return std::nullopt;
}

}

Vec2 Driver::PlaceOf(const Target& target) const {
    RequireRunning();
    if (const auto* place = std::get_if<Vec2>(&target))
        return *place;
    if (const auto* node = std::get_if<Ref<Node>>(&target))
        return Targets::ScreenRect(**node).Center();
    const auto& name = std::get<std::string>(target);
    if (const auto point = ParsePoint(name))
        return Targets::FromCanvas(*point);
    // A plain point has returned above, so a name that passes here has an '@' and `at` is valid.
    // "Play@10,-5" is the middle of "Play", moved by that canvas offset.
    if (const size_t at = name.rfind('@'); NamesAPlace(name))
        return PlaceOf(name.substr(0, at)) + ToScreenOffset(*ParsePoint(name.substr(at + 1)));
    return PlaceOf(Find(name));
}

Vec2 Driver::Aim(const Target& target) {
    RequireRunning();
    if (const auto* node = std::get_if<Ref<Node>>(&target)) {
        const auto [place, obstacle] = Targets::ReachOf(**node);
        if (!place)
            throw Failure(fmt::format("{} can't be touched: {}", (*node)->Path(), obstacle));
        return *place;
    }
    const auto* name = std::get_if<std::string>(&target);
    if (!name || NamesAPlace(*name))
        return PlaceOf(target);

    std::optional<Vec2> place;
    // Each call also refreshes `place`, and empties it when nothing is reachable; the code below
    // relies on that.
    const auto isWithinReach = [&] {
        RequireRunning();
        return (place = FirstReachable(*name)).has_value();
    };
    // Once the target is reachable, up to 60 frames pass until it moves by at most a pixel from
    // one frame to the next. One that keeps moving is touched where it is by then. One that gets
    // covered has another 3 s to come back, or else leaves `place` empty.
    if (TryWaitUntil(isWithinReach, SecondsToComeWithinReach))
        for (int frame = 0; frame < SecondsToStandStill * FrameRate; ++frame) {
            const Vec2 before = *place;
            Step();
            if (!TryWaitUntil(isWithinReach, SecondsToComeWithinReach) ||
                glm::distance(before, *place) <= StillPixelsPerFrame)
                break;
        }
    if (!place)
        throw Failure(*WhyUnreachable(*name));
    return *place;
}

void Driver::Press(const Target& target, int finger) {
    if (_fingers.contains(finger))
        throw Failure("the finger is down already");
    // Aim may pass frames or throw, so the finger is noted as down only afterwards.
    const Vec2 place = Aim(target);
    Input::InjectTouchDown(finger, _fingers[finger] = place);
    Step();
}

void Driver::MoveTo(const Target& target, double seconds, int finger) {
    if (IsRunning() && !_fingers.contains(finger))
        throw Failure("the finger is not down");
    std::optional<Vec2> goal;
    for (auto framesLeft = std::max(std::lround(seconds * FrameRate), 1L); framesLeft > 0 && IsRunning();
         --framesLeft) {
        // The finger follows a goal that moves, and goes on to where it last was if it disappears.
        const auto* name = std::get_if<std::string>(&target);
        const auto* node = std::get_if<Ref<Node>>(&target);
        if (!goal || (node && *node) || (name && !Targets::Find(*name).empty()))
            goal = PlaceOf(target);
        Vec2& place = _fingers[finger];
        // Covers an equal share of what is left: 100 pixels in 4 frames go as 100/4, 75/3, 50/2
        // and 25/1. The last frame lands on the goal, even if it has moved meanwhile.
        place += (*goal - place) / static_cast<float>(framesLeft);
        Input::InjectTouchMove(finger, place);
        Step();
    }
}

void Driver::RubAround(const Target& target, double seconds, int finger) {
    constexpr float StrokesPerSecond = 2.5f;
    const Vec2 middle = PlaceOf(target);
    // For places and nodes without a size. Otherwise the finger strays 30% of the size to each
    // side, so it stays within the node's middle 60%.
    Vec2 reach = ToScreenOffset({90, 60});
    const auto* name = std::get_if<std::string>(&target);
    if (const auto* node = std::get_if<Ref<Node>>(&target); node || (name && !NamesAPlace(*name)))
        if (const Vec2 size = Targets::ScreenRect(node ? **node : *Find(*name)).size; size != Vec2(0))
            reach = size * 0.3f;
    for (int frame = 1; frame <= std::lround(seconds * FrameRate); ++frame) {
        // From side to side, drifting slowly up and down.
        const float turn = glm::radians(360 * StrokesPerSecond) * static_cast<float>(frame) / FrameRate;
        // At 2.5 strokes a second, 24 frames go from side to side and back, while the drift up and
        // down takes about 1.5 s. Zero seconds means one frame for each move.
        MoveTo(middle + reach * Vec2(std::sin(turn), std::sin(turn / 3.7f)), 0, finger);
    }
}

void Driver::Release(int finger) {
    // What the finger did may have made the game quit.
    if (!IsRunning())
        return;
    const auto held = _fingers.extract(finger);
    if (!held)
        throw Failure("the finger is not down");
    Input::InjectTouchUp(finger, held.mapped());
    Step();
}

// Press passes a frame of its own, so the finger is down for 4 frames in all.
void Driver::Tap(const Target& target) {
    Hold(target, static_cast<double>(TapFrames) / FrameRate);
}

void Driver::Hold(const Target& target, double seconds) {
    Press(target);
    Wait(seconds);
    Release();
    Step(FramesAfterRelease);
}

// The finger rests before and after the move, so it is still when it lifts. Swipe leaves these
// rests out and lifts straight from the movement.
void Driver::Drag(const Target& from, const Target& to, double seconds) {
    Press(from);
    Step(TapFrames);
    MoveTo(to, seconds);
    Step(TapFrames);
    Release();
    Step(FramesAfterRelease);
}

void Driver::Rub(const Target& target, double seconds) {
    Press(target);
    RubAround(target, seconds);
    Release();
    Step(FramesAfterRelease);
}

void Driver::Swipe(const Target& target, Vec2 offset, double seconds) {
    Press(target);
    // Indexing the map after a quit would add a finger that is not down, and the next Press would
    // fail.
    if (IsRunning())
        MoveTo(_fingers[0] + ToScreenOffset(offset), seconds);
    Release();
    Step(FramesAfterRelease);
}

void Driver::Wheel(const Target& target, int clicks) {
    // The mouse is finger 0 here, so moving it with the button down would drag.
    if (_fingers.contains(0))
        throw Failure("the mouse button is down");
    // With the button up, this only moves the cursor.
    Input::InjectTouchMove(0, Aim(target));
    Step();
    for (int click = 0; click < std::abs(clicks) && IsRunning(); ++click) {
        Input::InjectWheel({0, clicks > 0 ? 1 : -1});
        Step();
    }
    if (IsRunning())
        Step(FramesAfterRelease);
}

void Driver::Back() {
    RequireRunning();
    Input::InjectKey(Key::Escape, true);
    Step(TapFrames);
    if (IsRunning())
        Input::InjectKey(Key::Escape, false);
    Step(FramesAfterRelease);
}

void Driver::Type(std::string_view text) {
    RequireRunning();
    if (!Input::IsTextWanted())
        throw Failure("no input field has the focus");
    Input::InjectText(text);
    Step(TapFrames);
}

void Driver::Speak(const std::filesystem::path& file) {
    RequireRunning();
    // Speak's result is taken as the seconds to wait.
    Wait(Global<HeadlessAudio>().Speak(file));
}

}

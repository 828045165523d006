/*
 * Collects what the host injects between frames and hands it out one frame at a time. The Inject
 * functions write to the waiting side, Advance moves it to the current side at each Begin phase,
 * and the query functions read the current side. Touch changes may queue for several frames, while
 * the wheel, keys and text pass over whole at the next one.
 */
#include "platform/input/Input.h"

#include "platform/canvas/InputField.h"
#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/input/Pointer.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace Platform::Input {

namespace {

struct Keyboard {
    std::set<Key> held;
    std::set<Key> pressed;
    std::string typed;
};

class Devices : public Object {
public:
    Devices() {
        Engine::Current().On(Phase::Begin).Add(this, &Devices::Advance);
        Pointer::Listen();
    }

    std::vector<Touch> touches;
    Vec2 cursor{0};
    Vec2 wheel{0};
    Keyboard keyboard;

    // What the host has injected for the frames to come.
    std::deque<Touch> waiting;
    Vec2 nextWheel{0};
    Keyboard nextKeyboard;

private:
    void Advance() {
        // Last frame's lifted fingers go first, so that a waiting landing with the same id can be
        // applied below.
        std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
        for (Touch& touch : touches)
            touch = {touch.id, TouchPhase::Stationary, touch.position, Vec2(0), Time::RealDelta()};
        // Stops at the first change that must wait, even if later ones concern other fingers,
        // which keeps their order. A down, move and up of one finger queued together give Began in
        // one frame, then Ended in the next with the move in its delta.
        while (!waiting.empty() && Apply(waiting.front()))
            waiting.pop_front();
        if (!touches.empty())
            cursor = touches.front().position;
        wheel = std::exchange(nextWheel, Vec2(0));

        // Held keys carry over in the copy, while presses and text are cleared behind it and so
        // last one frame.
        keyboard = nextKeyboard;
        nextKeyboard.pressed.clear();
        nextKeyboard.typed.clear();
    }

    // False when the change must wait for the next frame, because it would hide a finger's landing or lifting.
    bool Apply(const Touch& change) {
        if (change.phase == TouchPhase::Canceled) {
            if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0)
                return false;
            for (Touch& touch : touches)
                if (touch.IsDown())
                    touch.phase = TouchPhase::Canceled;
            return true;
        }
        const auto touch = std::ranges::find(touches, change.id, &Touch::id);
        if (touch == touches.end()) {
            cursor = change.position;
            if (change.phase == TouchPhase::Began)
                touches.push_back(change);
            return true;
        }
        if (touch->phase == TouchPhase::Began || !touch->IsDown())
            return false;
        // Moves within a frame add up: from x 10 to 13 to 18 gives a delta of 3 + 5 = 8. A second
        // down for an id that is already down counts as a move.
        touch->delta += change.position - std::exchange(touch->position, change.position);
        if (change.phase == TouchPhase::Ended)
            touch->phase = TouchPhase::Ended;
        else if (touch->delta != Vec2(0))
            touch->phase = TouchPhase::Moved;
        return true;
    }
};

}

const std::vector<Touch>& Touches() {
    return Global<Devices>().touches;
}

Vec2 MousePosition() {
    return Global<Devices>().cursor;
}

bool IsMouseHeld() {
    return !Touches().empty() && Touches().front().IsDown();
}

bool WasMousePressed() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

Vec2 WheelTurn() {
    return Global<Devices>().wheel;
}

bool IsKeyHeld(Key key) {
    return Global<Devices>().keyboard.held.contains(key);
}

bool WasKeyPressed(Key key) {
    return Global<Devices>().keyboard.pressed.contains(key);
}

const std::string& TypedText() {
    return Global<Devices>().keyboard.typed;
}

bool IsTextWanted() {
    const Ref<Node> selected = Pointer::Selected();
    return selected && selected->GetComponent<InputField>();
}

void InjectTouchDown(int id, Vec2 position) {
    Global<Devices>().waiting.push_back({id, TouchPhase::Began, position});
}

void InjectTouchMove(int id, Vec2 position) {
    Global<Devices>().waiting.push_back({id, TouchPhase::Moved, position});
}

void InjectTouchUp(int id, Vec2 position) {
    Global<Devices>().waiting.push_back({id, TouchPhase::Ended, position});
}

void InjectCancel() {
    // The cancel queues behind earlier touches, but held keys and the wheel are reset for the very
    // next frame.
    Global<Devices>().waiting.push_back({0, TouchPhase::Canceled});
    Global<Devices>().nextKeyboard.held.clear();
    Global<Devices>().nextWheel = Vec2(0);
}

void InjectWheel(Vec2 clicks) {
    Global<Devices>().nextWheel += clicks;
}

void InjectKey(Key key, bool down) {
    // A key that goes down and up between two frames is reported as pressed, though not as held.
    Keyboard& keyboard = Global<Devices>().nextKeyboard;
    if (!down) {
        keyboard.held.erase(key);
        return;
    }
    keyboard.held.insert(key);
    keyboard.pressed.insert(key);
    if (key == Key::Backspace || key == Key::Return)
        keyboard.typed += key == Key::Backspace ? '\b' : '\n';
}

void InjectText(std::string_view text) {
    Global<Devices>().nextKeyboard.typed += text;
}

}

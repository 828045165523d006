/*
 * Rebuilds the list of touches at each update, from the platform's fingers or the held mouse, and
 * measures movement against positions kept from an earlier update.
 */
#include "base/input/InputController.h"

#include "platform/input/Input.h"

namespace Qel::Sorrel::UserInput::Eng {

namespace Input = Platform::Input;

std::string Touch::ToString() const {
    return fmt::format("{{Pos + ({}, {}), Delta: ({}, {})}}", Position.x, Position.y, DeltaPosition.x, DeltaPosition.y);
}

void VendraTouchProvider::Update() {
    // Taking the old map leaves an empty one, so fingers no longer reported drop out.
    const auto previous = std::exchange(_prevTouches, {});
    _touches.clear();
    for (const Platform::Touch& finger : Input::Touches()) {
        _prevTouches[finger.id] = finger.position;
        if (!finger.IsDown())
            continue;
        const bool isNew = finger.phase == Platform::TouchPhase::Began;
        // A finger that went from (7, 5) to (10, 5) gives (3, 0); a new or unknown one keeps the
        // platform's delta.
        const Vec2 delta =
            !isNew && previous.contains(finger.id) ? finger.position - previous.at(finger.id) : finger.delta;
        _touches.push_back({finger.id, finger.position, delta, finger.deltaTime, isNew});
    }
}

void MouseTouchProvider::Update() {
    _touches.clear();
    if (!Input::IsMouseHeld())
        return;
    Touch touch{.Id = 1, .Position = Input::MousePosition(), .TouchFirstFrame = Input::WasMousePressed()};
    // On the first frame the stored position predates this press, so both deltas stay zero.
    if (!touch.TouchFirstFrame) {
        touch.DeltaPosition = touch.Position - _prevMouseClick;
        touch.DeltaTime = static_cast<float>(Time::Now() - _prevMouseClickTime);
    }
    _touches.push_back(touch);
    _prevMouseClick = touch.Position;
    _prevMouseClickTime = Time::Now();
}

}

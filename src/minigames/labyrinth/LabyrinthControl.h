#pragma once

#include "platform/Platform.h"

namespace Tofkin::Minigames {

class ILabyrinthControl {
public:
    virtual ~ILabyrinthControl() = default;
    // The unit direction of the drag, y up, or zero.
    virtual Vec2 JoystickVector() = 0;
};

// A joystick that appears wherever the pointer goes down, and catches up with it when it has gone far.
class LabyrinthControl : public Object, public ILabyrinthControl {
public:
    // In screen pixels, squared.
    static constexpr float MaxSlideLength = 10000;
    // Less than this along an axis counts as nothing.
    static constexpr float VectorDelta = 6;

    LabyrinthControl() { Listen(); }

    Vec2 JoystickVector() override;
    void Reset() { _currentDragPosition = _startDragPosition; }

protected:
    // Called once a frame; nothing while the pointer is up.
    virtual std::optional<Vec2> ReadPointer() const = 0;

    bool _isPointerDown = false;
    Vec2 _startDragPosition{0};
    Vec2 _currentDragPosition{0};

private:
    void Listen();
    void Track();

    Subscription _frames;
};

// Follows the newest finger, wherever it is.
class TouchLabyrinthControl : public LabyrinthControl {
private:
    std::optional<Vec2> ReadPointer() const override;
};

// Follows the mouse, and draws the drag for developers.
class MouseLabyrinthControl : public LabyrinthControl {
private:
    std::optional<Vec2> ReadPointer() const override;
};

}

#pragma once

#include "platform/Platform.h"
#include "platform/input/Pointer.h"

namespace Qel::UserInput {

// Fingers on a surface, as events. Positions are screen pixels.
class IGameUiInput {
public:
    virtual ~IGameUiInput() = default;
    virtual void SetInputEnabled(bool toTrue) = 0;

    Event<float> OnZoom;
    // The movement, then the position.
    Event<Vec2, Vec2> OnDrag;
    Event<Vec2> OnPressDown;
    Event<Vec2> OnPressUp;
    Event<Vec2> OnSingleTap;
};

namespace Detail {

// The engine's OnDrag and OnFocus callbacks live in these bases, so that the events can have the same names.
class PointerRelay : public Component,
                     public Platform::IPointerDownHandler,
                     public Platform::IPointerUpHandler,
                     public Platform::IDragHandler {
protected:
    explicit PointerRelay(IGameUiInput& input) : _input(input) {}

private:
    void OnPointerDown(const Platform::PointerEvent& event) override { _input.OnPressDown.Raise(event.position); }
    void OnPointerUp(const Platform::PointerEvent& event) override { _input.OnPressUp.Raise(event.position); }
    void OnDrag(const Platform::PointerEvent& event) override { _input.OnDrag.Raise(event.delta, event.position); }

    IGameUiInput& _input;
};

class FocusRelay : public Component {
protected:
    Event<bool> _focusChanged;

private:
    void OnFocus(bool focused) override { _focusChanged.Raise(focused); }
};

}

// Goes on a canvas element that covers the screen. It raises presses and drags, never zooms or taps.
class TouchGameInput : public IGameUiInput, public Detail::PointerRelay {
public:
    TouchGameInput() : PointerRelay(static_cast<IGameUiInput&>(*this)) {}

    using IGameUiInput::OnDrag;
    void SetInputEnabled(bool) override { throw std::logic_error("TouchGameInput.SetInputEnabled is not implemented"); }
};

// Passes on the presses and drags that it is told of, and the game's gaining and losing the focus.
class InputReceiver : public Detail::FocusRelay {
public:
    void OnPress(bool isDown) { Press.Raise(isDown); }
    void OnDrag(Vec2 delta) { Drag.Raise(delta); }

    Event<bool> Press;
    Event<Vec2> Drag;
    Event<bool>& OnFocus = _focusChanged;
};

}

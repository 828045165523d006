#pragma once

#include "platform/Platform.h"
#include "platform/canvas/CanvasElement.h"
#include "platform/input/Pointer.h"
#include "presentation/sound/SoundExtensions.h"

namespace Tofkin::Ui::Common {

// Sounds when the control on its node is tapped. List it before the control, whose click may switch the node off.
class ClickSound : public Component, public Platform::IPointerClickHandler {
public:
    static void Describe(Fields<ClickSound>& fields);

    void OnPointerClick(const Platform::PointerEvent& event) override;

private:
    Sound _sound = Sound::SFX0011_Btn;
};

// Makes its node spring up when it first appears. Only the drawing changes, not the node or what a finger touches.
class PopIn : public Platform::CanvasElement {
public:
    static void Describe(Fields<PopIn>& fields);

    void Restyle(Platform::CanvasStyle& style) const override;

private:
    void Awake() override;

    Sound _sound = Sound::None;
    float _scale = 1;
};

// Press feedback for something that is held rather than clicked: it sounds, and grows for as long as the finger stays.
class ButtonListener : public Component,
                       public Platform::IPointerDownHandler,
                       public Platform::IPointerUpHandler,
                       public ISoundPlayer {
public:
    static void Describe(Fields<ButtonListener>& fields);

    static constexpr float UpdateableMaxScale = 1.1f;

    // How many are held at this moment.
    static int CountDownBtn();
    static void ResetButtonListener();

    void UpdateMaxScale() { _maxScale = UpdateableMaxScale; }
    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;

    // In every frame in which it is held; unless it is multi-touch, only while no other is.
    Event<Platform::PointerEvent> BtnDown;
    Event<Platform::PointerEvent> BtnUp;

private:
    void Update() override;
    void OnFocus(bool focused) override;
    void OnDisable() override;

    float _maxScale = 1;
    bool _isMultiTouch = false;
    bool _pressed = false;
    std::optional<Platform::PointerEvent> _currentEvent;
};

}

namespace Tofkin::Ui {

// Turns its node clockwise, as a spinner.
class SystemFaderRotator : public Component {
    void Update() override { GetNode().Rotate({0, 0, -200 * Time::Delta()}); }
};

}

namespace UI::Common {

// The click debounce: after a finger lifts over a button, no button answers for five frames.
class TouchTest : public Component {
    void OnEnable() override { Platform::Pointer::SetButtonLockout(5); }
    void OnDisable() override { Platform::Pointer::SetButtonLockout(0); }
};

}

namespace Tofkin {
using Ui::Common::ButtonListener;
}

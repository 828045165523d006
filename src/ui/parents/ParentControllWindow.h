#pragma once

#include "base/di/Dependency.h"
#include "platform/input/Pointer.h"
#include "ui/Localizers.h"

namespace Platform {
class Text;
}

namespace Tofkin::Ui {

// A button of the parental gate, which counts how long it is held.
class ParentPopupButton : public Component,
                          public Platform::IPointerDownHandler,
                          public Platform::IPointerUpHandler,
                          public Platform::IPointerExitHandler,
                          public ILocalized {
public:
    static void Describe(Fields<ParentPopupButton>& fields);

    // The instruction that names this button and its time.
    std::string PopupText() const;

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;
    void OnPointerExit(const Platform::PointerEvent& event) override;

    Event<> TimeComplete;
    Event<Ref<ParentPopupButton>> PointerDown;
    Event<Ref<ParentPopupButton>> PointerUp;
    Event<Ref<ParentPopupButton>> PointerExit;

private:
    TextKey _locKey;
    float _timerTime = 2;
    Subscription _disposable;
};

// The parental gate, beside a StandartWindow: it asks in writing to hold one of its buttons. Any other touch of a
// button, letting go early or closing the window is a failure. Open it with UiController::ShowParentWindow.
class ParentControllWindow : public SceneObject {
public:
    static void Describe(Fields<ParentControllWindow>& fields);

    // Exactly one of the two runs.
    void SetSucceedAction(Action action) { _succeedAction = std::move(action); }
    void SetWrongAction(Action action) { _wrongAction = std::move(action); }
    void Hide();
    // For a gate over a screen that is dimmed already.
    void DisableFaderAlpha();

private:
    void Start() override;
    void Succeed();

    Ref<Platform::Text> _text;
    std::vector<Ref<ParentPopupButton>> _buttons;
    Ref<Node> _fader;
    Action _succeedAction;
    Action _wrongAction;
    Subscription _failOnClose;
};

// Makes every address that the game opens wait for the parental gate: the browser, the mail, the stores and the
// support chat are for grown-ups. One that the computer then can't open is told of with TellNotOpened.
void GuardTheWayOut();
// Says in a window, above everything and across scene loads, that the computer couldn't open the address, and shows
// it, so that a parent can open it elsewhere.
Ref<Node> TellNotOpened(const std::string& url);
// The gate for the time before the window manager has loaded, as under the ad network's consent window: on its own,
// above everything, and across scene loads.
Ref<ParentControllWindow> ShowLoneGate();

}

#pragma once

#include "base/di/Dependency.h"

namespace Platform {
class Button;
}
namespace Tofkin {
class PrefabProviderProxy;
}

namespace Tofkin::Ui::Interfaces {

// What the window manager, and whoever opens a window, needs of it.
class IWindow {
public:
    virtual ~IWindow() = default;

    // The manager calls it once, when the window is registered. It must lead to OnShowed.
    virtual void Show() = 0;
    // The one way in which a window closes.
    virtual void Hide() = 0;

    Event<> Close;
    Event<> OnShowed;
    // When false, the back key leaves the window open. Hide still closes it.
    bool CanHide = true;
};

}

namespace Tofkin::Ui {

// A component beside a window that takes over the back key while that window is on top.
class IEscButtonHandler {
public:
    virtual ~IEscButtonHandler() = default;
    virtual void OnEscButtonClick() = 0;
};

// A panel that opens in place inside a screen rather than as a window. While one is open, the back key closes it
// before its screen.
class IInPlacePanel {
public:
    virtual ~IInPlacePanel() = default;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
};

// What an open window does to the rest of the game. The defaults suit one that fills the screen.
//     UiController->ShowWindow(prefab, {.ChangeStateToEmpty = false, .HidePreviousWindows = false});
struct ShowParams {
    // For a dialog, behind which the room and the other windows stay in sight.
    static ShowParams Popup() { return {.ChangeStateToEmpty = false, .HidePreviousWindows = false}; }
    // Every flag off: for a layer that is simply there.
    static ShowParams None() { return {false, false, false, false, false, false, false, false, false}; }

    // It answers the back key, and counts as the current window.
    bool PutInStack = true;
    // It closes on CloseOnStateChange.
    bool PutInHideList = false;
    // It lies beneath its siblings.
    bool DownLayer = false;
    bool Render3D = false;
    // These wait, or are silent, while it is open.
    bool BlockNewLevelShow = true;
    bool BlockVoiceListener = true;
    bool BlockAnimationSounds = true;
    // The room is switched off while it is open.
    bool ChangeStateToEmpty = true;
    // Once it is shown, the windows beneath it are switched off.
    bool HidePreviousWindows = true;
    // Newly unlocked furniture waits to be presented.
    bool BlockGrade = false;
    // These two are for screen recording, which this platform lacks.
    bool AllowReplayKit = false;
    bool ShowReplayKitButton = false;
};

}

namespace Tofkin::UI::View {

// The base of every window. Content may call its command Hide.
class Window : public SceneObject, public Ui::Interfaces::IWindow {
public:
    static void Describe(Fields<Window>& fields);

    void Show() override { OnShowedInvoke(); }
    // Raises Close, runs the hide listeners and destroys the node. Further calls do nothing, even from those handlers.
    void Hide() override;
    // True from the start of Hide, for an override whose own work must not be repeated.
    bool IsClosed() const { return _closed; }
    void AddHideListener(const Action& action) { _hideListeners.Add(action); }

    void Disable() { GetNode().SetActive(false); }
    void Enable() { GetNode().SetActive(true); }

    // The flags that the template asks for. Only navigation buttons and room objects open a window by them.
    Ui::ShowParams OwnShowParams() const;

protected:
    void OnShowedInvoke() { OnShowed.Raise(); }

private:
    bool _hideOnStateChange = false;
    bool _putInStack = true;
    bool _hidePreviousWindows = false;
    bool _changeStateToEmpty = false;
    bool _blockNewGrade = false;
    bool _allowReplayKit = false;
    bool _showReplayKitButton = false;
    bool _blockVoiceListener = true;

    Event<> _hideListeners;
    bool _closed = false;
};

// A window with close buttons and, if it asks for one, the currency strip.
class StandartWindow : public Window {
public:
    static void Describe(Fields<StandartWindow>& fields);

    // The one that the template links, or else the button on the nearest node named "CloseButton".
    Ref<Platform::Button> CloseButton() const;
    const std::vector<Ref<Platform::Button>>& CloseAdditional() const { return _buttonsCloseAdditional; }

    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

protected:
    // An override must call it.
    void Start() override;

private:
    Ref<Platform::Button> _buttonClose;
    std::vector<Ref<Platform::Button>> _buttonsCloseAdditional;
    bool _showCurrency = false;
};

// Fades its canvas group in, and counts as shown only after that.
class StandardFadeInWindow : public StandartWindow {
public:
    static void Describe(Fields<StandardFadeInWindow>& fields);

    void Show() override;

private:
    float _fadeInDuration = 0.5f;
};

}

namespace Tofkin {
using Ui::IEscButtonHandler;
using Ui::IInPlacePanel;
using Ui::ShowParams;
using Ui::Interfaces::IWindow;
using UI::View::StandardFadeInWindow;
using UI::View::StandartWindow;
using UI::View::Window;
}

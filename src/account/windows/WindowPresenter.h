#pragma once

#include "platform/Platform.h"
#include "platform/device/SystemInfo.h"

namespace Platform {
class Button;
class CanvasGroup;
}

namespace Solvex::Glimra {

NAMED_ENUM(WindowType, None, SignIn, Fail, WrongNumber, ProccessOn, Successfully, NoEnternet = 8, EnterOtpCode = 10,
           Hello, DeleteAccount = 13, Keyboard, OrientationChange);

// The base of the account windows. They stay active for the life of the app, and show and hide by their canvas group.
class WindowPresenter : public Component {
public:
    static void Describe(Fields<WindowPresenter>& fields);

    // A window that needs arguments has an overload for them, and does nothing here.
    virtual void Enable() { EnableCanvasGroup(); }
    virtual void Disable() { DisableCanvasGroup(); }

    WindowType Type = WindowType::None;
    // Whether it is shown.
    bool Enabled = false;

protected:
    void EnableCanvasGroup();
    void DisableCanvasGroup();

private:
    Ref<Platform::CanvasGroup> _canvasGroup;
    // Optional: springs up as the window opens.
    Ref<Node> _panel;
};

// Turns the screen for the account windows, which are upright, in a game that may not be.
class GameOrientation : public Object {
public:
    NAMED_MEMBER_ENUM(GameScreenOrientation, Auto, Portrait, Landscape);
    static void Describe(Fields<GameOrientation>& fields);

    static constexpr GameScreenOrientation PluginOrientation = GameScreenOrientation::Portrait;
    // The sideways acceleration, in g, beyond which the device counts as turned; and the seconds between looks at it.
    static constexpr float DeltaToLandscapeLeft = -0.5f;
    static constexpr float DeltaToLandscapeRight = 0.5f;
    static constexpr float CheckTime = 0.1f;

    bool NeedChangeOrientation() const { return _appOrientation != PluginOrientation; }
    static bool ChangedToLandscape();

    // These three choose how the screen may turn from now on: any way, never upright, and only sideways.
    static void UnlockAutoOrientation();
    static void LockPortraitOrientation();
    static void SetLandscapeOrientationPosibility();
    // These two turn it, and leave it free to flip over.
    static void SetPortraitOrientation();
    static void SetLandscapeOrientation();

    void SaveGameOrientation() { _screenOrientation = Platform::Orientation::Current().Get(); }
    void SetSavedOrientation() const { Platform::Orientation::Current().Set(_screenOrientation); }

private:
    GameScreenOrientation _appOrientation = GameScreenOrientation::Portrait;
    Platform::ScreenOrientation _screenOrientation = Platform::ScreenOrientation::Portrait;
};

}

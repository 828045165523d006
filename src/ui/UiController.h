#pragma once

#include "presentation/sound/SoundExtensions.h"
#include "ui/widgets/SceneFader.h"
#include "ui/windows/Window.h"

namespace Platform {
class Camera;
class Canvas;
enum class RenderMode : int;
}
namespace Tofkin {
class StartLogoController;
}
namespace Tofkin::Controllers::Replay {
class ReplayKitController;
}

namespace Tofkin::UI::Enums {
NAMED_ENUM(GameScenes, Loading, GameScene, Runner);
}

namespace Tofkin::Ui {

class ParentControllWindow;

// The window manager: opens every window, keeps them on a stack for the back key, tells other features when an open
// window holds them back, and loads the game scene behind the logo. It outlasts every scene.
//
// Its events are raised from inside ShowWindow and Window::Hide, and a handler may open and close windows.
class UiController : public SceneObject, public ISoundPlayer {
public:
    static void Describe(Fields<UiController>& fields);

    // The sorting order of the first window while SetOverrideCanvasFlag is on.
    static constexpr int WindowOverrideOrder = 15;

    // The template's root must have a Window. Without a parent it opens above the other windows.
    Ref<Node> ShowWindow(const Template& original, const ShowParams& showParams = {}, Ref<Node> parent = {});
    template <class T>
    Ref<T> ShowWindow(const Template& original, const ShowParams& showParams = {}, Ref<Node> parent = {}) {
        return ShowWindow(original, showParams, parent)->GetComponent<T>();
    }
    // Above the fader and every window, and not on the stack.
    Ref<Node> ShowWindowInFaderCanvas(const Template& original, ShowParams showParams = {}) {
        showParams.PutInStack = false;
        return ShowWindow(original, showParams, _logoRoot);
    }
    template <class T> Ref<T> ShowWindowInFaderCanvas(const Template& original) {
        return ShowWindowInFaderCanvas(original)->GetComponent<T>();
    }

    // The top of the stack; empty when there is none, and then the next three do nothing.
    Ref<Window> CurrentWindow() const;
    // Only if its CanHide allows.
    void HideCurrentWindow();
    void DisableCurrentWindow();
    void EnableCurrentWindow();
    // Closes the windows that were shown with PutInHideList.
    void CloseOnStateChange();

    // These switch nodes off and on; nothing closes. ShowAll leaves off what a full-screen window covers.
    void HideAll();
    void ShowAll();
    void HideMainInterface();
    void ShowMainInterface();
    // False hides the main interface's side buttons and currency strip, true shows them.
    void HideParts(bool isOn);

    // A spinner that blocks fingers and the back key. There is one at most.
    void ShowSystemFader();
    void HideSystemFader();
    // The parental gate, above everything and not on the stack. A gate that is open already fails and closes. While
    // one is open, the back key closes it and nothing else.
    Ref<ParentControllWindow> ShowParentWindow();
    bool IsParentWindowOpen() const;

    // While on, each new window gets a sorting order of its own, one above the last.
    void SetOverrideCanvasFlag(bool needOverride) { _needOverrideCanvasOrder = needOverride; }
    void UiMode3D(Platform::RenderMode renderMode, bool isOrthographic);
    void UiMode2D();

    // Finds the fader; before any LoadScene.
    void Init();
    // Destroys every window without closing it, and drops every subscriber.
    void Reset();
    // Closes the stacked windows; only with the fader does it go on to load the scene.
    void LoadScene(UI::Enums::GameScenes scene, bool withFader, bool transparentFader);

    bool IsUiBlockingNewLevel() const { return AnyWindow(&ShowParams::BlockNewLevelShow); }
    bool IsUiBlockingGradeLevel() const { return AnyWindow(&ShowParams::BlockGrade); }
    bool IsUiBlockingVoiceListener() const { return AnyWindow(&ShowParams::BlockVoiceListener); }
    bool IsAnimationSoundsBlocked() const { return AnyWindow(&ShowParams::BlockAnimationSounds); }

    Ref<IFader> Fader() const { return _fader; }
    Ref<SceneFader> RunnerFader() const { return _runnerFader; }
    Ref<Platform::Canvas> Canvas() const;
    Ref<Platform::Camera> _3DCamera() const { return _3DRenderedCamera; }
    Ref<Node> BannerCanvasRoot() const { return _bannerRoot; }
    // Empty until the game scene has loaded.
    Ref<Node> MainInterfaceGo() const { return _mainUi; }
    float CanvasScale() const { return GetNode().LocalScale().x; }
    Vec2 CanvasSize() const { return GetNode().GetRect().size; }

    // When the last window of that kind has closed: at once, and at the end of the next frame.
    Event<> OnBlockLevelWindowsZero;
    Event<> OnBlockGradeWindowsZero;
    // True when the first window of that kind opens, false when the last one closes.
    Event<bool> OnBlockAnimationSoundsChanged;
    Event<bool> OnChangeStateToEmpty;
    // True for every window of that kind that opens, and never false: poll IsUiBlockingVoiceListener.
    Event<bool> OnUiBlockSoundRecorder;

    Ref<Controllers::Replay::ReplayKitController> ReplayKitController;
    Dependency<Tofkin::StartLogoController> StartLogoController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

private:
    // A flag of `holds` is on for as long as the window has that effect.
    struct OpenWindow {
        Ref<Window> window;
        ShowParams holds = ShowParams::None();
    };
    using Entry = std::shared_ptr<OpenWindow>;
    using Flag = bool ShowParams::*;

    void Awake() override { GetNode().KeepAcrossScenes(); }
    void Update() override;

    // The first open panel inside the screen, if any.
    static Ref<IInPlacePanel> OpenPanel(const Ref<Node>& screen);
    std::vector<Ref<Window>> WindowsWith(Flag flag) const;
    bool AnyWindow(Flag flag) const { return !WindowsWith(flag).empty(); }
    void OverrideOrder(Node& instance) const;
    void HideBeneath(OpenWindow& open);
    void OnWindowClosed(const Entry& open);

    Routine LoadBehindLogo();
    void SceneLoadProcess();
    void OnSceneLoaded(Ref<Platform::Scene> scene);

    Ref<Node> _root;
    Ref<Node> _faderGo;
    Ref<SceneFader> _runnerFader;
    Template _startLogo;
    Ref<Node> _logoRoot;
    Ref<Node> _parentalRoot;
    Ref<Node> _bannerRoot;
    Template _systemFader;
    Ref<Platform::Camera> _3DRenderedCamera;
    // The logo stays at least this long: on a quick machine it would only flash.
    float _logoSeconds = 0;

    // In the order of opening, the main interface included.
    std::vector<Entry> _windows;
    // Those that Hide is taking out of the list above; they hold their effects until each is undone in turn.
    std::vector<Entry> _closing;
    Ref<IFader> _fader;
    Ref<Node> _logoGo;
    Ref<Node> _systemFaderGo;
    Ref<ParentControllWindow> _parentWindow;
    Ref<Node> _mainUi;
    UI::Enums::GameScenes _currentLoadingScene = UI::Enums::GameScenes::Loading;
    bool _needOverrideCanvasOrder = false;
};

}

namespace Tofkin {
using Ui::UiController;
using UI::Enums::GameScenes;
}

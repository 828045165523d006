/*
 * Keeps the list of open windows with what each holds back, and carries a scene change from fader
 * to logo to main interface. ShowWindow announces a block when the first window with that hold
 * opens, and OnWindowClosed its release when the last one goes. The back key, state changes and
 * scene loading pick their windows by the same flags. A load with the fader passes through
 * LoadScene, SceneLoadProcess, LoadBehindLogo and OnSceneLoaded in turn, and needs the fader that
 * Init finds.
 */
#include "ui/UiController.h"

#include "core/config/PrefabProvider.h"
#include "platform/canvas/Canvas.h"
#include "platform/device/App.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "promo/game/BannerPlacer.h"
#include "ui/hud/MainInterfaceView.h"
#include "ui/loading/StartLogoController.h"
#include "ui/parents/ParentControllWindow.h"

namespace Tofkin::Ui {

namespace {
constexpr float ProgressBarUpdate = 0.5f;
}

void UiController::Describe(Fields<UiController>& fields) {
    fields.Add("_root", &UiController::_root).Required();
    fields.Add("_faderGo", &UiController::_faderGo);
    fields.Add("_runnerFader", &UiController::_runnerFader);
    fields.Add("_startLogo", &UiController::_startLogo);
    fields.Add("_logoRoot", &UiController::_logoRoot);
    fields.Add("_logoSeconds", &UiController::_logoSeconds);
    fields.Add("_parentalRoot", &UiController::_parentalRoot);
    fields.Add("_bannerRoot", &UiController::_bannerRoot);
    fields.Add("_systemFader", &UiController::_systemFader);
    fields.Add("_3DRenderedCamera", &UiController::_3DRenderedCamera);
}

Ref<Node> UiController::ShowWindow(const Template& original, const ShowParams& showParams, Ref<Node> parent) {
    if (!original || !original.Prototype().GetComponent<Window>())
        throw std::invalid_argument("Object Window must have IWindow component.");
    const Ref<Node> instance = original.Instantiate(parent ? parent : _root);
    const Ref<Window> window = instance->GetComponent<Window>();
    if (!window)
        return instance; // It closed as it woke.
    if (showParams.DownLayer)
        instance->SetAsFirstSibling();
    // Has to precede the new entry, because OverrideOrder takes the last one in the list as the
    // window beneath.
    if (_needOverrideCanvasOrder)
        OverrideOrder(*instance);
    if (showParams.Render3D)
        UiMode3D(Platform::RenderMode::Overlay, false);

    // Listed and hooked to Close before Show, so a window that closes while it is being shown is
    // still accounted for. The entry is shared: the handler keeps it alive after it has left the
    // list.
    const Entry open = _windows.emplace_back(std::make_shared<OpenWindow>(window));
    window->Close.Add(this, [this, open] { OnWindowClosed(open); });
    open->holds.PutInHideList = showParams.PutInHideList;
    open->holds.PutInStack = showParams.PutInStack;
    open->holds.BlockNewLevelShow = showParams.BlockNewLevelShow;
    open->holds.BlockGrade = showParams.BlockGrade;
    if (showParams.BlockVoiceListener) {
        OnUiBlockSoundRecorder.Raise(true);
        open->holds.BlockVoiceListener = true;
    }
    // The flag is set after the test, so the window doesn't count itself. Of two windows that
    // mute, the first raises true and the second nothing; false follows when both have closed.
    const auto hold = [&](Flag flag, const Event<bool>& changed) {
        if (showParams.*flag && !AnyWindow(flag))
            changed.Raise(true);
        open->holds.*flag = showParams.*flag;
    };
    hold(&ShowParams::ChangeStateToEmpty, OnChangeStateToEmpty);
    hold(&ShowParams::BlockAnimationSounds, OnBlockAnimationSoundsChanged);
    // What lies beneath stays visible until this window has finished showing.
    if (showParams.HidePreviousWindows)
        window->OnShowed.Add(this, [this, open] { HideBeneath(*open); });
    window->Show();
    return instance;
}

void UiController::OnWindowClosed(const Entry& open) {
    // An entry that is no longer listed, after a second Close or a Reset, has nothing left to
    // release.
    if (!std::erase(_windows, open))
        return;
    // While it is here, WindowsWith still counts the holds not yet released. During
    // OnChangeStateToEmpty, for example, a window that also mutes is still found as muting.
    _closing.push_back(open);
    // Dropped before any announcement, so a listener that asks for the current window doesn't get
    // this one.
    open->holds.PutInStack = open->holds.PutInHideList = false;
    // Clears the hold before looking for others, so the closing window can't stand in its own way.
    const auto wasLast = [&](Flag flag) { return std::exchange(open->holds.*flag, false) && !AnyWindow(flag); };
    if (wasLast(&ShowParams::BlockNewLevelShow))
        OnBlockLevelWindowsZero.RaiseGuarded();
    // Announced later than the other releases, and tested again then, since another blocking
    // window may have opened meanwhile.
    if (std::exchange(open->holds.BlockGrade, false)) {
        const auto announce = [this] {
            if (!IsUiBlockingGradeLevel())
                OnBlockGradeWindowsZero.Raise();
        };
        Timers::AtEndOfFrame({this, announce}, 1);
    }
    open->holds.BlockVoiceListener = false;
    if (wasLast(&ShowParams::ChangeStateToEmpty))
        OnChangeStateToEmpty.RaiseGuarded(false);
    if (wasLast(&ShowParams::BlockAnimationSounds))
        OnBlockAnimationSoundsChanged.RaiseGuarded(false);
    std::erase(_closing, open);
    // HideBeneath sets this hold, so a window that closed before it was shown uncovers nothing.
    if (open->holds.HidePreviousWindows)
        ShowAll();
}

// Closing windows come first and open ones follow in order of opening, so the last element is the
// newest. The result is a separate list, which callers can walk while hiding windows changes
// _windows.
std::vector<Ref<Window>> UiController::WindowsWith(Flag flag) const {
    std::vector<Ref<Window>> found;
    for (const auto* entries : {&_closing, &_windows})
        for (const Entry& open : *entries)
            if (open->window && open->holds.*flag)
                found.push_back(open->window);
    return found;
}

void UiController::OverrideOrder(Node& instance) const {
    Ref<Platform::Canvas> below;
    if (!_windows.empty() && _windows.back()->window)
        below = _windows.back()->window->GetComponent<Platform::Canvas>();
    auto canvas = instance.GetComponent<Platform::Canvas>();
    if (!canvas)
        canvas = instance.AddComponent<Platform::Canvas>();
    canvas->overrideSorting = true;
    // Above a canvas of order 12 this one gets 13. With no window beneath, or none with a canvas,
    // it starts at WindowOverrideOrder.
    canvas->sortingOrder = below ? below->sortingOrder + 1 : WindowOverrideOrder;
}

void UiController::HideBeneath(OpenWindow& open) {
    if (open.window->IsClosed())
        return;
    open.holds.HidePreviousWindows = true;
    // Walks a copy, as disabling a window may run code that changes the list. It stops at this
    // window's own entry, so later ones stay as they are.
    for (const Entry& below : std::vector(_windows)) {
        if (below.get() == &open)
            break;
        if (below->window)
            below->window->Disable();
    }
}

void UiController::HideAll() {
    for (const Entry& open : std::vector(_windows))
        if (open->window)
            open->window->Disable();
}

// Enables the topmost window that covers others and those above it. With A, B, C and D open and B
// covering, A is dropped from the list on reaching B, and B, C and D are enabled. If none covers,
// all are.
void UiController::ShowAll() {
    std::vector<Ref<Window>> uncovered;
    for (const Entry& open : _windows) {
        if (open->window && open->holds.HidePreviousWindows)
            uncovered.clear();
        uncovered.push_back(open->window);
    }
    for (const Ref<Window>& window : uncovered)
        if (window)
            window->Enable();
}

Ref<Window> UiController::CurrentWindow() const {
    const auto stack = WindowsWith(&ShowParams::PutInStack);
    return stack.empty() ? Ref<Window>() : stack.back();
}

void UiController::HideCurrentWindow() {
    if (const Ref<Window> window = CurrentWindow(); window && window->CanHide)
        window->Hide();
}

void UiController::DisableCurrentWindow() {
    if (const Ref<Window> window = CurrentWindow())
        window->Disable();
}

void UiController::EnableCurrentWindow() {
    if (const Ref<Window> window = CurrentWindow())
        window->Enable();
}

void UiController::CloseOnStateChange() {
    // IsClosed is asked again for each, since hiding one window may have closed another on the
    // list.
    for (const Ref<Window>& window : WindowsWith(&ShowParams::PutInHideList))
        if (window && !window->IsClosed())
            window->Hide();
}

void UiController::HideMainInterface() {
    if (_mainUi)
        _mainUi->SetActive(false);
}

void UiController::ShowMainInterface() {
    if (_mainUi)
        _mainUi->SetActive(true);
}

void UiController::HideParts(bool isOn) {
    if (_mainUi)
        _mainUi->GetComponent<MainInterfaceView>()->SetHideable(isOn);
}

void UiController::ShowSystemFader() {
    if (!_systemFaderGo)
        _systemFaderGo = _systemFader.Instantiate(_parentalRoot);
}

void UiController::HideSystemFader() {
    if (const Ref<Node> fader = std::exchange(_systemFaderGo, {}))
        fader->Destroy();
}

Ref<ParentControllWindow> UiController::ShowParentWindow() {
    // An open gate is hidden first, so _parentWindow always refers to the latest one.
    if (IsParentWindowOpen())
        _parentWindow->Hide();
    const Template& gate = PrefabProviderProxy->PrefabProvider().ParentalWindow;
    return _parentWindow = gate.Instantiate(_parentalRoot)->GetComponent<ParentControllWindow>();
}

bool UiController::IsParentWindowOpen() const {
    // The object can outlive its closing, so its mere existence doesn't count as open.
    return _parentWindow && !_parentWindow->GetComponent<Window>()->IsClosed();
}

Ref<Platform::Canvas> UiController::Canvas() const {
    return GetComponent<Platform::Canvas>();
}

void UiController::UiMode3D(Platform::RenderMode renderMode, bool isOrthographic) {
    _3DRenderedCamera->SetEnabled(true);
    _3DRenderedCamera->orthographic = isOrthographic;
    Canvas()->SetRenderMode(renderMode, _3DRenderedCamera);
}

void UiController::UiMode2D() {
    Canvas()->SetRenderMode(Platform::RenderMode::Overlay);
    _3DRenderedCamera->SetEnabled(false);
}

// The back key goes to the topmost thing that can take it: the parent gate, an open panel on the
// current window or main interface, then the window itself, by its own handler if it has one. With
// none of these the game quits. While the system fader is up the key does nothing.
void UiController::Update() {
    if (!Platform::Input::WasKeyPressed(Platform::Key::Escape) || _systemFaderGo)
        return;
    const Ref<Window> window = CurrentWindow();
    if (IsParentWindowOpen())
        _parentWindow->Hide();
    else if (const auto panel = OpenPanel(window ? Ref<Node>(window->GetNode()) : _mainUi))
        panel->Close();
    else if (!window) {
        // A start that follows must not look like one that came by itself.
        Log::Info("The back key closes the game: no window is open");
        Platform::App::Quit();
    } else if (const auto handler = window->GetComponent<IEscButtonHandler>())
        handler->OnEscButtonClick();
    else
        HideCurrentWindow();
}

Ref<IInPlacePanel> UiController::OpenPanel(const Ref<Node>& screen) {
    if (!screen)
        return {};
    for (const auto& panel : screen->GetComponentsInChildren<IInPlacePanel>())
        if (panel->IsOpen())
            return panel;
    return {};
}

void UiController::Init() {
    if (_faderGo)
        _fader = _faderGo->GetComponent<IFader>();
}

void UiController::Reset() {
    // The listeners go before the windows do, so that those destroyed below announce nothing to
    // them.
    OnBlockLevelWindowsZero.Clear();
    OnBlockGradeWindowsZero.Clear();
    OnBlockAnimationSoundsChanged.Clear();
    OnChangeStateToEmpty.Clear();
    OnUiBlockSoundRecorder.Clear();
    HideSystemFader();
    for (const Ref<Node>& child : _root->Children())
        child->Destroy();
    // A Close that still arrives later finds no entry, and OnWindowClosed returns at once.
    _windows.clear();
    ReplayKitController = {};
    _mainUi = {};
    _needOverrideCanvasOrder = false;
}

void UiController::LoadScene(GameScenes scene, bool withFader, bool transparentFader) {
    for (const Ref<Window>& window : WindowsWith(&ShowParams::PutInStack))
        if (window && !window->IsClosed())
            window->Hide();
    // Without the fader the call just closes the stacked windows; it loads no scene.
    if (!withFader)
        return;
    // Kept in a member because the load starts later, from an event that carries no scene.
    _currentLoadingScene = scene;
    _fader->FadeInComplete.Add(this, &UiController::SceneLoadProcess);
    _fader->FadeIn(transparentFader);
    Scenes::Loaded().Add(this, [this](Ref<Platform::Scene> loaded, Scenes::Mode) { OnSceneLoaded(loaded); });
}

void UiController::SceneLoadProcess() {
    // Otherwise the next fade-in would start another load.
    _fader->FadeInComplete.Remove(this, &UiController::SceneLoadProcess);
    _logoGo = _startLogo.Instantiate(_logoRoot);
    StartLogoController->Init(_logoGo->GetComponent<StartLogoView>());
    LoadBehindLogo().Start(_logoGo);
}

Routine UiController::LoadBehindLogo() {
    const auto loading = Scenes::LoadAsync(EnumName(_currentLoadingScene));
    // The scene may not activate until the logo has been up for _logoSeconds, and progress is
    // scaled down until then. With 2 seconds, a load at 0.8 shows as 0.4 after one second. The
    // division happens only while shown is below _logoSeconds, so the divisor is never zero.
    for (float shown = 0; !loading->isDone;) {
        loading->allowActivation = shown >= _logoSeconds;
        co_await Wait::Seconds(ProgressBarUpdate);
        shown += ProgressBarUpdate;
        StartLogoController->Progress.OnNext(loading->progress * (shown < _logoSeconds ? shown / _logoSeconds : 1));
    }
}

void UiController::OnSceneLoaded(Ref<Platform::Scene> scene) {
    // Other scenes are passed over and the subscription stays, until the game scene arrives and
    // ends it.
    if (scene->Name() != EnumName(GameScenes::GameScene))
        return;
    Scenes::Loaded().RemoveAll(this);
    if (BannerPlacer::Instance)
        BannerPlacer::Instance->UpdateBannerOnScene(scene->Name());
    const Template& mainInterface = PrefabProviderProxy->PrefabProvider().MainInterface;
    _mainUi = ShowWindow(mainInterface, ShowParams::None());
    // The container finds it by its own name.
    _mainUi->SetName(mainInterface.Prototype().Name());
    StartLogoController->Progress.OnNext(1);
    // The logo goes and the fader lifts only after the main interface has been created beneath
    // them.
    const auto uncover = [this] {
        _logoGo->Destroy();
        _fader->FadeOut();
        PlaySound(Sound::SFX0001_Event);
    };
    Timers::AtEndOfFrame({this, uncover}, 1);
}

}

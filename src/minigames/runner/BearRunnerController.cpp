/*
 * Carries the player between the house and the runner's scene behind a fader, and opens the
 * windows that follow a crash. A trip has three parts: BeginTransition darkens the screen, a step
 * requests the scene change and waits for its event, and EndTransition uncovers the screen.
 * `_inTransition` spans the whole trip, and the single `_waiting` subscription passes from the
 * fader to the scene event. Init runs only after the runner's scene has loaded, because the
 * components it looks up live there.
 */
#include "minigames/runner/BearRunnerController.h"

#include "core/config/PrefabProvider.h"
#include "minigames/ResultWindows.h"
#include "minigames/runner/Bonus.h"
#include "minigames/runner/ControllerMovedObjects.h"
#include "minigames/runner/RunnerController.h"
#include "platform/audio/AudioManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "rooms/house/NavigationObject.h"
#include "ui/UiController.h"
#include "ui/loading/SceneLoaders.h"

namespace Tofkin::Runner {

namespace {

void PlayMusic(const std::string& playlist) {
    Scenes::FindComponent<Platform::PlaylistController>()->StartPlaylist(playlist);
}

}

void RunnerScore::Describe(Fields<RunnerScore>& fields) {
    fields.Add("_label", &RunnerScore::_label).Required();
}

void RunnerScore::Start() {
    _label->text = "0";
}

void RunnerScore::SetValue(int value) {
    _value = value;
    // With AddValue at 5, SetValue(40) shows 45, while Value() still returns 40.
    _label->text = std::to_string(value + AddValue);
}

void RunnerUi::Describe(Fields<RunnerUi>& fields) {
    fields.Base<Window>();
    fields.Add("Score", &RunnerUi::Score).Required();
    fields.Add("Level", &RunnerUi::Level).Required();
    fields.Add("_backButton", &RunnerUi::BackButton).Required();
    fields.Add("_scoreScale", &RunnerUi::_scoreScale).Required();
    // Optional: without it the scale stays 1 and IncScore's pulse doesn't change the size.
    fields.Add("_scale", &RunnerUi::_scale);
}

void RunnerUi::IncScore(int points) {
    Score->AddValue += points;
    // Back to normal size first, so that a pulse starting in the middle of another doesn't begin
    // from a swollen scale.
    _scoreScale->SetLocalScale(Vec3(1));
    Platform::Sequence(this)
        .Append(Tweens::Scale(_scoreScale, _scale, 0.2f))
        .Append(Tweens::Scale(_scoreScale, 1, 0.1f));
}

// Nothing in this class clears `_runnerController`, so a second run depends on the reference
// testing as empty once the scene is unloaded.
void BearRunnerController::LoadRunner() {
    if (!_runnerController)
        BeginTransition(&BearRunnerController::LoadStep);
}

void BearRunnerController::BackToBear() {
    if (_runnerController)
        BeginTransition(&BearRunnerController::UnloadStep);
}

void BearRunnerController::BeginTransition(void (BearRunnerController::*covered)()) {
    if (std::exchange(_inTransition, true))
        return;
    const Ref<SceneFader> fader = UiController->RunnerFader();
    // Or a finger could open a window that would then lie hidden under the run.
    fader->GetComponent<Platform::Image>()->raycastTarget = true;
    // Subscribed before FadeIn is called, so that its completion can't be missed.
    _waiting = fader->FadeInComplete.Add(this, [this, covered] {
        // The step stores its own subscription in `_waiting`. Disposing after the step instead of
        // before it would cancel the wait for the scene.
        _waiting.Dispose();
        (this->*covered)();
    });
    fader->FadeIn(false);
}

void BearRunnerController::EndTransition() {
    // Ends the wait for scene events, so that a later load or unload elsewhere doesn't run the
    // handler again.
    _waiting.Dispose();
    _inTransition = false;
    const Ref<SceneFader> fader = UiController->RunnerFader();
    fader->GetComponent<Platform::Image>()->raycastTarget = false;
    fader->FadeOut();
}

void BearRunnerController::LoadStep() {
    _waiting = Scenes::Loaded().Add(this, [this](Ref<Platform::Scene> scene, Scenes::Mode) {
        // The screen is uncovered whichever scene was loaded, but only the runner's scene is set
        // up.
        EndTransition();
        if (scene->Name() == EnumName(GameScenes::Runner))
            Init();
    });
    LoadSceneController->LoadRunnerScene();
}

void BearRunnerController::UnloadStep() {
    // Has to come before the unloading, while the bonus controller still exists. It closes the
    // bonus views, which were opened through UiController.
    _bonusController->Reset();
    _waiting = Scenes::Unloaded().Add(this, [this](const std::string& scene) {
        if (scene != EnumName(GameScenes::Runner))
            return;
        _runnerUi->Hide();
        PlayMusic(EnumName(PlayListNames::Default));
        EndTransition();
    });
    LoadSceneController->UnloadRunnerScene();
}

void BearRunnerController::Init() {
    // From here on LoadRunner does nothing and BackToBear works, since both test this reference.
    _runnerController = Scenes::FindComponent<RunnerController>();
    _controllerMovedObjects = Scenes::FindComponent<ControllerMovedObjects>();
    _bonusController = Scenes::FindComponent<BonusController>();
    _runnerController->GameOverEv.Add(this, &BearRunnerController::OnGameOver);
    _runnerUi =
        UiController->ShowWindow<RunnerUi>(PrefabProviderProxy->PrefabProvider().RunnerUi, {.PutInStack = false});
    _runnerUi->BackButton->onClick.Add(this, &BearRunnerController::BackToBear);
    PlayMusic("Runner");
}

void BearRunnerController::OnGameOver() {
    // A crash while the screen is being covered for the way back must not open a window.
    if (_inTransition)
        return;
    const auto window =
        UiController->ShowWindow<UI::View::WatchAddWindow>(PrefabProviderProxy->PrefabProvider().MiniGameGameOver);
    _bonusController->Reset();
    window->OnAddWatched.Add(_runnerController, &RunnerController::ResetGame);
    window->OnRestart.Add(_runnerController, &RunnerController::ResetGame);
    // Closing leads on to the result window, and closing that one leads back to the house. The
    // other two choices restart the run in the same scene.
    window->OnClose.Add(this, &BearRunnerController::ShowResult);
}

void BearRunnerController::ShowResult() {
    const auto window =
        UiController->ShowWindow<UI::View::MinigameResultWindow>(PrefabProviderProxy->PrefabProvider().MiniGameResult);
    window->OnRestart.Add(_runnerController, &RunnerController::ResetGame);
    window->OnClose.Add(this, &BearRunnerController::BackToBear);
}

void BearRunnerController::AddSpeedBonus(float bonus) {
    _controllerMovedObjects->AddSpeedBonus(bonus);
}

void BearRunnerController::RemoveSpeedBonus(float bonus) {
    _controllerMovedObjects->RemoveSpeedBonus(bonus);
}

}

// A NavigationObject takes precedence: if the node has one, its Button, if any, is not connected.
void Tofkin::UI::SceneNavigationButton::Start() {
    if (const auto thing = GetComponent<Environment::NavigationObject>())
        thing->AddListener({this, &SceneNavigationButton::LoadScene});
    else
        GetComponent<Platform::Button>()->onClick.Add(this, &SceneNavigationButton::LoadScene);
}

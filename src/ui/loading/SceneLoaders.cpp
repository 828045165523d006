#include "ui/loading/SceneLoaders.h"

#include "account/boot/Boot.h"
#include "base/state/LocalPlayerPrefs.h"
#include "core/needs/ActionsHandler.h"
#include "core/state/SaveController.h"
#include "rooms/viewers/NewItemsCounter.h"
#include "ui/UiController.h"

namespace Tofkin {

using Qel::State::LocalPlayerPrefs;

void SceneLoader::Describe(Fields<SceneLoader>& fields) {
    fields.Add("_sceneName", &SceneLoader::_sceneName).Required();
}

void GameManager::Start() {
    UiController->Init();
    LeaveRootScene();
}

void LoadingScreen::Awake() {
    // The timers of services would otherwise go on calling into the scene that has gone.
    Timers::DropAll();
    UiController->Reset();
    ActionsHandler->Reset();
    NewItemsCounter->Reset();
    UiController->LoadScene(GameScenes::GameScene, true, true);
}

void AuthorizationController::Describe(Fields<AuthorizationController>& fields) {
    fields.Add("_startScene", &AuthorizationController::_startScene).Required();
}

void AuthorizationController::Awake() {
    if (const auto boot = Solvex::Glimra::Boot::Instance)
        boot->Restarted.Add(this, &AuthorizationController::OnSuccessfulAuthorization);
    GetNode().KeepAcrossScenes();
}

void AuthorizationController::OnSuccessfulAuthorization() {
    Log::Info("A parent has signed in: the game starts again from {} on the account's save", _startScene);
    // For an account with an empty cloud, this pet is the one that goes on.
    SaveController::SaveState();
    // The record is changed only once the old game has gone, which could otherwise save itself into the user's.
    _reloading.Dispose();
    _reloading = Scenes::Loaded().Add(this, [this](const Ref<Platform::Scene>& scene, Scenes::Mode) {
        if (scene->Name() != _startScene)
            return;
        _reloading.Dispose();
        LocalPlayerPrefs::Save(false);
        LocalPlayerPrefs::SetInstanceNull();
    });
    Scenes::Load(_startScene);
}

void AuthorizationController::OnDestroy() {
    LocalPlayerPrefs::Save(true);
}

void LoadSceneController::LoadRunnerScene() {
    UiController->HideAll();
    UiController->HideMainInterface();
    Scenes::LoadAsync(EnumName(GameScenes::Runner), Scenes::Mode::Additive);
}

void LoadSceneController::UnloadRunnerScene() {
    Scenes::Unload(EnumName(GameScenes::Runner));
    UiController->ShowAll();
    UiController->ShowMainInterface();
}

}

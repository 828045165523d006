#include "ui/loading/SceneLoaders.h"

#include "base/state/LocalPlayerPrefs.h"
#include "core/needs/ActionsHandler.h"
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
    GetNode().KeepAcrossScenes();
}

void AuthorizationController::OnSuccessfulAuthorization() {
    LocalPlayerPrefs::Save(false);
    LocalPlayerPrefs::SetInstanceNull();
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

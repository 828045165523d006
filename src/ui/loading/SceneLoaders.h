#pragma once

#include "base/di/Dependency.h"

namespace Tofkin::NewItems {
class NewItemsCounter;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::Character::Actions {
class ActionsHandler;
}

// The way from one scene to the next: Root, then Empty, then GameScene behind the logo.
namespace Tofkin {

// Loads another scene as soon as it wakes.
class SceneLoader : public Component {
public:
    static void Describe(Fields<SceneLoader>& fields);

private:
    void Awake() override { Scenes::Load(_sceneName); }

    std::string _sceneName;
};

class DontDestroyObject : public Component {
    void Awake() override { GetNode().KeepAcrossScenes(); }
};

// Starts the window manager, and moves on from the root scene.
class GameManager : public SceneObject {
public:
    static void LeaveRootScene() { Scenes::Load("Empty"); }

    Dependency<Ui::UiController> UiController{this};

private:
    void Start() override;
};

// Clears away what an earlier game scene left in the services, and asks for a new one.
class LoadingScreen : public SceneObject {
public:
    Dependency<Character::Actions::ActionsHandler> ActionsHandler{this};
    Dependency<NewItems::NewItemsCounter> NewItemsCounter{this};
    Dependency<Ui::UiController> UiController{this};

private:
    void Awake() override;
};

// Starts the game again on the data of a user who has just signed in. It outlasts every scene.
class AuthorizationController : public SceneObject {
public:
    static void Describe(Fields<AuthorizationController>& fields);

    void OnSuccessfulAuthorization();

private:
    void Awake() override;
    void OnDestroy() override;

    std::string _startScene;
    Subscription _reloading;
};

// Puts the runner's scene on top of the game scene, in place of the interface. Neither call waits.
class LoadSceneController : public DependencyObject {
public:
    void LoadRunnerScene();
    void UnloadRunnerScene();

    Dependency<Ui::UiController> UiController{this};
};

}

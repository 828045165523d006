#pragma once

#include "ui/windows/Window.h"

namespace Platform {
class Text;
}
namespace Tofkin {
class LoadSceneController;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Runner {

class BonusController;
class ControllerMovedObjects;
class RunnerController;

// A number in the runner's interface.
class RunnerScore : public Component {
public:
    static void Describe(Fields<RunnerScore>& fields);

    int Value() const { return _value; }
    // Shows it with AddValue on top.
    void SetValue(int value);

    int AddValue = 0;

private:
    void Start() override;

    Ref<Platform::Text> _label;
    int _value = 0;
};

// The window that lies over the run.
class RunnerUi : public Window {
public:
    static void Describe(Fields<RunnerUi>& fields);

    void SetScore(int score) { Score->SetValue(score); }
    int GetScore() const { return Score->Value() + Score->AddValue; }
    // Pulses now; the number follows at the next SetScore.
    void IncScore(int points);
    void IncLevel() { Level->SetValue(Level->Value() + 1); }
    void ShowRunnerScore(bool show) { Score->GetNode().SetActive(show); }

    Ref<RunnerScore> Score;
    Ref<RunnerScore> Level;
    Ref<Platform::Button> BackButton;

private:
    Ref<Node> _scoreScale;
    Vec3 _scale{1};
};

// The way from the house into the runner's scene and back, and the windows that follow a crash. A run earns nothing.
class BearRunnerController : public SceneObject {
public:
    // Both are ignored while either is under way.
    void LoadRunner();
    void BackToBear();

    void AddSpeedBonus(float bonus);
    void RemoveSpeedBonus(float bonus);

private:
    // Covers the screen, and then calls `covered`.
    void BeginTransition(void (BearRunnerController::*covered)());
    void EndTransition();
    void LoadStep();
    void UnloadStep();
    void Init();
    void OnGameOver();
    void ShowResult();

    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::LoadSceneController> LoadSceneController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

    Ref<RunnerController> _runnerController;
    Ref<ControllerMovedObjects> _controllerMovedObjects;
    Ref<BonusController> _bonusController;
    Ref<RunnerUi> _runnerUi;
    bool _inTransition = false;
    // For the fader or the scene, whichever the transition is waiting for.
    Subscription _waiting;
};

}

namespace Tofkin::UI {

// Makes the button on its node, or the thing in a room, lead into the runner.
class SceneNavigationButton : public SceneObject {
public:
    void LoadScene() { BearRunnerController->LoadRunner(); }

private:
    void Start() override;

    Dependency<Tofkin::Runner::BearRunnerController> BearRunnerController{this};
};

}

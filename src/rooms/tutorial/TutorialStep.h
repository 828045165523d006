#pragma once

#include "base/di/Dependency.h"
#include "platform/async/Stream.h"
#include "rooms/tutorial/GameTutorialConfig.h"
#include "rooms/tutorial/TutorialViews.h"

namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tutorial {

using namespace Tofkin::UI::View::Tutorial;

// The templates of the windows that a step may show.
struct TutorialWindows {
    Template SkipButton;
    Template Buble;
    Template TutorObject;
};

// One lesson of the tutorial. The windows that it shows through this class, and what it passes to Keep, end with it.
class TutorialStep : public DependencyObject {
public:
    // For a step that shows none of the windows.
    TutorialStep();
    // The id is that of its row in config/tutorial.
    TutorialStep(TutorialWindows windows, int id);

    // Subscribing runs the step. It completes when the child has done it, and ticks when the child skips.
    Platform::Stream PlayTutorialStep();

protected:
    enum class Skip { Offered, Hidden };

    virtual void Begin() = 0;
    // The next step begins inside this call.
    void Complete() { _observer.OnCompleted(); }
    void CompleteOnRoomChange();
    void Keep(const Subscription& subscription) const { _run.Add(subscription); }
    // A room is furnished, and its camera switched on, only after the step that it starts has begun.
    void NextFrame(Action action) const { Keep(Timers::AfterFrames(1, std::move(action))); }

    Ref<GameTutorialView> ShowSkipButton(Skip skip);
    // At that local y, or else where its template has it.
    void ShowTutorBuble(std::optional<float> bubleHardCodePos = {});
    void ShowTutorObject();
    void HideTutorObject() const;

    // Each of these three moves the pointer for ever, in place of what it did before. The places are on the screen.
    void ShowObjectOnButton(Vec3 position);
    void MoveTutorObject(Vec3 from, Vec3 to, float seconds);
    // Around the pet's face.
    void RotateTutorObject();
    // Turns and shifts the pointer as the row says.
    void AplyTutorObjectPos() const;
    static Vec3 GetTutorObjPos(Vec3 worldPosition);

    // Whether the bar on that need button shows the row's level.
    bool HasReachedLevel(const Node& needButton) const;
    // Sets the row's animator flag on the pet, if it names one.
    void PlayAnimKey() const;
    static void SetInteractable(const Node& button, bool interactable);
    // The button that leads out of the bath or away from the washbasin.
    static Ref<Platform::Button> SubstateButton();
    static void SetSubstateButton(bool enabled);
    static Ref<CharacterTutorial> Character() { return Scenes::FindComponent<CharacterTutorial>(); }
    const ::Config::TofkinConfig::GameTutorial::GameTutorialConfig& TutorConfig() const;

    Dependency<Tofkin::Ui::UiController> UiController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

    Ref<MainInterfaceTutorialView> TutorView;
    // Without a row: no bubble, and a bar must be full.
    ::Config::TofkinConfig::GameTutorial::TutorialStepConfig Config;
    Ref<Node> TutorGameObject;

private:
    Ref<Node> ShowWindow(const Template& window) const;
    void PlaceTutorObject(Vec3 position);
    void SendEvent() const;

    TutorialWindows _windows;
    Platform::Stream::Observer _observer;
    Subscription _run;
    Subscription _motion;
};

}

#pragma once

#include "base/di/Dependency.h"

namespace Platform {
class Text;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View::Experience {
class ExperienceSlider;
}

namespace Tofkin {

class ConfigProviderProxy;
class GameStateProvider;

struct LevelTimeData {
    static void Describe(Fields<LevelTimeData>& fields);

    int Level = 1;
    // Between the level before and this one.
    float MinutesSpend = 0;
    DateTime LastSavedTime = Time::UtcNow();
};

// Measures how long each level takes by the wall clock, across restarts.
class LevelTimer {
public:
    static constexpr char LastLevelTimeKey[] = "LastLevelTime";

    explicit LevelTimer(int currentLevel);

    void OnLevelReached(int level);
    const LevelTimeData& Data() const { return _data; }

private:
    void Store() const;

    LevelTimeData _data;
};

// Turns experience into levels. A level is reached at once, but its reward waits in the saved game until the experience
// bar has shown it or, after a restart, until no window is in the way.
class LevelController : public SceneObject {
public:
    // Once a game scene. The subjects may be subscribed to before it.
    void Init();
    // The label shows the level whose reward was given last.
    void SetExpSlider(Ref<UI::View::Experience::ExperienceSlider> expSlider, Ref<Platform::Text> text);
    // The experience at which the next level begins; 0 at the last.
    int ToNextLevel() const;

    // The experience after each change; after a new level, what is left over.
    Subject<float> ExpChangedSubject;
    // Each new level, as it is reached.
    Subject<int> LvlChangedSubject;
    // The level for which the bar has shown itself full.
    Subject<int> LvlVisuallyChangedSubject;
    // The level whose reward is about to be given.
    Subject<int> LvlRewardSubject;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Ui::UiController> UiController{this};

private:
    void OnExpNext();
    void OnLevelInc();
    void TrySendAnalytics(int level);

    void OnFadeOutComplete();
    void GiveRewardIfNeeded();
    int TakeDueReward();
    void GiveReward(int level);

    Ref<Platform::Text> _levelText;
    std::optional<LevelTimer> _levelTimer;
};

}

#pragma once

#include "base/di/Dependency.h"
#include "presentation/sound/SoundExtensions.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

namespace Platform {
class Animator;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Upgrades {

// In a grade's template: what it shows while it is being replaced, and when it has just arrived.
class UpgradeEffect : public Component {
public:
    static void Describe(Fields<UpgradeEffect>& fields);

    Ref<Node> StartEffect;
    Ref<Node> EndEffect;
    Ref<Platform::Animator> Animator;
};

class UpgradeFader : public Component {
public:
    static void Describe(Fields<UpgradeFader>& fields);

    // An overlay that plays once each time it is activated.
    Ref<Node> Fader;
};

// The two seconds in which a piece of furniture turns into its next grade.
class NewGradeEffectHandler : public SceneObject, public ISoundPlayer {
public:
    static void Describe(Fields<NewGradeEffectHandler>& fields);

    static constexpr auto TriggerUpgrade = "Upgrade";
    // Puts an item into its slot and returns the item's node.
    using ShowItem = std::function<Ref<Node>()>;

    // Does nothing for a decoration. The top window is out of sight meanwhile, and closes after with hideLocWindow.
    void ShowEffect(const EnvironmentItem& item, bool hideLocWindow, const ShowItem& showPrev, ShowItem showNext);
    bool GradeInProcess() const { return _gradeInProcess; }

    Dependency<Ui::UiController> UiController{this};

private:
    static Ref<UpgradeEffect> FindEffect(const ShowItem& show);

    Ref<UpgradeFader> _faderView;
    bool _gradeInProcess = false;
};

}

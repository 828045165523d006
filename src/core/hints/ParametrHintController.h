#pragma once

#include "platform/render/Picture.h"
#include "presentation/pet/AnimationStateChange.h"

namespace Config::TofkinConfig::Hints {
struct ParametrHint;
struct ParametrHintConfig;
}
namespace Tofkin::Eat {
class Eatable;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View {
class ParametrHintView;
class Window;
}

namespace Tofkin {

class ConfigProviderProxy;
class PrefabProviderProxy;

// Checks the needs now and then, and shows the most urgent critical one in a thought bubble. The next check comes a
// full period after the bubble has gone, or after a room change.
class ParametrHintController : public AnimationStateChange {
public:
    void InitAfterTutor();

    // Does nothing in the close-ups, the wardrobe and the grow-up scene.
    void StartTimer();
    // Also hides the bubble.
    void StopTimer();
    void RestartTimer();
    void HideHint();

    // While either is false, a bubble that is due is skipped. The second is for features that need the screen.
    bool CanShowBubbleFromAnimation = false;
    bool CanShowBubbleCommon = false;

    Dependency<PrefabProviderProxy> PrefabProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};

private:
    using ParametrHint = ::Config::TofkinConfig::Hints::ParametrHint;

    void OnChangeEnviroment(EnviromentEnum room) override;

    const ::Config::TofkinConfig::Hints::ParametrHintConfig& HintConfig() const;
    void OnNext();
    void ShowHint(const ParametrHint& hint);
    void HintWindowOnClose() { RestartTimer(); }
    Platform::Picture PictureOf(const ParametrHint& hint, const UI::View::ParametrHintView& view) const;
    // Something that the child has, or else could buy.
    Platform::Picture FoodPicture() const;
    std::vector<std::shared_ptr<Eat::Eatable>> FindEatablesInStore() const;

    Ref<UI::View::Window> _hintWindow;
    Subscription _showTimer;
    Subscription _hideTimer;
};

// Lets bubbles appear only in the listed states of the pet.
class ParametrHintAllowState : public AnimationAllowState {
public:
    static void Describe(Fields<ParametrHintAllowState>& fields) { fields.Base<AnimationAllowState>(); }

private:
    void Awake() override { _hints = Scenes::FindComponent<ParametrHintController>(); }
    void SetAllowed(bool allowed) override;

    // A scene may show the pet without one.
    Ref<ParametrHintController> _hints;
};

}

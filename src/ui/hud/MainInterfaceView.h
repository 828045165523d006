#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"

namespace Tofkin::Audio {
class SimpleVoiceListener;
}
namespace Platform {
class Button;
class Image;
class Slider;
class Text;
}
namespace Controllers::Ui {
class ToggleWithClick;
}
namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class FastUsageController;
class GameStateProvider;
class InfoWindowHandler;
class LevelController;
class MessageWindowController;
class PrefabProviderProxy;
class SleepInfoWindowHandler;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::Character {
class Parametr;
}
namespace Tofkin::UI::View::Currency {
enum class CurrencyType : int;
}
namespace Tofkin::UI::View::Experience {
class ExperienceSlider;
}

namespace Tofkin::UI::View {

// The bar of one need, 0 to 100.
class MainSliderView : public Component {
public:
    static void Describe(Fields<MainSliderView>& fields);

    Ref<Platform::Slider> Slider;
    Ref<Platform::Image> Front;
    Ref<Platform::Image> Back;
};

// Shows a mark on a need button while the pet is in one of its rooms.
class CurrentRoomMark : public SceneObject {
public:
    static void Describe(Fields<CurrentRoomMark>& fields);

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

private:
    void Start() override;
    void Show(EnviromentEnum room);

    Ref<Node> _mark;
    std::vector<EnviromentEnum> _rooms;
};

// The layer that is always over the rooms: needs, level, money and the side buttons.
class MainInterfaceView : public SceneObject {
public:
    static void Describe(Fields<MainInterfaceView>& fields);

    // Shows or hides all but the need buttons.
    void SetHideable(bool isOn);
    // Arms the switch that lets the pet listen; once the tutorial is over.
    void SetSoundToggle();

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::Ui::UiController> UiController{this};
    Dependency<Tofkin::FastUsageController> FastUsageController{this};
    Dependency<Tofkin::LevelController> LevelController{this};
    Dependency<Tofkin::MessageWindowController> MessageWindowController{this};
    Dependency<Audio::SimpleVoiceListener> SimpleVoiceListener{this};

private:
    void Start() override;
    void OnDisable() override;

    void InitInfoPanels();
    void InitBonus();
    void InitNeedBar(Ref<MainSliderView> bar, Ref<Character::Parametr> need);
    void InitPurityBar();
    void ChangePurity(float& part, float change);
    void ShowNeed(MainSliderView& bar, const Character::Parametr& need, float value) const;
    void InitExperience();
    float ExperiencePercent(float experience) const;
    void SetCurrencyView();
    void OnCurrencyInfoCallback(Currency::CurrencyType type);
    void ArmVoiceToggle(bool permitted);

    Ref<Node> _hideable;
    Ref<MainSliderView> _happiness;
    Ref<MainSliderView> _hunger;
    Ref<MainSliderView> _fatigue;
    Ref<MainSliderView> _purity;
    Ref<Experience::ExperienceSlider> _experienceSlider;
    Ref<Platform::Text> _textLevel;
    Ref<::Controllers::Ui::ToggleWithClick> _voiceToggle;
    Ref<Platform::Button> _bonusButton;
    Ref<Platform::Text> _bonusText;
    Ref<InfoWindowHandler> _infoWindowHandler;
    Ref<Platform::Button> _barInfoButton;
    Ref<SleepInfoWindowHandler> _sleepInfoWindow;

    // The cleanliness bar shows the mean of the body and the face.
    float _purityVal = 0;
    float _purityFaceVal = 0;
};

}

namespace Tofkin {
using UI::View::MainInterfaceView;
}

#pragma once

#include "platform/input/Pointer.h"
#include "rooms/bathroom/BathroomConfig.h"
#include "ui/windows/Window.h"

namespace Platform {
class Slider;
class Text;
}
namespace Tofkin {
class CharacterAnimationController;
class ConfigProviderProxy;
class GameStateProvider;
}
namespace Tofkin::InteractiveBird {
class InteractiveBirdsController;
}
namespace Tofkin::Ui {
class UiController;
}

// The developers' panel. It is out of reach unless debug.showButton is on in config/settings.
namespace Tofkin::UI::View::DebugV {

using ::Config::TofkinConfig::Coins::CoinsReward;

void RegisterDebugTypes();

// If the setting asks for it, puts the debug button beside the window that it is on.
class DebugButtonPlacer : public Component {
public:
    static void Describe(Fields<DebugButtonPlacer>& fields);

private:
    void Start() override;

    Template _button;
};

// Floats above every window but the panel. A tap opens the panel, and a drag moves the button out of the way.
class DebugButton : public SceneObject,
                    public Platform::IPointerDownHandler,
                    public Platform::IDragHandler,
                    public Platform::IPointerUpHandler {
public:
    static void Describe(Fields<DebugButton>& fields);

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;
    void OnClick();

    Dependency<Ui::UiController> UiController{this};

private:
    void Update() override;

    Template _debugView;
    bool _drag = false;
    Vec2 _prevPos{0};
};

// The panel. Each of its tab buttons shows the tab in the same place of the other list.
class DebugView : public StandartWindow {
public:
    static void Describe(Fields<DebugView>& fields);

private:
    void Start() override;
    void ShowTab(size_t index);

    std::vector<Ref<Platform::Button>> _tabButtons;
    std::vector<Ref<Node>> _tabs;
};

// Makes the button on its node ask for the coins of one bathroom tool.
class DebugInventoryRewardButton : public Component {
public:
    static void Describe(Fields<DebugInventoryRewardButton>& fields);

    Event<CoinsReward::Type> SpawnDebugReward;

private:
    void Start() override;

    CoinsReward::Type _rewardType{};
};

class MoneyDebugTab : public SceneObject {
public:
    static void Describe(Fields<MoneyDebugTab>& fields);

    void OnSpawnDebugReward(CoinsReward::Type rewardType);

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void Start() override;

    Ref<Platform::Button> _buttonSoft0;
    Ref<Platform::Button> _buttonSoft100;
    Ref<Platform::Button> _buttonSoft1000;
    Ref<Platform::Button> _buttonHard0;
    Ref<Platform::Button> _buttonHard100;
    Ref<Platform::Button> _buttonHard1000;
    std::vector<Ref<DebugInventoryRewardButton>> _debugRewardButtons;
};

class AlbumDebugTab : public SceneObject {
public:
    static void Describe(Fields<AlbumDebugTab>& fields);

    // Pastes every sticker.
    void OnClickGetAll();

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    void Start() override;

    Ref<Platform::Button> _buttonGetAll;
    Ref<Platform::Text> _textMessage;
};

// Lists the triggers of the pet in sight and the visitors of its room. Each of its actions closes the panel.
class AnimationDebugTab : public Component {
public:
    static void Describe(Fields<AnimationDebugTab>& fields);

    void ActivateTrigger(const std::string& triggerName);
    void CallInteractiveBirdEvent(InteractiveBird::InteractiveBirdsController& birdsController, int index);
    // Blends the pet's looks to the slider's age; the saved age stays.
    void SetAge();

private:
    void Start() override;
    void AddButton(std::string label, const Action& onClick);

    Ref<DebugView> _debugView;
    // The pattern for the list's buttons.
    Ref<Platform::Button> _triggerButton;
    // The list, which fits its height to its buttons.
    Ref<Node> _root;
    Ref<Platform::Slider> _ageSlider;
    Ref<Platform::Button> _ageButton;
    Ref<CharacterAnimationController> _animController;
};

// Tabs that hold no tools.
class ChestsDebugTab : public SceneObject {};
class CustomizationDebugTab : public SceneObject {};
class MinigamesDebugTab : public SceneObject {};

}

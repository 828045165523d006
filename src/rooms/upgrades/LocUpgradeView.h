#pragma once

#include "base/di/Dependency.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"
#include "ui/Localizers.h"

namespace Controllers::Ui {
class ToggleWithClick;
}
namespace Platform {
class Button;
class Image;
class Text;
}
namespace Tofkin {
class GameStateProvider;
class StateHintController;
}
namespace Tofkin::Upgrades {
class EnviromentUpgradeController;
struct ItemState;
}

namespace Tofkin::UI::View {

class BonusView;
class BuyButtonView;
class LockButtonView;
class TimerView;

// The upgrade window of one room: its categories above, and the chosen category's item below. It only shows and
// forwards; EnviromentUpgradeController decides.
class LocUpgradeView : public SceneObject, public ILocalized {
public:
    static void Describe(Fields<LocUpgradeView>& fields);

    // The other arguments are those of EnviromentUpgradeController::InitAfterLocViewOpen.
    void SelectCategory(UpgardableItems::Categories category, const std::string& id = {}, bool showEffects = false,
                        bool hideLocWindow = false);
    // The same, leaving the toggles and the hints as they are.
    void CategoryClick(UpgardableItems::Categories category, const std::string& id, bool showEffects, bool hideLocView);
    // Empty for a category of another room.
    Ref<Platform::Button> GetButtonByCategory(UpgardableItems::Categories category) const;

    // Its name, picture and price.
    void ShowItem(const EnvironmentItem& item);
    void SetPlaced(bool placed);
    // Each lock adds what a tap on the overlay does, until DisableBlockButton.
    void SetBlockLevelButtons(int level, Action onClick);
    void SetAlbomLevelButtons(Action onClick);
    void DisableBlockButton();
    void SetBonusButton(int bonus, Action onClick);
    void DisableBonusButon();

    Dependency<Upgrades::EnviromentUpgradeController> EnviromentUpgradeController{this};
    Dependency<Tofkin::StateHintController> StateHintController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void Awake() override;
    void OnEnable() override;
    void OnClose();
    void ClickLeft();
    void ClickRight();
    void SaveItem();

    void SetButton(const Upgrades::ItemState& state);
    void SetNewItem(const Platform::Button& button);
    void SetTimeGradeEffect();
    void ShowLock(bool byLevel, std::string text, const Action& onClick);

    std::vector<Ref<Platform::Button>> _categories;
    Ref<Node> _botPanel;
    Ref<Platform::Button> _leftArrow;
    Ref<Platform::Button> _rightArrow;
    Ref<Platform::Text> _text;
    Ref<Platform::Image> _icon;
    Ref<BuyButtonView> _buyButton;
    Ref<Platform::Button> _startGradeButton;
    Ref<Platform::Button> _timerGradeButton;
    Ref<TimerView> _timerView;
    Ref<LockButtonView> _lockButtonView;
    Ref<BonusView> _bonusView;
    Ref<::Controllers::Ui::ToggleWithClick> _offOnButton;
};

}

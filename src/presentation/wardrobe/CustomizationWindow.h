#pragma once

#include "core/Enums.h"
#include "presentation/sound/SoundExtensions.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"
#include "ui/Localizers.h"
#include "ui/windows/Window.h"

namespace Platform {
class Image;
class Text;
}
namespace Controllers::Ui {
class ToggleWithClick;
}
namespace Tofkin {
class CharacterAnimationController;
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
}
namespace Tofkin::Album {
class AlbumItemBlocker;
}
namespace Tofkin::Currency {
class CurrencyStock;
}
namespace Tofkin::Storer {
class BaseStoreController;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Customization {

class CustomizationItemSelector;

// A tab of the wardrobe, with the number of its items that the child has not looked at.
class CategoryButton : public Component {
public:
    static void Describe(Fields<CategoryButton>& fields);

    void Select();
    void Deselect();
    // The badge shows only above 0.
    void SetNewItemsCount(int count);
    void DecrementNewItemsCount() { SetNewItemsCount(_newItems - 1); }

    bool Lists(const Item& item) const;

    bool Costumes = false;
    // For a tab of single items.
    Categories Category{};

private:
    Ref<Platform::Image> _background;
    Platform::Color _color;
    Platform::Color _selectedColor;
    Ref<Node> _iconNewItems;
    Ref<Platform::Text> _textNewItems;
    int _newItems = 0;
};

// The wardrobe. The pet tries on whatever is selected, locked or not; only wearing, taking off and unlocking change
// the saved outfit, which the pet puts back on with the next change of room.
class CustomizationWindow : public SceneObject, public ISoundPlayer, public ILocalized {
public:
    static void Describe(Fields<CustomizationWindow>& fields);

    static constexpr const char* TriggerFitting = "Fitting";
    static constexpr const char* StateFitting = "Body_anim.fitting";

    // Enters the fitting room and opens the window in place of all others, until it closes and leads to `exit`.
    static Ref<CustomizationWindow> Open(Ui::UiController& ui, EnvironmentStateController& rooms,
                                         const Template& window, EnviromentEnum fittingRoom, EnviromentEnum exit);

    void SelectCategory(Ref<CategoryButton> newCategoryButton);
    // Shows the item at the index, and tries it on.
    void SelectItem();
    void SetSelectedItemAsWorn(bool worn);
    // Unlocks the selected item once the price is paid, now or through the shortfall flow.
    void BuyItem(const Store::Purchase& purchase, const Stat::StatEvent& statEvent);

    // What it opens on, if set before its first frame.
    std::shared_ptr<const Item> StartItem;

    Dependency<CustomizationItemSelector> CharacterItemSelector{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Currency::CurrencyStock> CurrencyStock{this};
    Dependency<Storer::BaseStoreController> StoreController{this};
    Dependency<Album::AlbumItemBlocker> AlbumItemBlocker{this};

private:
    using Button = Ref<Platform::Button>;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override { _fitting = false; }

    void OpenTab(Ref<CategoryButton> tab, const std::shared_ptr<const Item>& first);
    void Step(int direction);
    void StartFitting();
    void CountNewItems();
    void ShowBonus();
    void ShowActions();
    void GrantPack();

    void OnWearClick();
    void OnBuyClick();
    void OnFreeClick();
    void OnLevelClick();
    void OnStickersClick();
    void OnBonusClick();
    void UnlockSelectedItem();

    bool IsOwned(const std::string& id) const;
    bool IsWorn() const;
    bool IsLockedByLevel() const;
    bool IsLockedByStickers() const;
    float Bonus() const { return std::max(_selectedItem->BonusBought, _selectedItem->BonusWorn); }
    // In crystals: the item's own price, and a fee for each level still to reach.
    int EarlyPrice() const;

    std::vector<Ref<CategoryButton>> _categoryButtons;
    Ref<Node> _controlPanel;
    Button _buttonLeft;
    Button _buttonRight;
    Ref<::Controllers::Ui::ToggleWithClick> _toggleWear;
    Button _buttonBuy;
    Button _buttonFree;
    Button _buttonBonus;
    Button _buttonLevelBlocked;
    Button _buttonStickersBlocked;
    // One for each age.
    std::vector<Button> _buttonsStickers;
    Ref<Platform::Image> _iconItem;
    Ref<Platform::Text> _textItemName;
    Ref<Platform::Text> _textExperienceBonus;
    Ref<UiTextCodeLocalizer> _textBuy;
    Ref<UiTextCodeLocalizer> _textBlockLevel;
    Ref<Node> _iconBuyHard;
    Ref<Node> _iconBuySoft;
    Template _prefabBonusWindow;
    Template _prefabBlockLevelPopup;

    std::shared_ptr<const CustomizationItemsConfig> _config;
    Ref<CategoryButton> _selectedCategoryButton;
    std::vector<std::shared_ptr<const Item>> _selectedItems;
    int _selectedItemIndex = 0;
    std::shared_ptr<const Item> _selectedItem;
    bool _isSelectedItemWorn = false;
    bool _fitting = false;
    Ref<CharacterAnimationController> _character;
};

// Makes the button, or the thing in a room, on its node lead into the wardrobe and back.
class CustomizationButton : public SceneObject {
public:
    static void Describe(Fields<CustomizationButton>& fields);

    EnviromentEnum CustomizationState = EnviromentEnum::Customroom;

    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

private:
    void Start() override;
    void OnClick();

    Template _customizationWindow;
};

}

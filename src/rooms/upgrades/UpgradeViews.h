#pragma once

#include "base/di/Dependency.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"
#include "ui/Localizers.h"

namespace Platform {
class Button;
class Image;
class Text;
class Toggle;
}

// The parts of the upgrade window, and the two dialogs that it leads to.
namespace Tofkin::UI::View {

class TimerView;

// The button of one category.
class UpgradeViewButton : public Component {
public:
    static void Describe(Fields<UpgradeViewButton>& fields);

    UpgardableItems::Categories Category() const { return _category; }
    // On for the chosen category.
    Ref<Platform::Toggle> Toogle() const;

    // Marks a running build.
    Ref<Node> GradeEffect;

private:
    UpgardableItems::Categories _category{};
};

// The count of new items on a category's button.
class NewItemView : public Component {
public:
    static void Describe(Fields<NewItemView>& fields);

    Ref<Platform::Text> Text;
};

// Buys a decoration.
class BuyButtonView : public Component {
public:
    static void Describe(Fields<BuyButtonView>& fields);

    void ShowPrice(const ::Config::TofkinConfig::Items::CurrencyPrice& price);

    Ref<Platform::Button> Button;
    Ref<Node> CurrencyHard;
    Ref<Node> CurrencySoft;
    Ref<UiTextCodeLocalizer> Loc;
    Ref<Node> LocFree;
};

// The experience bonus that an item brings.
class BonusView : public Component {
public:
    static void Describe(Fields<BonusView>& fields);

    Ref<Platform::Text> Text;
    Ref<Platform::Button> Button;
};

// Covers the buy buttons of an item that waits for a level or for stickers.
class LockButtonView : public Component {
public:
    static void Describe(Fields<LockButtonView>& fields);

    Ref<Platform::Button> Button;
    Ref<Platform::Text> BlockText;
    Ref<Node> Level;
    Ref<Node> Sticker;
};

// Offers a grade for coins and a wait, or for crystals at once.
class BuyUpgradePanelView : public SceneObject {
public:
    static void Describe(Fields<BuyUpgradePanelView>& fields);

    Ref<Platform::Image> Icon;
    Ref<Platform::Text> Description;
    Ref<Platform::Text> Hard;
    Ref<Platform::Text> Soft;
    Ref<Platform::Text> Time;
    Ref<Platform::Button> HardBuy;
    Ref<Platform::Button> SoftBuy;
};

// Says that something else is still being built.
class HaveGradeYetView : public Component {
public:
    static void Describe(Fields<HaveGradeYetView>& fields);

    void Close();

    Ref<Platform::Image> Icon;
    Ref<Platform::Text> Text;
    Ref<View::TimerView> TimerView;
};

// Marks an upgrade window.
class EnviromentUpgradeView : public SceneObject {};

}

namespace Tofkin::Extension {

// Of a button that has an UpgradeViewButton beside it.
UpgardableItems::Categories Category(const Platform::Button& button);

}

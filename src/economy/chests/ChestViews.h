#pragma once

#include "platform/Platform.h"

namespace Config::TofkinConfig::Chest {
struct ChestItem;
}
namespace Platform {
class Animator;
class Button;
class Image;
class Text;
}
namespace Tofkin::Environment {
class NavigationObject;
}
namespace VendraUi::Localization {
class UiTextCodeLocalizer;
}

namespace Tofkin::Chests {

// One card of the chest window. A touch anywhere on it counts as a tap on the chest model that stands on it.
class ChestViewItem : public Component {
public:
    static void Describe(Fields<ChestViewItem>& fields);

    // A currency fades in with its amount; anything else is just its picture.
    void FillItem(const ::Config::TofkinConfig::Chest::ChestItem& item);
    // That of the model under Position.
    Ref<Environment::NavigationObject> NavigationObject() const;

    Ref<Platform::Button> Button;
    Ref<Platform::Image> Image;
    Ref<Platform::Image> CurrencyImage;
    Ref<Platform::Text> CurrencyCount;
    Ref<Node> Position;

private:
    void Start() override;
};

// The chest window, in which the child picks one of up to four cards.
class SelectChestView : public Component {
public:
    static void Describe(Fields<SelectChestView>& fields);

    Ref<Platform::Text> ChestDebugText;
    // Has a trigger for each card: "Chest1" for the first, and so on.
    Ref<Platform::Animator> ChestOpenAnimator;
    // Closes the window.
    Ref<Platform::Button> Button;
    std::vector<Ref<ChestViewItem>> ChestViewItems;

private:
    void Start() override;
};

// Asks the price of the random chest.
struct ChestCurencyOpenView : Component {
    static void Describe(Fields<ChestCurencyOpenView>& fields);

    Ref<Platform::Button> BuyButton;
    Ref<VendraUi::Localization::UiTextCodeLocalizer> Loc;
    // The two currencies' icons.
    Ref<Node> Soft;
    Ref<Node> Hard;
};

// No window of the game uses the next three.

struct ChestAdsOpenView : Component {
    static void Describe(Fields<ChestAdsOpenView>& fields);

    Ref<Platform::Button> Button;
};

struct TimeChestView : Component {
    static void Describe(Fields<TimeChestView>& fields);

    Ref<Platform::Text> Text;
    std::vector<Ref<Platform::Button>> Buttons;
};

struct TimeRewardView : Component {
    static void Describe(Fields<TimeRewardView>& fields);

    Ref<Platform::Image> Image;
    Ref<Platform::Text> Text;
    Ref<Platform::Text> Count;
};

}

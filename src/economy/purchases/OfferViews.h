#pragma once

#include "base/di/Dependency.h"

namespace Platform {
class Button;
class Image;
class Text;
}
namespace Tofkin::Ui::Common {
class ButtonListener;
}
namespace Tofkin::UI::View {
class TimerView;
}
namespace VendraUi::Localization {
class UiTextCodeLocalizer;
}

// The parts of the offer and store windows, for whoever opens them to fill.
namespace Tofkin::UI::View::Store {

// An offer window, which also serves to say that the offer was bought.
class OfferViewStandard : public Component {
public:
    static void Describe(Fields<OfferViewStandard>& fields);

    // Shows the accept button in place of the buy button.
    void SetBought(bool bought);

    Ref<VendraUi::Localization::UiTextCodeLocalizer> TextPrice;
    Ref<Platform::Button> ButtonBuy;
    Ref<Platform::Button> ButtonAccept;
};

// The coin doubler on a minigame's result.
class OfferViewX2 : public Component {
public:
    static void Describe(Fields<OfferViewX2>& fields);

    Ref<Node> ObjBonus;
    Ref<Platform::Text> TextBonus;
    Ref<VendraUi::Localization::UiTextCodeLocalizer> TextPrice;
    Ref<Platform::Button> ButtonBuy;
};

// The badge of a first purchase.
class FirstByView : public Component {
public:
    static void Describe(Fields<FirstByView>& fields);

    Ref<Platform::Text> CountText;
};

// The tile of a crystal pack. The store takes taps on BuyButton, and the other windows on Button.
class OfferView : public Component {
public:
    static void Describe(Fields<OfferView>& fields);

    void UpdateView(bool available);

    Ref<Platform::Text> Price;
    Ref<Platform::Text> Count;
    Ref<Platform::Image> ImageFront;
    Ref<Platform::Image> ImageBack;
    Ref<Platform::Image> ImageTint;
    Ref<Node> FxRoot;
    Ref<Platform::Button> Button;
    Ref<Store::FirstByView> FirstByView;
    Ref<View::TimerView> TimerView;
    Ref<Platform::Button> BuyButton;
    Ref<Ui::Common::ButtonListener> ButtonListener;
};

// A tile with a second picture and a discount.
class DoubleOfferView : public OfferView {
public:
    static void Describe(Fields<DoubleOfferView>& fields);

    Ref<Platform::Image> SecondImage;
    Ref<Platform::Text> Text;
    Ref<Platform::Text> Discount;
};

// Says how many crystals a pack has brought.
class InappConfirmView : public Component {
public:
    static void Describe(Fields<InappConfirmView>& fields);

    Ref<Platform::Image> InapImage;
    Ref<Platform::Text> CurrencyCount;
    Ref<Platform::Image> CurrencyImage;
};

// Two packs side by side. A tap on one dims the other.
class SpecialOfferView : public Component {
public:
    static void Describe(Fields<SpecialOfferView>& fields);

    // All three are siblings.
    void Fade(Node& foreground, Node& background);

    Ref<OfferView> OfferView0;
    Ref<OfferView> OfferView1;
    Ref<Node> Fader;

private:
    void Start() override;
};

// The crystal store, which keeps the advertising banner away.
class HardStoreView : public Component {
public:
    static void Describe(Fields<HardStoreView>& fields);

    Ref<Node> Root;
    Template OfferView;
    Ref<Platform::Text> Info;
    Template InappConfirmView;
    Template ScaledConsumable;
    Template ScaledNonConsumable;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}

namespace Tofkin::UI::View::Runner {

// The button of a bonus in the runner.
class RunerBonusView : public Component {
public:
    static void Describe(Fields<RunerBonusView>& fields);

    Ref<Platform::Button> Button;
};

}

namespace Tofkin::UI::View {

// Holds the buttons that advertise the beginner pack. The pack counts as owned, so they go as soon as it is enabled.
class BeginnerPackView : public Component {
public:
    static void Describe(Fields<BeginnerPackView>& fields);

    void HideButtonsInapBeginner();

private:
    void OnEnable() override { HideButtonsInapBeginner(); }

    std::vector<Ref<Platform::Button>> _buttonsInapBeginner;
    bool _hidden = false;
};

}

namespace Tofkin {
using UI::View::Store::OfferView;
using UI::View::Store::OfferViewStandard;
using UI::View::Store::OfferViewX2;
}

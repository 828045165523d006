/*
 * Binds the parts of the offer and store windows to the names under which they are described, and
 * holds the little behaviour they have. The views decide nothing about purchases: whoever opens a
 * window fills in its texts and hooks its buttons through the public fields. What they do
 * themselves is switch their own parts, reorder the two special tiles on a tap, and keep the
 * banner hidden while the crystal store is enabled.
 */
#include "economy/purchases/OfferViews.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "promo/game/BannerPlacer.h"
#include "ui/Localizers.h"
#include "ui/widgets/Feedback.h"
#include "ui/widgets/TimerView.h"

namespace Tofkin::UI::View::Store {

void OfferViewStandard::Describe(Fields<OfferViewStandard>& fields) {
    fields.Add("TextPrice", &OfferViewStandard::TextPrice);
    fields.Add("ButtonBuy", &OfferViewStandard::ButtonBuy);
    fields.Add("ButtonAccept", &OfferViewStandard::ButtonAccept);
}

// Sets both buttons on every call, so exactly one of them shows whatever state the window was in
// before.
void OfferViewStandard::SetBought(bool bought) {
    ButtonBuy->GetNode().SetActive(!bought);
    ButtonAccept->GetNode().SetActive(bought);
}

void OfferViewX2::Describe(Fields<OfferViewX2>& fields) {
    fields.Add("ObjBonus", &OfferViewX2::ObjBonus);
    fields.Add("TextBonus", &OfferViewX2::TextBonus);
    fields.Add("TextPrice", &OfferViewX2::TextPrice);
    fields.Add("ButtonBuy", &OfferViewX2::ButtonBuy);
}

void FirstByView::Describe(Fields<FirstByView>& fields) {
    fields.Add("CountText", &FirstByView::CountText);
}

void OfferView::Describe(Fields<OfferView>& fields) {
    fields.Add("Price", &OfferView::Price);
    fields.Add("Count", &OfferView::Count);
    fields.Add("ImageFront", &OfferView::ImageFront);
    fields.Add("ImageBack", &OfferView::ImageBack);
    fields.Add("ImageTint", &OfferView::ImageTint);
    fields.Add("FxRoot", &OfferView::FxRoot);
    fields.Add("Button", &OfferView::Button);
    fields.Add("FirstByView", &OfferView::FirstByView);
    fields.Add("TimerView", &OfferView::TimerView);
    fields.Add("BuyButton", &OfferView::BuyButton);
    fields.Add("ButtonListener", &OfferView::ButtonListener);
}

// The tile's button and its separate tap listener are switched together; changing only one would
// leave the tile half available.
void OfferView::UpdateView(bool available) {
    BuyButton->interactable = available;
    ButtonListener->SetEnabled(available);
}

void DoubleOfferView::Describe(Fields<DoubleOfferView>& fields) {
    // Adds the fields of the plain tile first, since a double tile is filled through those as
    // well.
    fields.Base<OfferView>();
    fields.Add("SecondImage", &DoubleOfferView::SecondImage);
    fields.Add("Text", &DoubleOfferView::Text);
    fields.Add("Discount", &DoubleOfferView::Discount);
}

void InappConfirmView::Describe(Fields<InappConfirmView>& fields) {
    fields.Add("InapImage", &InappConfirmView::InapImage);
    fields.Add("CurrencyCount", &InappConfirmView::CurrencyCount);
    fields.Add("CurrencyImage", &InappConfirmView::CurrencyImage);
}

void SpecialOfferView::Describe(Fields<SpecialOfferView>& fields) {
    fields.Add("OfferView0", &SpecialOfferView::OfferView0);
    fields.Add("OfferView1", &SpecialOfferView::OfferView1);
    fields.Add("Fader", &SpecialOfferView::Fader);
}

void SpecialOfferView::Start() {
    // Each tile passes itself as the foreground, so the tapped one comes forward and the other is
    // dimmed.
    OfferView0->Button->onClick.Add(this, [this] { Fade(OfferView0->GetNode(), OfferView1->GetNode()); });
    OfferView1->Button->onClick.Add(this, [this] { Fade(OfferView1->GetNode(), OfferView0->GetNode()); });
}

void SpecialOfferView::Fade(Node& foreground, Node& background) {
    // Each call moves its node to the end, so the order of the three calls is the final order:
    // background, Fader, foreground. Later siblings are drawn over earlier ones, which puts Fader
    // above the one tile and below the other.
    background.SetAsLastSibling();
    Fader->SetAsLastSibling();
    foreground.SetAsLastSibling();
    Fader->SetActive(true);
}

void HardStoreView::Describe(Fields<HardStoreView>& fields) {
    fields.Add("Root", &HardStoreView::Root);
    fields.Add("OfferView", &HardStoreView::OfferView);
    fields.Add("Info", &HardStoreView::Info);
    fields.Add("InappConfirmView", &HardStoreView::InappConfirmView);
    fields.Add("ScaledConsumable", &HardStoreView::ScaledConsumable);
    fields.Add("ScaledNonConsumable", &HardStoreView::ScaledNonConsumable);
}

void HardStoreView::OnEnable() {
    // There may be no banner placer, in which case the store opens without touching any banner.
    if (BannerPlacer::Instance)
        BannerPlacer::Instance->SetActiveBanner(false);
}

void HardStoreView::OnDisable() {
    if (BannerPlacer::Instance)
        BannerPlacer::Instance->SetActiveBanner(true);
}

}

namespace Tofkin::UI::View {

void Runner::RunerBonusView::Describe(Fields<RunerBonusView>& fields) {
    fields.Add("Button", &RunerBonusView::Button);
}

void BeginnerPackView::Describe(Fields<BeginnerPackView>& fields) {
    fields.Add("_buttonsInapBeginner", &BeginnerPackView::_buttonsInapBeginner);
}

void BeginnerPackView::HideButtonsInapBeginner() {
    // OnEnable comes here each time the pack is enabled, but the list still holds the buttons
    // destroyed the first time. The flag is raised before the loop, so they are destroyed once.
    if (std::exchange(_hidden, true))
        return;
    for (const auto& button : _buttonsInapBeginner)
        button->GetNode().Destroy();
}

}

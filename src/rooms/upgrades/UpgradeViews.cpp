/*
 * Ties the parts of the upgrade window and its dialogs to the field names under which scenes store
 * them, and holds the little display logic that they have. Each Describe pairs such a name with a
 * member, so renaming a string here breaks the link to scene data even though the code still
 * compiles. Beyond that, the views are passive: other code fills their public references, while
 * ShowPrice picks the parts of a buy button that suit a price and Category leads from a plain
 * button to the category set for it.
 */
#include "rooms/upgrades/UpgradeViews.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "ui/widgets/TimerView.h"
#include "ui/windows/Window.h"

namespace Tofkin::UI::View {

void UpgradeViewButton::Describe(Fields<UpgradeViewButton>& fields) {
    fields.Add("_category", &UpgradeViewButton::_category).Required();
    fields.Add("GradeEffect", &UpgradeViewButton::GradeEffect).Required();
}

// Searches the children on each call and includes inactive ones, so the toggle is found even while
// it is switched off.
Ref<Platform::Toggle> UpgradeViewButton::Toogle() const {
    return GetComponentInChildren<Platform::Toggle>(Inactive::Include);
}

void NewItemView::Describe(Fields<NewItemView>& fields) {
    fields.Add("Text", &NewItemView::Text).Required();
}

void BuyButtonView::Describe(Fields<BuyButtonView>& fields) {
    fields.Add("Button", &BuyButtonView::Button).Required();
    fields.Add("CurrencyHard", &BuyButtonView::CurrencyHard).Required();
    fields.Add("CurrencySoft", &BuyButtonView::CurrencySoft).Required();
    fields.Add("Loc", &BuyButtonView::Loc).Required();
    fields.Add("LocFree", &BuyButtonView::LocFree).Required();
}

// Decides between the free label and a price with its currency icon. A price of 0 shows LocFree
// alone, whatever the currency; a price of 50 in Soft shows "50" and CurrencySoft.
void BuyButtonView::ShowPrice(const ::Config::TofkinConfig::Items::CurrencyPrice& price) {
    const bool free = price.Price == 0;
    LocFree->SetActive(free);
    Loc->GetNode().SetActive(!free);
    Loc->Localize(std::to_string(price.Price));
    // Each icon is ruled out by the opposite currency, not matched to its own, so a value that is
    // neither Hard nor Soft would show both.
    CurrencySoft->SetActive(!free && price.Currency != Currencies::Hard);
    CurrencyHard->SetActive(!free && price.Currency != Currencies::Soft);
}

void BonusView::Describe(Fields<BonusView>& fields) {
    fields.Add("Text", &BonusView::Text).Required();
    fields.Add("Button", &BonusView::Button).Required();
}

void LockButtonView::Describe(Fields<LockButtonView>& fields) {
    fields.Add("Button", &LockButtonView::Button).Required();
    fields.Add("BlockText", &LockButtonView::BlockText).Required();
    fields.Add("Level", &LockButtonView::Level).Required();
    fields.Add("Sticker", &LockButtonView::Sticker).Required();
}

void BuyUpgradePanelView::Describe(Fields<BuyUpgradePanelView>& fields) {
    fields.Add("Icon", &BuyUpgradePanelView::Icon).Required();
    fields.Add("Description", &BuyUpgradePanelView::Description).Required();
    fields.Add("Hard", &BuyUpgradePanelView::Hard).Required();
    fields.Add("Soft", &BuyUpgradePanelView::Soft).Required();
    fields.Add("Time", &BuyUpgradePanelView::Time).Required();
    fields.Add("HardBuy", &BuyUpgradePanelView::HardBuy).Required();
    fields.Add("SoftBuy", &BuyUpgradePanelView::SoftBuy).Required();
}

void HaveGradeYetView::Describe(Fields<HaveGradeYetView>& fields) {
    fields.Add("Icon", &HaveGradeYetView::Icon).Required();
    fields.Add("Text", &HaveGradeYetView::Text).Required();
    fields.Add("TimerView", &HaveGradeYetView::TimerView).Required();
}

void HaveGradeYetView::Close() {
    GetComponent<Window>()->Hide();
}

}

// Lets code that holds just the button, such as a click handler, learn which category it stands
// for.
Tofkin::UpgardableItems::Categories Tofkin::Extension::Category(const Platform::Button& button) {
    return button.GetComponent<UI::View::UpgradeViewButton>()->Category();
}

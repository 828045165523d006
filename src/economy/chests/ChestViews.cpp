/*
 * Binds the chest windows' fields to their names and gives the cards their behaviour. A click on a
 * card's button is passed to the model standing on it, and FillItem later shows what the card
 * held. The remaining views only describe their fields and leave the behaviour to whoever uses
 * them.
 */
#include "economy/chests/ChestViews.h"

#include "core/config/Checks.h"
#include "economy/chests/ChestConfig.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/tween/Tween.h"
#include "rooms/house/NavigationObject.h"
#include "ui/Localizers.h"

namespace Tofkin::Chests {

namespace Chest = ::Config::TofkinConfig::Chest;

namespace {
constexpr float CurrencyFadeSeconds = 0.5f;
constexpr size_t MaxCards = 4;
}

void ChestViewItem::Describe(Fields<ChestViewItem>& fields) {
    fields.Add("Button", &ChestViewItem::Button).Required();
    fields.Add("Image", &ChestViewItem::Image).Required();
    fields.Add("CurrencyImage", &ChestViewItem::CurrencyImage).Required();
    fields.Add("CurrencyCount", &ChestViewItem::CurrencyCount).Required();
    fields.Add("Position", &ChestViewItem::Position).Required();
}

void ChestViewItem::Start() {
    // The model is looked up at the click and not here, so it may be put on the card, or
    // exchanged, after Start.
    Button->onClick.Add(this, [this] { NavigationObject()->OnPointerClick({}); });
}

Ref<Environment::NavigationObject> ChestViewItem::NavigationObject() const {
    // Inactive objects are searched too, so a model that is hidden at the moment is still found.
    return Position->GetComponentInChildren<Environment::NavigationObject>(Inactive::Include);
}

void ChestViewItem::FillItem(const Chest::ChestItem& item) {
    const auto* money = dynamic_cast<const Chest::CurrencyItem*>(&item);
    // Money has an image of its own, beside its amount. Only the chosen image is switched on; the
    // other is left as it was.
    const Ref<Platform::Image> image = money ? CurrencyImage : Image;
    image->picture = item.Sprite;
    image->GetNode().SetActive(true);
    if (!money) {
        // Other prizes have no fade, so the picture is made opaque at once.
        image->color.a = 1;
        return;
    }
    CurrencyCount->text = std::to_string(money->CurrencyValue);
    // The icon and the amount take the same half second, so they appear together.
    Tweens::Fade(CurrencyImage, 1, CurrencyFadeSeconds);
    Tweens::Fade(CurrencyCount, 1, CurrencyFadeSeconds);
}

void SelectChestView::Describe(Fields<SelectChestView>& fields) {
    // The one field here that may be left unset, hence the null check in Start.
    fields.Add("ChestDebugText", &SelectChestView::ChestDebugText);
    fields.Add("ChestOpenAnimator", &SelectChestView::ChestOpenAnimator).Required();
    fields.Add("Button", &SelectChestView::Button).Required();
    fields.Add("ChestViewItems", &SelectChestView::ChestViewItems).Required();
    fields.Check([](const SelectChestView& view) {
        // Fewer than four cards pass; a fifth fails the check.
        Require(view.ChestViewItems.size() <= MaxCards, "a chest window has at most four cards");
    });
}

void SelectChestView::Start() {
    if (ChestDebugText)
        ChestDebugText->GetNode().SetActive(false);
}

void ChestCurencyOpenView::Describe(Fields<ChestCurencyOpenView>& fields) {
    fields.Add("BuyButton", &ChestCurencyOpenView::BuyButton).Required();
    fields.Add("Loc", &ChestCurencyOpenView::Loc).Required();
    fields.Add("Soft", &ChestCurencyOpenView::Soft).Required();
    fields.Add("Hard", &ChestCurencyOpenView::Hard).Required();
}

void ChestAdsOpenView::Describe(Fields<ChestAdsOpenView>& fields) {
    // Not marked as required, here and in the two views below, so code that uses these fields must
    // allow for an empty one.
    fields.Add("Button", &ChestAdsOpenView::Button);
}

void TimeChestView::Describe(Fields<TimeChestView>& fields) {
    fields.Add("Text", &TimeChestView::Text);
    fields.Add("Buttons", &TimeChestView::Buttons);
}

void TimeRewardView::Describe(Fields<TimeRewardView>& fields) {
    fields.Add("Image", &TimeRewardView::Image);
    fields.Add("Text", &TimeRewardView::Text);
    fields.Add("Count", &TimeRewardView::Count);
}

}

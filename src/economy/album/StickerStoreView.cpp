/*
 * Fills the cards of a store that sells sticker packs and a single sticker for crystals, charges
 * for them and hands over what was bought. Start writes the cards from the album configuration,
 * then SetTimer moves the period on and starts the countdown, which has SetTimer as its own
 * action. Both kinds of sale pass through Buy and differ in the action given to it. Whether the
 * single sticker is still on offer is kept in AlbumParams, in the game state; the card only
 * remembers which of its parts shows.
 */
#include "economy/album/StickerStoreView.h"

#include "base/time/CurrentTimeProvider.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/services/StatSender.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumStickerRandomizer.h"
#include "economy/album/GetStickerViews.h"
#include "economy/stores/BaseStoreController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/tween/Tween.h"
#include "rooms/viewers/ItemViewer.h"
#include "ui/UiController.h"
#include "ui/widgets/TimerView.h"

namespace Tofkin::UI::View::Album {

using namespace Config::Album;

void BasePurchaseSlotView::Describe(Fields<BasePurchaseSlotView>& fields) {
    fields.Add("ButtonBuy", &BasePurchaseSlotView::ButtonBuy).Required();
    fields.Add("TextPrice", &BasePurchaseSlotView::TextPrice).Required();
    fields.Add("TextDiscount", &BasePurchaseSlotView::TextDiscount).Required();
    fields.Add("DiscountObj", &BasePurchaseSlotView::DiscountObj).Required();
}

void BasePurchaseSlotView::SetPriceAndDiscount(const PurchaseSlot& slot) {
    TextPrice->text = std::to_string(slot.Price);
    TextDiscount->text = fmt::format("{}%", slot.Discount);
    // A Discount of 0 stays hidden even with ShowDiscount set, though its text has been written.
    DiscountObj->SetActive(slot.ShowDiscount && slot.Discount > 0);
}

void PurchaseSlotViewPack::Describe(Fields<PurchaseSlotViewPack>& fields) {
    fields.Base<BasePurchaseSlotView>();
    fields.Add("TextPackCount", &PurchaseSlotViewPack::TextPackCount).Required();
    fields.Add("TextStickerCount", &PurchaseSlotViewPack::TextStickerCount).Required();
    fields.Add("TextName", &PurchaseSlotViewPack::TextName).Required();
    fields.Add("Image", &PurchaseSlotViewPack::Image).Required();
}

void PurchaseSlotViewSingle::Describe(Fields<PurchaseSlotViewSingle>& fields) {
    fields.Base<BasePurchaseSlotView>();
    fields.Add("TextReward", &PurchaseSlotViewSingle::TextReward).Required();
    fields.Add("_leftTimer", &PurchaseSlotViewSingle::_leftTimer).Required();
    fields.Add("_centerTimer", &PurchaseSlotViewSingle::_centerTimer).Required();
    fields.Add("_canvasGroupLeft", &PurchaseSlotViewSingle::_canvasGroupLeft).Required();
    fields.Add("_canvasGroupRight", &PurchaseSlotViewSingle::_canvasGroupRight).Required();
    fields.Add("_canvasGroupCenter", &PurchaseSlotViewSingle::_canvasGroupCenter).Required();
    fields.Add("_canvasGroupComplete", &PurchaseSlotViewSingle::_canvasGroupComplete).Required();
}

void PurchaseSlotViewSingle::ChangeLeftCenter(bool toCenter, float duration) {
    // Before _left changes, because TimerView() picks the timer by it: afterwards this would stop
    // the timer of the part coming in and leave the old one running.
    TimerView()->DisposeTimer();
    _left = !toCenter;
    FadeCanvas(_canvasGroupLeft, _left, duration);
    FadeCanvas(_canvasGroupRight, _left, duration);
    FadeCanvas(_canvasGroupCenter, toCenter, duration);
}

void PurchaseSlotViewSingle::ShowAlbumComplete(float duration) {
    TimerView()->DisposeTimer();
    for (const auto& group : {_canvasGroupLeft, _canvasGroupRight, _canvasGroupCenter})
        FadeCanvas(group, false, duration);
    FadeCanvas(_canvasGroupComplete, true, duration);
}

void PurchaseSlotViewSingle::FadeCanvas(const Ref<Platform::CanvasGroup>& group, bool active, float duration) {
    // A fade still under way would go on pulling alpha to its own end, against the new one.
    Tweens::KillAll(group);
    const Action settle{this, [=] {
                            group->alpha = active ? 1 : 0;
                            group->GetNode().SetActive(active);
                        }};
    if (duration <= 0)
        return settle();
    // A node that is off would not show the fade in, so it goes on first; a fade out leaves it on
    // until settle.
    if (active)
        group->GetNode().SetActive(true);
    Tweens::Fade(group, active ? 1 : 0, duration).OnComplete(settle);
}

void StickerPackBoughtView::Describe(Fields<StickerPackBoughtView>& fields) {
    fields.Add("_image", &StickerPackBoughtView::_image).Required();
    fields.Add("_textNumber", &StickerPackBoughtView::_textNumber).Required();
    fields.Add("_textName", &StickerPackBoughtView::_textName).Required();
}

// Copies what the card shows instead of reading the configuration again, so Start must have filled
// the card.
void StickerPackBoughtView::Init(const PurchaseSlotViewPack& offer) {
    _image->picture = offer.Image->picture;
    _textNumber->text = offer.TextPackCount->text;
    _textName->text = offer.TextName->text;
}

void StickerStoreView::Describe(Fields<StickerStoreView>& fields) {
    fields.Add("_prefabGetStickerView", &StickerStoreView::_prefabGetStickerView).Required();
    fields.Add("_singleStickerView", &StickerStoreView::_singleStickerView).Required();
    fields.Add("_packViews", &StickerStoreView::_packViews).Required();
}

void StickerStoreView::Start() {
    const AlbumConfig& config = ConfigProviderProxy->AlbumConfig();
    for (size_t i = 0; i < _packViews.size(); ++i) {
        // Card and slot go together by index. With fewer slots than cards at() throws; further
        // slots are not used.
        const PurchaseSlot& slot = config.PurchaseSlots.at(i);
        PurchaseSlotViewPack& view = *_packViews[i];
        view.TextPackCount->text = std::to_string(slot.StickerPackCount);
        // Packs times the stickers in each: 3 packs of 5 read as 15.
        view.TextStickerCount->text = std::to_string(slot.StickerPackCount * config.StickersInPackCount);
        view.SetPriceAndDiscount(slot);
        // Holds slot by reference, so the configuration must keep its slots in place for as long
        // as the button can be clicked.
        view.ButtonBuy->onClick.Add(this, [this, i, &slot] {
            Buy(slot, {this, [this, i] { OnStickerPacksBought(i); }});
        });
    }

    _singleStickerView->SetPriceAndDiscount(config.SingleStickerSlot);
    _singleStickerView->ButtonBuy->onClick.Add(this, &StickerStoreView::OnButtonStickerClick);
    // An open offer is drawn anew if the album has gained that sticker in the meantime; otherwise
    // it is kept and only described again. A sold one is left for SetTimer to renew.
    const bool available = AlbumParams().IsSingleStickerAvailable;
    if (IsAlbumComplete())
        _singleStickerView->ShowAlbumComplete(0);
    else if (available && AlbumParams().HasSticker(AlbumStickerRandomizer->SingleSticker()))
        SetSingleSticker();
    else if (available)
        SetStickerInfo();
    // Skipped for a complete album, since it would bring the offer's parts back beside the one
    // that says so.
    if (!IsAlbumComplete())
        _singleStickerView->ChangeLeftCenter(!available, 0);
    // Last, because ChangeLeftCenter drops the countdown and settles which part's timer is to run.
    SetTimer();
}

Tofkin::Album::AlbumParams& StickerStoreView::AlbumParams() const {
    return GameStateProvider->GameState().AlbumParams;
}

// A complete album has no sticker left to offer, only duplicates, and a duplicate pays far less than its crystals.
bool StickerStoreView::IsAlbumComplete() const {
    return AlbumStickerRandomizer->IsAlbumComplete();
}

void StickerStoreView::SetTimer() {
    const float hours = ConfigProviderProxy->AlbumConfig().TimerDuration;
    const bool renewed = AlbumParams().AdvancePeriod(CurrentTimeProvider->CurrentTimeUtc(), hours);
    // The period still runs for the crystal store's free pack, but this card counts down to nothing.
    if (IsAlbumComplete())
        return;
    if (renewed)
        SetSingleSticker();
    // The crystal store shares the period, and may be the one to have renewed the offer.
    if (AlbumParams().IsSingleStickerAvailable)
        _singleStickerView->ChangeLeftCenter(false, 0);
    // Only now, as the part may have been switched above and TimerView() must give the one that
    // shows. Hours become seconds: a TimerDuration of 24 gives 86400.
    _singleStickerView->TimerView()->Init(AlbumParams().TimerEnd, hours * 3600, {this, &StickerStoreView::SetTimer});
}

void StickerStoreView::SetSingleSticker() {
    AlbumStickerRandomizer->SetSpecialSlotSingleSticker();
    SetStickerInfo();
}

void StickerStoreView::SetStickerInfo() {
    const CollectibleImage& image =
        *ConfigProviderProxy->AlbumConfig().Locate(AlbumStickerRandomizer->SingleSticker()).value().Image;
    const auto isLacking = [this](const Slot& slot) { return !AlbumParams().HasSticker(slot.Id); };
    // Exactly one slot may be lacking, and it must be the one on offer. Of 4 slots with 3 filled,
    // the fourth sticker unlocks the item; with 2 filled, or without a reward, the text is hidden.
    const bool unlocks = !image.RewardItem.empty() && std::ranges::count_if(image.Slots, isLacking) == 1 &&
                         !AlbumParams().HasSticker(AlbumStickerRandomizer->SingleSticker());
    _singleStickerView->TextReward->GetNode().SetActive(unlocks);
    if (unlocks)
        _singleStickerView->TextReward->text = ItemViewer->GetItemName(ItemViewer->GetItem(image.RewardItem));
}

void StickerStoreView::Buy(const PurchaseSlot& slot, const Action& bought) {
    // The same steps serve both ways of paying: the store gets them as an action, and they run
    // here when it reports success at once. It must not do both for one purchase, or the goods
    // would be given twice.
    const auto complete = [bought, &slot] {
        bought();
        StatSender::SendEvent(GameEvents::Hard_Spend, {slot.EventName});
    };
    if (StoreController->DefaultStore().Buy(Store::Purchase(slot.Price, Currencies::Hard), {this, complete}).Succed)
        complete();
}

void StickerStoreView::OnButtonStickerClick() {
    if (AlbumParams().IsSingleStickerAvailable && !IsAlbumComplete())
        Buy(ConfigProviderProxy->AlbumConfig().SingleStickerSlot, {this, &StickerStoreView::OnSingleStickerBought});
}

void StickerStoreView::OnSingleStickerBought() {
    // Cleared first, as SetTimer reads it below and OnButtonStickerClick turns further clicks away
    // by it.
    AlbumParams().IsSingleStickerAvailable = false;
    // Given before the period is looked at, which may choose the next offer.
    const StickerFromPackResult sticker = AlbumStickerRandomizer->GiveSingleSticker();
    const float fading = ConfigProviderProxy->AlbumConfig().TimerFadingDuration;
    // Asked after the sticker is given, which may have been the last one missing.
    if (IsAlbumComplete())
        _singleStickerView->ShowAlbumComplete(fading);
    else
        _singleStickerView->ChangeLeftCenter(true, fading);
    SetTimer();
    UiController->ShowWindow<GetStickerView>(_prefabGetStickerView, {.HidePreviousWindows = false})->Init(sticker);
}

void StickerStoreView::OnStickerPacksBought(size_t index) {
    AlbumParams().AddStickerPacks(ConfigProviderProxy->AlbumConfig().PurchaseSlots.at(index).StickerPackCount);
    ShowStickerPackBoughtWindow(index);
}

void StickerStoreView::ShowStickerPackBoughtWindow(size_t index) {
    const auto view = UiController->ShowWindow<StickerPackBoughtView>(
        PrefabProviderProxy->PrefabProvider().StickerPackBoughtView, {.HidePreviousWindows = false});
    view->Init(*_packViews.at(index));
    // Closing the confirmation hides the store behind it as well.
    view->GetComponent<Window>()->Close.Add(GetComponent<Window>(), &Window::Hide);
}

}

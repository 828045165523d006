/*
 * Fills the windows that present rewards: single items, the money for a page, and the items and
 * new pages of a block. The block window creates an item view for each reward id and listens to
 * it, so that a tap on one item closes the whole window.
 */
#include "economy/album/RewardWindows.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"
#include "rooms/viewers/ItemViewer.h"
#include "ui/Localizers.h"
#include "ui/windows/Window.h"

namespace Tofkin::UI::View {

// Any other kind of item, or none, gives an empty picture, which ShowPicture turns into a disabled
// image.
static Platform::Picture OwnIcon(const ItemViewers::AnyItem& item) {
    if (const auto* decoration = std::get_if<ItemViewers::RoomItem>(&item))
        return (*decoration)->Icon;
    const auto* clothes = std::get_if<ItemViewers::WardrobeItem>(&item);
    return clothes ? (*clothes)->Icon : Platform::Picture();
}

// An image without a picture would be a white square.
static void ShowPicture(Platform::Image& image, const Platform::Picture& picture) {
    image.picture = picture;
    image.SetEnabled(static_cast<bool>(picture));
}

void RewardItemView::Describe(Fields<RewardItemView>& fields) {
    fields.Add("_textItemName", &RewardItemView::_textItemName).Required();
    // Fields that are not required may be left out of the content, but _categoryIcon has to be set
    // wherever _showCategoryIcon is on, since Init then dereferences it.
    fields.Add("_showCategoryIcon", &RewardItemView::_showCategoryIcon);
    fields.Add("_categoryIcon", &RewardItemView::_categoryIcon);
    fields.Add("_itemIcon", &RewardItemView::_itemIcon);
    fields.Add("_buttonGetReward", &RewardItemView::_buttonGetReward).Required();
}

// An empty id skips the lookup, uses a blank item and hides the button, so there is nothing to
// tap.
void RewardItemView::Init(const std::string& rewardId) {
    const auto item = rewardId.empty() ? ItemViewers::AnyItem() : ItemViewer->GetItem(rewardId);
    _textItemName->text = ItemViewer->GetItemName(item);
    if (_showCategoryIcon)
        ShowPicture(*_categoryIcon, ItemViewer->GetItemIcon(item));
    if (_itemIcon)
        ShowPicture(*_itemIcon, OwnIcon(item));
    _buttonGetReward->GetNode().SetActive(!rewardId.empty());
    // Init can be repeated for another reward without the old item's listener staying behind.
    _buttonGetReward->onClick.Clear();
    _buttonGetReward->onClick.Add(this, [this, item] {
        OnViewReward.Raise();
        ItemViewer->ViewItem(item, false);
    });
}

}

namespace Tofkin::UI::View::Album {

void PageRewardPreshowView::Describe(Fields<PageRewardPreshowView>& fields) {
    fields.Add("_textMoney", &PageRewardPreshowView::_textMoney).Required();
    fields.Add("_iconSoft", &PageRewardPreshowView::_iconSoft).Required();
    fields.Add("_iconHard", &PageRewardPreshowView::_iconHard).Required();
}

// An amount of 50 reads "+50". A currency other than these two would show no icon.
void PageRewardPreshowView::Init(int money, Currencies currency) {
    _textMoney->text = fmt::format("+{}", money);
    _iconSoft->SetActive(currency == Currencies::Soft);
    _iconHard->SetActive(currency == Currencies::Hard);
}

void PageRewardView::Describe(Fields<PageRewardView>& fields) {
    fields.Base<PageRewardPreshowView>();
    fields.Add("_textMessage", &PageRewardView::_textMessage).Required();
}

// The page number is shown exactly as given, so the caller passes it counted the way the child
// sees it.
void PageRewardView::Init(int page, int money, Currencies currency) {
    _textMessage->text = Localization::Fill(Localization::Get(Message), std::to_string(page));
    PageRewardPreshowView::Init(money, currency);
}

void BlockRewardView::Describe(Fields<BlockRewardView>& fields) {
    fields.Add("_textNewPages", &BlockRewardView::_textNewPages).Required();
    fields.Add("_pagesObject", &BlockRewardView::_pagesObject).Required();
    fields.Add("_root", &BlockRewardView::_root).Required();
    fields.Add("_prefabRewardItem", &BlockRewardView::_prefabRewardItem).Required();
}

void BlockRewardView::Init(const std::vector<std::string>& rewardIds, int newPages) {
    _textNewPages->Localize(std::to_string(newPages));
    // With no new pages both the text and the pages object are hidden, and only the items remain.
    _textNewPages->GetNode().SetActive(newPages > 0);
    _pagesObject->SetActive(newPages > 0);
    // Each id gets its own entry, repeated ids included, and an empty list adds none.
    for (const std::string& id : rewardIds) {
        const auto item = _prefabRewardItem.Instantiate<RewardItemView>(_root);
        item->Init(id);
        item->OnViewReward.Add(this, &BlockRewardView::ViewReward);
    }
}

// Runs inside the item's OnViewReward, which is raised before ViewItem. The window is therefore
// told to hide, and its own listeners hear of it, before the item is opened.
void BlockRewardView::ViewReward() {
    GetComponent<Window>()->Hide();
    OnViewReward.Raise();
}

}

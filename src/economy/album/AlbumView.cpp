/*
 * Runs the album screen apart from pasting and rewards: it builds the list of entries, turns
 * between them and wires the buttons. The list holds the reached pages in album order and, while a
 * block is unfinished, one reward entry at the end, so a page's index here equals its index in the
 * whole album. The selected index is saved in AlbumParams at each turn. Start has to build the
 * list before it checks the saved index, and the scroll controller before anything selects a page
 * or deals a sticker.
 */
#include "economy/album/AlbumView.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/ContentsView.h"
#include "economy/album/GetStickerViews.h"
#include "economy/album/RewardWindows.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/device/Analytics.h"
#include "ui/UiController.h"

namespace Tofkin::UI::View::Album {

using Config::Album::Page;

void AlbumView::Describe(Fields<AlbumView>& fields) {
    fields.Add("_snapRect", &AlbumView::_snapRect).Required();
    fields.Add("_textPageIndex", &AlbumView::_textPageIndex).Required();
    fields.Add("_starPageIndex", &AlbumView::_starPageIndex).Required();
    fields.Add("_buttonCardDeck", &AlbumView::_buttonCardDeck).Required();
    fields.Add("_buttonStickerPack", &AlbumView::_buttonStickerPack).Required();
    fields.Add("_buttonContents", &AlbumView::_buttonContents).Required();
    fields.Add("_packCounter", &AlbumView::_packCounter).Required();
    fields.Add("_textPackCount", &AlbumView::_textPackCount).Required();
    fields.Add("_handStickersRoot", &AlbumView::_handStickersRoot).Required();
    fields.Add("_rewardButton", &AlbumView::_rewardButton).Required();
    fields.Add("_rewardIconHard", &AlbumView::_rewardIconHard).Required();
    fields.Add("_rewardIconSoft", &AlbumView::_rewardIconSoft).Required();
    fields.Add("_rewardTextMoney", &AlbumView::_rewardTextMoney).Required();
    fields.Add("_rewardReceived", &AlbumView::_rewardReceived).Required();
    fields.Add("_prefabHandStickerVertical", &AlbumView::_prefabHandStickerVertical).Required();
    fields.Add("_prefabHandStickerHorizantal", &AlbumView::_prefabHandStickerHorizantal).Required();
    fields.Add("_prefabStickerStoreWindow", &AlbumView::_prefabStickerStoreWindow).Required();
    fields.Add("_prefabGetStickerWindow", &AlbumView::_prefabGetStickerWindow).Required();
    fields.Add("_prefabContentsWindow", &AlbumView::_prefabContentsWindow).Required();
    fields.Add("_prefabPageRewardWindow", &AlbumView::_prefabPageRewardWindow).Required();
    fields.Add("_prefabPageRewardPreshowWindow", &AlbumView::_prefabPageRewardPreshowWindow).Required();
    fields.Add("_prefabImageRewardWidow", &AlbumView::_prefabImageRewardWidow).Required();
    fields.Add("_prefabBlockRewardWindow", &AlbumView::_prefabBlockRewardWindow).Required();
    fields.Add("_prefabAlbumCompleteWindow", &AlbumView::_prefabAlbumCompleteWindow).Required();
}

void AlbumView::Start() {
    // The saved index is checked against the number of entries, so the list has to exist first.
    SetPageSettings();
    LoadSelectedPageIndex();

    // Each of these four changes whether the album is at rest, and a sticker that is not being
    // dragged may be touched only then.
    for (Event<>* moved :
         {&_snapRect->OnDragBegin, &_snapRect->OnDragEnd, &_snapRect->OnLerpingBegin, &_snapRect->OnLerpingEnd})
        moved->Add(this, &AlbumView::CheckIfCanMoveStickers);
    _scrollSnapController = std::make_shared<Controller>(_snapRect);
    _activePages = _scrollSnapController->Init(UiController->CanvasSize(), UiController->CanvasScale());
    _scrollSnapController->OnItemScrolled.Add(this, &AlbumView::OnItemScrolled);
    // Only the height changes: each background is brought level with the UI root and keeps its own
    // x and z.
    for (const auto& background : _snapRect->GetComponentsInChildren<ScrollSnap::InfiniteScrollRectItemBackground>()) {
        const Vec3 position = background->GetNode().Position();
        background->GetNode().SetPosition({position.x, UiController->GetNode().Position().y, position.z});
    }
    for (const Ref<AlbumPage>& page : _activePages)
        page->GetComponent<RewardItemView>()->OnViewReward.Add(this, &AlbumView::HideWindow);
    UpdatePages();

    // Needs _activePages, from which the hand sticker takes its size.
    SetHandStickers();
    AlbumParams().SubjectHandChanged.Subscribe(this, &AlbumView::SetHandStickers);
    ShowPackCount(AlbumParams().StickerPackCount());
    AlbumParams().SubjectStickerPackChanged.Subscribe(this, &AlbumView::ShowPackCount);

    _buttonCardDeck->onClick.Add(this, [this] {
        if (!_buttonsActive)
            return;
        ShowStickerStore();
        Platform::Analytics::Report("button_card_deck_click");
    });
    _buttonStickerPack->onClick.Add(this, &AlbumView::OnButtonStickerPackClick);
    _buttonContents->onClick.Add(this, &AlbumView::OnButtonContentsClick);
    _rewardButton->onClick.Add(this, &AlbumView::OnButtonRewardClick);

    SetStickersSeen();
    // Comes last because SelectPageAt restarts the controller, and it does nothing if the saved
    // entry is already the wanted one.
    if (_startPageIndex)
        SelectPageAt(*_startPageIndex);
}

// The controller exists only once Start has run, so its absence means that the index has to wait
// in _startPageIndex.
void AlbumView::SetStartPage(int index) {
    if (_scrollSnapController)
        SelectPageAt(index);
    else
        _startPageIndex = index;
}

Tofkin::Album::AlbumParams& AlbumView::AlbumParams() const {
    return GameStateProvider->GameState().AlbumParams;
}

const Config::Album::AlbumConfig& AlbumView::AlbumConfig() const {
    return ConfigProviderProxy->AlbumConfig();
}

void AlbumView::HideWindow() {
    GetComponent<Window>()->Hide();
}

void AlbumView::SetStickersSeen() {
    AlbumParams().HasNewStickers = false;
}

// Lists whole blocks up to and including the first unfinished one. With blocks of 4, 5 and 6 pages
// and only the first finished, that gives 9 pages and a reward entry at index 9. When all the
// blocks are finished there is no reward entry.
void AlbumView::SetPageSettings() {
    _pageSettings.clear();
    for (const Config::Album::Block& block : AlbumConfig().Blocks) {
        for (const Page& page : block.Pages)
            _pageSettings.emplace_back().Page = &page;
        if (!AlbumParams().IsBlockComplete(block))
            return _pageSettings.push_back({nullptr, true, block.RewardItem, block.Background});
    }
}

// The reward entry has no page and is passed over. With every page finished the result is 0, the
// first page.
int AlbumView::FirstIncompletePage() const {
    for (int i = 0; i < EntryCount(); ++i)
        if (const Page* page = _pageSettings[i].Page; page && !AlbumParams().IsPageComplete(*page))
            return i;
    return 0;
}

// A saved index outside the list falls back to the first incomplete page, and that is saved. A
// saved reward entry opens on the page before it, so 9 becomes 8 in the example of 4 and 5 pages,
// and this correction stays in the member until the next selection.
void AlbumView::LoadSelectedPageIndex() {
    const int saved = AlbumParams().SelectedPageIndex;
    if (saved < 0 || saved >= EntryCount())
        SetSelectedPageIndex(FirstIncompletePage());
    else
        _selectedPageIndex = _pageSettings[saved].IsRewardPage ? saved - 1 : saved;
}

// Keeps the saved index and the member equal; other code that moves the selection should go
// through here.
void AlbumView::SetSelectedPageIndex(int index) {
    AlbumParams().SelectedPageIndex = _selectedPageIndex = index;
}

// Goes to the entry without turning the pages between. The early return also spares a restart when
// the contents window closes on the entry that was open already.
void AlbumView::SelectPageAt(int index) {
    if (index == _selectedPageIndex)
        return;
    SetSelectedPageIndex(index);
    UpdatePages();
    CheckIfCanMoveStickers();
}

void AlbumView::UpdatePages() {
    // The controller has the last word on the index, so its answer replaces the member before the
    // labels are drawn.
    _selectedPageIndex = _scrollSnapController->StartFrom(_selectedPageIndex, _pageSettings);
    ShowSelected();
}

// Runs after each turn, by hand or automatic. The sheet passed in is the one to prepare for the
// following turn, so it gets the entry beyond the new selection, not the selection itself.
void AlbumView::OnItemScrolled(int direction, const Ref<AlbumPage>& page) {
    PlaySound(Sound::SFX0015_Album);
    // Wraps at both ends: with 10 entries, 9 goes on to 0 and 0 goes back to 9. It reads the
    // selection when called, so the call below gives the new entry and the later one the entry
    // after that.
    const auto neighbour = [&] { return (_selectedPageIndex + direction + EntryCount()) % EntryCount(); };
    SetSelectedPageIndex(std::exchange(_nextPageIndex, {}).value_or(neighbour()));
    // The sheet next in line is already filled, so leaving pages out can begin only one turn
    // later. From 0 to target 7 the first turn shows 1 and prepares 6, the second shows 6 and
    // prepares 7, and the third arrives.
    if (std::exchange(_jumpToNext, false))
        _nextPageIndex = _targetPageIndex.value() - direction;
    page->Init(_pageSettings.at(_nextPageIndex.value_or(neighbour())));
    ShowSelected();
    // Starts the next automatic turn, so the selection and the prepared sheet must be up to date
    // by now.
    OnItemScrollEnded();
}

// Brings the label and the controls in line with the selected entry. On the reward entry a star
// replaces the page number, and the deck and the reward button are hidden.
void AlbumView::ShowSelected() {
    const Page* page = Selected().Page;
    const bool isPage = page != nullptr;
    _starPageIndex->SetActive(!isPage);
    _textPageIndex->GetNode().SetActive(isPage);
    _buttonCardDeck->GetNode().SetActive(isPage);
    _handStickersRoot->SetActive(isPage);
    _rewardButton->GetNode().SetActive(isPage);
    if (!isPage)
        return;

    // The flag counts as 1 when the list ends in a reward entry, which is no page: 10 entries with
    // one give "1/9" on the first.
    _textPageIndex->text =
        fmt::format("{}/{}", _selectedPageIndex + 1, EntryCount() - _pageSettings.back().IsRewardPage);
    // Money, icons and tick follow from whether the page is complete, so calling this too early
    // after a paste would skip the change that ShowPageReward animates.
    const bool paid = AlbumParams().IsPageComplete(*page);
    _rewardReceived->GetNode().SetActive(paid);
    _rewardIconHard->GetNode().SetActive(!paid && page->Currency == Currencies::Hard);
    _rewardIconSoft->GetNode().SetActive(!paid && page->Currency == Currencies::Soft);
    _rewardTextMoney->GetNode().SetActive(!paid);
    _rewardTextMoney->text = fmt::format("+{}", page->RewardMoney);
}

void AlbumView::LockScrolling(bool locked) {
    _snapRect->BlockDrag = locked;
    // Either arrow may be missing from the scene.
    for (const auto& arrow : {_snapRect->ButtonPrev, _snapRect->ButtonNext})
        if (arrow)
            arrow->interactable = !locked;
}

void AlbumView::ShowPackCount(int count) {
    _packCounter->SetActive(count > 0);
    _textPackCount->text = std::to_string(count);
}

void AlbumView::OnButtonStickerPackClick() {
    if (!_buttonsActive)
        return;
    Platform::Analytics::Report("button_sticker_pack_click");
    // Without a pack to open, the button leads to the store instead.
    if (AlbumParams().StickerPackCount() <= 0)
        return ShowStickerStore();
    const auto view = UiController->ShowWindow<GetStickerPackView>(_prefabGetStickerWindow);
    // When the pack window closes by itself, the album moves to where stickers are still needed.
    view->OnAutomaticClose = {this, [this] { SelectPageAt(FirstIncompletePage()); }};
    view->GetComponent<Window>()->Close.Add(this, &AlbumView::SetStickersSeen);
}

// Also refused during a drag, since choosing another entry would take the sticker's page away.
void AlbumView::OnButtonContentsClick() {
    if (!_buttonsActive || _dragging)
        return;
    const auto view = UiController->ShowWindow<ContentsView>(_prefabContentsWindow);
    view->Init(_selectedPageIndex);
    // Both screens count the entries alike, so the index passes over unchanged.
    view->SelectPageInAlbum.Add(this, &AlbumView::SelectPageAt);
}

void AlbumView::OnButtonRewardClick() {
    const Page* page = Selected().Page;
    // The page can be dereferenced because ShowSelected hides this button on the reward entry, the
    // only one without a page.
    if (!_buttonsActive || _dragging || AlbumParams().IsPageComplete(*page))
        return;
    UiController->ShowWindow<PageRewardPreshowView>(_prefabPageRewardPreshowWindow, {.HidePreviousWindows = false})
        ->Init(page->RewardMoney, page->Currency);
}

void AlbumView::ShowStickerStore() {
    UiController->ShowWindow<Window>(_prefabStickerStoreWindow)->Close.Add(this, &AlbumView::SetStickersSeen);
}

}

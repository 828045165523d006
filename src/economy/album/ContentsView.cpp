/*
 * Shows the album's contents as a grid of small pages and lets the child choose one. Init adds an
 * entry for each page of the album, but only those up to the current block, and its reward entry,
 * can be selected. These are kept in _selectablePages in the same order as the album's own
 * entries, so an index means the same in both. The arrows and the entries change only
 * _selectedIndex; the album hears of it through SelectPageInAlbum when the window closes.
 */
#include "economy/album/ContentsView.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "ui/windows/Window.h"

namespace Tofkin::UI::View::Album {

void ContentsSlot::Describe(Fields<ContentsSlot>& fields) {
    // Unlike the fields of the other classes here, this one is not required.
    fields.Add("_pastedColor", &ContentsSlot::_pastedColor);
}

void ContentsSlot::SetPasted() {
    GetComponent<Platform::Image>()->color = _pastedColor;
}

void ContentsPage::Describe(Fields<ContentsPage>& fields) {
    fields.Base<AlbumPageBase>();
    fields.Add("_button", &ContentsPage::Button).Required();
    fields.Add("_textNumber", &ContentsPage::_textNumber).Required();
    fields.Add("_bgSelected", &ContentsPage::_bgSelected).Required();
    fields.Add("_lock", &ContentsPage::_lock).Required();
    fields.Add("_reward", &ContentsPage::_reward).Required();
}

void ContentsPage::Init(const Config::Album::Page& page, int pageNumber) {
    Show(pageNumber, false);
    InstantiateImages(page, 0);
}

// No number means the reward entry: the number's node is hidden, so the 0 written to it is not
// seen, and the reward is shown instead. Each entry starts unselected.
void ContentsPage::Show(std::optional<int> pageNumber, bool locked) {
    _textNumber->text = std::to_string(pageNumber.value_or(0));
    _textNumber->GetNode().SetActive(pageNumber.has_value());
    _reward->SetActive(!pageNumber);
    _lock->SetActive(locked);
    SetSelected(false);
}

void ContentsView::Describe(Fields<ContentsView>& fields) {
    fields.Add("_root", &ContentsView::_root).Required();
    fields.Add("_prefabPage", &ContentsView::_prefabPage).Required();
    fields.Add("_buttonArrowLeft", &ContentsView::_buttonArrowLeft).Required();
    fields.Add("_buttonArrowRight", &ContentsView::_buttonArrowRight).Required();
    fields.Add("_buttonContent", &ContentsView::_buttonContent).Required();
    fields.Add("_textNumber", &ContentsView::_textNumber).Required();
}

// With blocks of 4, 5 and 6 pages and the second one current, pages 1 to 9 are open, a reward
// entry follows, and 10 to 15 are closed. Once the album is complete, the current index lies past
// the last block, so every page is open and there is no reward entry.
void ContentsView::Init(int selectedIndex) {
    const auto& config = ConfigProviderProxy->AlbumConfig();
    const int current = GameStateProvider->GameState().AlbumParams.CurrentBlockIndex(config);
    int number = 0;
    for (int block = 0; block < std::ssize(config.Blocks); ++block) {
        for (const Config::Album::Page& page : config.Blocks[block].Pages)
            if (block <= current)
                AddEntry(true)->Init(page, ++number);
            else
                AddEntry(false)->InitAsClosed(++number);
        if (block == current)
            AddEntry(true)->InitAsReward();
    }
    // Needs the entries above, since it looks them up with at() and divides by their count.
    SelectPage(selectedIndex);
    SetSizes();

    // Raised on closing and not at each press of an arrow, so the album changes its page at most
    // once.
    GetComponent<Window>()->Close.Add(this, [this] { SelectPageInAlbum.Raise(_selectedIndex); });
    _buttonArrowLeft->onClick.Add(this, [this] { SelectPage(_selectedIndex - 1); });
    _buttonArrowRight->onClick.Add(this, [this] { SelectPage(_selectedIndex + 1); });
    _buttonContent->onClick.Add(this, &ContentsView::HideWindow);
}

Ref<ContentsPage> ContentsView::AddEntry(bool selectable) {
    const auto entry = _prefabPage.Instantiate<ContentsPage>(_root->GetNode());
    entry->Button->interactable = selectable;
    if (selectable) {
        // The size before push_back is the index that this entry is about to get, and closed
        // entries do not count.
        entry->Button->onClick.Add(this, [this, index = static_cast<int>(_selectablePages.size())] {
            SelectPage(index);
            HideWindow();
        });
        _selectablePages.push_back(entry);
    }
    return entry;
}

void ContentsView::SelectPage(int index) {
    const auto count = static_cast<int>(_selectablePages.size());
    _selectablePages.at(_selectedIndex)->SetSelected(false);
    // Wraps one step past either end: with 10 entries, -1 becomes 9 and 10 becomes 0. An index
    // below -count would stay negative and make at() throw.
    _selectedIndex = (index + count) % count;
    _selectablePages.at(_selectedIndex)->SetSelected(true);
    // The count includes the reward entry, unlike the album's own label: 9 pages and a reward give
    // "1/10" here and "1/9" there.
    _textNumber->text = fmt::format("{}/{}", _selectedIndex + 1, count);
}

// Has to run after all the entries are added, because the height follows from the number of
// children.
void ContentsView::SetSizes() {
    Node& grid = _root->GetNode();
    const int columns = _root->columns;
    // Rounds up so that a part-filled row counts: 16 children in 3 columns make 6 rows.
    const int rows = (grid.ChildCount() + columns - 1) / columns;
    const Vec2 padding = _root->padding.Total();
    const float width = grid.GetRect().size.x;
    // Divides among the columns what the gaps and the padding leave: a width of 980 with 3
    // columns, gaps of 20 and a padding of 40 gives cells of 300.
    _root->cellSize.x = (width - _root->spacing.x * (columns - 1) - padding.x) / columns;
    grid.SetSize({width, padding.y + (_root->spacing.y + _root->cellSize.y) * rows});
}

void ContentsView::HideWindow() {
    GetComponent<Window>()->Hide();
}

}

#pragma once

#include "economy/album/AlbumPage.h"
#include "presentation/sound/SoundExtensions.h"

namespace Tofkin::Album {
class AlbumParams;
}
namespace Tofkin::Character::Actions {
class ActionsHandler;
}

namespace Tofkin::UI::View::Album {

class HandSticker;

// The album screen: the pages that the child has reached, the deck of stickers to paste, and the ways to the packs, the
// store and the contents. Pasting is in AlbumViewDeck.cpp, and what it earns in AlbumViewRewards.cpp.
class AlbumView : public SceneObject, public ISoundPlayer {
public:
    static void Describe(Fields<AlbumView>& fields);

    // Turns to that entry at once, or as soon as the screen has started.
    void SetStartPage(int index);

private:
    using Controller = ScrollSnap::GenericScrollSnapController<AlbumPage, PageSettings>;

    // What a paste has finished, as far as that is still to be shown.
    struct Earned {
        const Config::Album::Page* page = nullptr;
        const Config::Album::Block* block = nullptr;
        const Config::Album::CollectibleImage* image = nullptr;
    };

    void Start() override;

    Tofkin::Album::AlbumParams& AlbumParams() const;
    const Config::Album::AlbumConfig& AlbumConfig() const;
    void HideWindow();
    void SetStickersSeen();

    // The pages.
    void SetPageSettings();
    int EntryCount() const { return static_cast<int>(_pageSettings.size()); }
    const PageSettings& Selected() const { return _pageSettings.at(_selectedPageIndex); }
    int FirstIncompletePage() const;
    void LoadSelectedPageIndex();
    void SetSelectedPageIndex(int index);
    void SelectPageAt(int index);
    void UpdatePages();
    void OnItemScrolled(int direction, const Ref<AlbumPage>& page);
    void ShowSelected();
    void LockScrolling(bool locked);

    // The buttons.
    void ShowPackCount(int count);
    void OnButtonStickerPackClick();
    void OnButtonContentsClick();
    void OnButtonRewardClick();
    void ShowStickerStore();

    // The deck.
    void SetHandStickers();
    void InstantiateHandSticker(const Config::Album::StickerPlace& place);
    void CheckIfCanMoveStickers();
    void SetDragging(bool dragging);
    void FadeDeck(bool fadeIn);
    void OnStickerBeginDrag();
    void OnItemScrollEnded();
    void OnTargetPageSelected();
    bool IsHandStickerPasted();
    void OnStikerPasted();

    // The rewards.
    void GiveRewards(const Config::Album::StickerPlace& place);
    void AddItemToNewItems(const std::string& id);
    void SetControlsActive(bool active);
    void ShowPageReward(Earned earned);
    void ShowPageWindow(Earned earned);
    void ShowImageReward(const Config::Album::CollectibleImage& image);
    void ShowBlockReward(Earned earned);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Spawner::ObjectSpawner> ObjectSpawner{this};
    Dependency<Character::Actions::ActionsHandler> ActionsHandler{this};
    Dependency<ItemViewers::ItemViewer> ItemViewer{this};

    Ref<ScrollSnap::InfiniteScrollSnapRectTouch> _snapRect;
    Ref<Platform::Text> _textPageIndex;
    Ref<Node> _starPageIndex;
    // Its node also has a ButtonListener and a CanvasGroup.
    Ref<Platform::Button> _buttonCardDeck;
    Ref<Platform::Button> _buttonStickerPack;
    Ref<Platform::Button> _buttonContents;
    Ref<Node> _packCounter;
    Ref<Platform::Text> _textPackCount;
    Ref<Node> _handStickersRoot;
    Ref<Platform::Button> _rewardButton;
    Ref<Platform::Image> _rewardIconHard;
    Ref<Platform::Image> _rewardIconSoft;
    Ref<Platform::Text> _rewardTextMoney;
    Ref<Platform::Image> _rewardReceived;

    Template _prefabHandStickerVertical;
    Template _prefabHandStickerHorizantal;
    Template _prefabStickerStoreWindow;
    Template _prefabGetStickerWindow;
    Template _prefabContentsWindow;
    Template _prefabPageRewardWindow;
    Template _prefabPageRewardPreshowWindow;
    Template _prefabImageRewardWidow;
    Template _prefabBlockRewardWindow;
    Template _prefabAlbumCompleteWindow;

    // The pages up to the end of the block being collected, and then that block's reward page.
    std::vector<PageSettings> _pageSettings;
    std::shared_ptr<Controller> _scrollSnapController;
    std::vector<Ref<AlbumPage>> _activePages;
    int _selectedPageIndex = 0;
    std::optional<int> _startPageIndex;
    // Off while a page's money is being shown.
    bool _buttonsActive = true;

    Ref<HandSticker> _handSticker;
    bool _dragging = false;
    // The dragged sticker's slot, once its page is open.
    Ref<AlbumSlot> _selectedSlot;
    // The entry to which the album is turning by itself.
    std::optional<int> _targetPageIndex;
    // On the way to a far target, the pages in between are left out: this is the entry that comes next instead.
    std::optional<int> _nextPageIndex;
    bool _jumpToNext = false;
};

}

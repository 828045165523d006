#pragma once

#include "economy/album/AlbumPage.h"

namespace Platform {
class GridLayout;
}

namespace Tofkin::UI::View::Album {

// A slot in miniature, which only changes colour.
class ContentsSlot : public AlbumSlotBase {
public:
    static void Describe(Fields<ContentsSlot>& fields);

private:
    void SetPasted() override;

    Color _pastedColor;
};

// One entry of the contents: a page in miniature, a page not reached yet, or the block's reward.
class ContentsPage : public AlbumPageBase {
public:
    static void Describe(Fields<ContentsPage>& fields);

    void Init(const Config::Album::Page& page, int pageNumber);
    void InitAsClosed(int pageNumber) { Show(pageNumber, true); }
    void InitAsReward() { Show({}, false); }
    void SetSelected(bool selected) { _bgSelected->SetActive(selected); }

    // "_button" in content.
    Ref<Platform::Button> Button;

private:
    void Show(std::optional<int> pageNumber, bool locked);

    Ref<Platform::Text> _textNumber;
    Ref<Node> _bgSelected;
    Ref<Node> _lock;
    Ref<Node> _reward;
};

// The whole album on one screen. The entries that can be chosen are those of the album screen, in the same order.
class ContentsView : public SceneObject {
public:
    static void Describe(Fields<ContentsView>& fields);

    void Init(int selectedIndex);

    // The chosen entry, however the window closes.
    Event<int> SelectPageInAlbum;

private:
    Ref<ContentsPage> AddEntry(bool selectable);
    void SelectPage(int index);
    void SetSizes();
    void HideWindow();

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

    // It has a fixed number of columns.
    Ref<Platform::GridLayout> _root;
    Template _prefabPage;
    Ref<Platform::Button> _buttonArrowLeft;
    Ref<Platform::Button> _buttonArrowRight;
    Ref<Platform::Button> _buttonContent;
    Ref<Platform::Text> _textNumber;

    std::vector<Ref<ContentsPage>> _selectablePages;
    int _selectedIndex = 0;
};

}

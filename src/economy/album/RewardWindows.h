#pragma once

#include "base/di/Dependency.h"
#include "economy/money/Currencies.h"

namespace Platform {
class Button;
class Image;
class Text;
}
namespace Tofkin::ItemViewers {
class ItemViewer;
}
namespace VendraUi::Localization {
class UiTextCodeLocalizer;
}

namespace Tofkin::UI::View {

// An item of the wardrobe or a decoration, with a button that takes the child to it.
class RewardItemView : public SceneObject {
public:
    static void Describe(Fields<RewardItemView>& fields);

    // Without an item of that id it shows nothing.
    void Init(const std::string& rewardId);

    // Raised just before the child is taken there: the time to close the windows in the way.
    Event<> OnViewReward;

private:
    Dependency<ItemViewers::ItemViewer> ItemViewer{this};

    Ref<Platform::Text> _textItemName;
    bool _showCategoryIcon = false;
    Ref<Platform::Image> _categoryIcon;
    // Optional: the item itself.
    Ref<Platform::Image> _itemIcon;
    Ref<Platform::Button> _buttonGetReward;
};

}

namespace Tofkin::UI::View::Album {

// The money that a page will pay.
class PageRewardPreshowView : public Component {
public:
    static void Describe(Fields<PageRewardPreshowView>& fields);

    void Init(int money, Currencies currency);

private:
    Ref<Platform::Text> _textMoney;
    Ref<Node> _iconSoft;
    Ref<Node> _iconHard;
};

// The same once it is paid, with the page's number.
class PageRewardView : public PageRewardPreshowView {
public:
    static void Describe(Fields<PageRewardView>& fields);

    static constexpr const char* Message = "ALBUM_PAGE_COMPLETE";

    void Init(int page, int money, Currencies currency);

private:
    Ref<Platform::Text> _textMessage;
};

// What a finished block gives: items, and the pages of the next.
class BlockRewardView : public Component {
public:
    static void Describe(Fields<BlockRewardView>& fields);

    void Init(const std::vector<std::string>& rewardIds, int newPages);

    // The child has chosen to see an item, and this window has closed.
    Event<> OnViewReward;

private:
    void ViewReward();

    Ref<VendraUi::Localization::UiTextCodeLocalizer> _textNewPages;
    Ref<Node> _pagesObject;
    Ref<Node> _root;
    Template _prefabRewardItem;
};

}

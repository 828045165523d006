#pragma once

#include "base/di/Dependency.h"
#include "economy/album/AlbumConfig.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}
namespace Qel::TimeManagement {
class CurrentTimeProvider;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class PrefabProviderProxy;
}
namespace Tofkin::Album {
class AlbumParams;
class AlbumStickerRandomizer;
}
namespace Tofkin::ItemViewers {
class ItemViewer;
}
namespace Tofkin::Storer {
class BaseStoreController;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View {
class TimerView;
}

namespace Tofkin::UI::View::Album {

// An offer of the sticker store.
class BasePurchaseSlotView : public Component {
public:
    static void Describe(Fields<BasePurchaseSlotView>& fields);

    // The discount is only for show.
    void SetPriceAndDiscount(const Config::Album::PurchaseSlot& slot);

    Ref<Platform::Button> ButtonBuy;
    Ref<Platform::Text> TextPrice;
    Ref<Platform::Text> TextDiscount;
    Ref<Node> DiscountObj;
};

class PurchaseSlotViewPack : public BasePurchaseSlotView {
public:
    static void Describe(Fields<PurchaseSlotViewPack>& fields);

    Ref<Platform::Text> TextPackCount;
    Ref<Platform::Text> TextStickerCount;
    Ref<Platform::Text> TextName;
    Ref<Platform::Image> Image;
};

// The single sticker: its left and right parts are the offer, and the centre takes their place when it is sold. Once
// the album is complete, a part of its own says so instead, and nothing is for sale.
class PurchaseSlotViewSingle : public BasePurchaseSlotView {
public:
    static void Describe(Fields<PurchaseSlotViewSingle>& fields);

    void ChangeLeftCenter(bool toCenter, float duration);
    void ShowAlbumComplete(float duration);
    // That of the part which shows.
    Ref<View::TimerView> TimerView() const { return _left ? _leftTimer : _centerTimer; }

    // Names the item that this sticker would unlock.
    Ref<Platform::Text> TextReward;

private:
    void FadeCanvas(const Ref<Platform::CanvasGroup>& group, bool active, float duration);

    Ref<View::TimerView> _leftTimer;
    Ref<View::TimerView> _centerTimer;
    Ref<Platform::CanvasGroup> _canvasGroupLeft;
    Ref<Platform::CanvasGroup> _canvasGroupRight;
    Ref<Platform::CanvasGroup> _canvasGroupCenter;
    Ref<Platform::CanvasGroup> _canvasGroupComplete;
    bool _left = true;
};

// Confirms a purchase of packs.
class StickerPackBoughtView : public Component {
public:
    static void Describe(Fields<StickerPackBoughtView>& fields);

    void Init(const PurchaseSlotViewPack& offer);

private:
    Ref<Platform::Image> _image;
    Ref<Platform::Text> _textNumber;
    Ref<Platform::Text> _textName;
};

// Sells packs, and one single sticker a period, for crystals.
class StickerStoreView : public SceneObject {
public:
    static void Describe(Fields<StickerStoreView>& fields);

private:
    void Start() override;

    Tofkin::Album::AlbumParams& AlbumParams() const;
    bool IsAlbumComplete() const;
    void SetTimer();
    void SetSingleSticker();
    void SetStickerInfo();

    void Buy(const Config::Album::PurchaseSlot& slot, const Action& bought);
    void OnButtonStickerClick();
    void OnSingleStickerBought();
    void OnStickerPacksBought(size_t index);
    void ShowStickerPackBoughtWindow(size_t index);

    Dependency<Qel::TimeManagement::CurrentTimeProvider> CurrentTimeProvider{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Storer::BaseStoreController> StoreController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::Album::AlbumStickerRandomizer> AlbumStickerRandomizer{this};
    Dependency<ItemViewers::ItemViewer> ItemViewer{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

    Template _prefabGetStickerView;
    Ref<PurchaseSlotViewSingle> _singleStickerView;
    // The configuration needs a PurchaseSlot for each.
    std::vector<Ref<PurchaseSlotViewPack>> _packViews;
};

}

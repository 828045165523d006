#pragma once

#include "economy/album/AlbumImage.h"
#include "ui/scroll/GenericScrollSnapController.h"

namespace Tofkin {
class PrefabProviderProxy;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::UI::View::Album {

// One entry of the album's list: a page, or the preview of what the block being collected gives.
struct PageSettings {
    // Null for the reward page.
    const Config::Album::Page* Page = nullptr;
    bool IsRewardPage = false;
    std::string RewardId;
    Platform::Picture RewardBackground;
};

// Lays the pictures of a page out on a grid of three columns.
class AlbumPageBase : public SceneObject {
public:
    static void Describe(Fields<AlbumPageBase>& fields);

    static constexpr int Columns = 3;
    static constexpr int MinRows = 3;
    // The share of its cell that a slot fills.
    static constexpr float SlotPersent = 0.9f;

    // Of an upright slot, before its picture's scale.
    Vec2 StandardSlotSize() const;

protected:
    // startIndex is the Index of the page's first slot.
    std::vector<Ref<AlbumImage>> InstantiateImages(const Config::Album::Page& page, int startIndex);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    Ref<Node> _root;
    Template _prefabImage;
};

// One of the three sheets that the album screen turns. Its node also has the RewardItemView of the reward page.
class AlbumPage : public AlbumPageBase, public FoodMarket::IInitable<PageSettings> {
public:
    static void Describe(Fields<AlbumPage>& fields);

    void Init(const PageSettings& settings, const FoodMarket::PotionCallback& = {}) override;
    void Reset() override;
    // Empty when that sticker is not on this sheet.
    Ref<AlbumSlot> FindSlot(const Config::Album::Slot& slot) const;

    // The album screen turns it off while a sticker is dragged.
    bool CanShowFullScreenImage = true;

private:
    void InitAsRewardPage(const PageSettings& settings);
    void OnSlotClick(const Ref<AlbumSlot>& slot);

    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

    Ref<Platform::Image> _bgNormal;
    Ref<Platform::Image> _bgReward;
    Ref<Node> _rewardPage;

    std::vector<Ref<AlbumImage>> _albumImages;
    std::vector<Ref<AlbumSlot>> _albumSlots;
};

}

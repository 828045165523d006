#pragma once

#include "rooms/upgrades/EnviromentSlot.h"
#include "ui/Localizers.h"

namespace BlockHandler {
class LevelBlockHandler;
}
namespace Tofkin {
class AgeController;
class CharacterAnimationController;
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
class ParametrHintController;
class PrefabProviderProxy;
}
namespace Tofkin::Album {
class AlbumItemBlocker;
}
namespace Tofkin::Chests {
class ChestController;
}
namespace Tofkin::Storer {
class BaseStoreController;
}
namespace Tofkin::UI::View {
class LocUpgradeView;
class TimerView;
}

namespace Tofkin::Enums {
// Owned, for sale, or being built.
NAMED_ENUM(UpgradeStateEnum, Available, NotAvailable, InProgress);
}

namespace Tofkin::Upgrades {

class NewGradeEffectHandler;
using Enums::UpgradeStateEnum;

// What the upgrade window chooses its buttons by.
struct ItemState {
    UpgradeStateEnum State;
    // UpgradeItem or CustomizationItem.
    std::type_index SlotType;
};

// Furnishes each room as it is entered, and takes every decision for the upgrade window: the item that it shows is
// previewed in its slot until the child places it, or leaves the category.
class EnviromentUpgradeController : public SceneObject, public ILocalized {
public:
    using ItemPtr = std::shared_ptr<EnvironmentItem>;

    static constexpr auto ParametreSleep = "Sleep";

    void Init();

    UpgradeStateEnum GetUpgradeState(const EnvironmentItem& item) const;
    // What is being built in the current room, or null.
    ItemPtr GetLocTimeGrade() const;

    // Opens a category on the item with that id, else on the one being built, else on the placed one. With
    // showEffects an owned item is placed at once, with the upgrade effect. The rest of this group needs this first.
    ItemState InitAfterLocViewOpen(Ref<UI::View::LocUpgradeView> view, UpgardableItems::Categories category,
                                   const std::string& id, bool showEffects, bool hideLocWindow);
    const ItemPtr& CurrentItem() const { return _items.at(_index); }
    // Both go round. Of the grades, they reach one beyond the highest that is owned.
    ItemState SelectNext();
    ItemState SelectPrevious();
    // Buys a decoration, offers the two prices of a grade, or explains a lock.
    void BuyUpgrade();
    // Finishes the running build for crystals.
    void BuyTimeGrade() { StartBuyProcess(Currencies::Hard, true); }
    // Places the current item.
    void SaveItemOnScene();
    // Counts down the build of the current item.
    void InitTimer(UI::View::TimerView& view) const { StartCountdown(view, *RunningBuild(CurrentItem()->Id), {}); }

    // Drops the preview.
    void SetRightState();
    // The pet, the chest and the hints leave the room while the window is open.
    void HideStateObjects();
    void ShowStateObjects();

    // After a purchase.
    Event<ItemState> UpdateViews;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Upgrades::NewGradeEffectHandler> NewGradeEffectHandler{this};
    Dependency<Storer::BaseStoreController> BaseStoreController{this};
    Dependency<BlockHandler::LevelBlockHandler> LevelBlockHandler{this};
    Dependency<Album::AlbumItemBlocker> AlbumItemBlocker{this};
    Dependency<Tofkin::ParametrHintController> ParametrHintController{this};
    Dependency<Tofkin::AgeController> AgeController{this};
    Dependency<Chests::ChestController> ChestController{this};

private:
    void ChangeEnviroment(EnviromentEnum state);
    // The configured item that stands in that place.
    ItemPtr PlacedItem(EnviromentEnum room, UpgardableItems::Categories category) const;
    // The saved record, which may be a copy without texts or duration; null when it is not being built.
    ItemPtr RunningBuild(std::string_view id) const;
    ItemState CurrentState() const;
    bool IsGrade() const;
    int GradeLevel() const;
    bool IsWindowOpen() const;

    Ref<Node> PutInSlot(Ref<EnviromentSlot> slot, const ItemPtr& item);
    ItemState Browse(size_t index);
    void ShowCurrentItem();
    void ShowLocks();
    void ShowBonusWindow();
    void ShowLevelLock();
    void ShowAlbumLock();
    void ShowBuyPanel();
    void ShowRunningUpgrade(const ItemPtr& running);
    void StartCountdown(UI::View::TimerView& view, const EnvironmentItem& running, Action endAction) const;

    // Nothing is sold that the saved house has no place for; false is logged as an error.
    bool CanBePlaced(const EnvironmentItem& item) const;
    void StartBuyProcess(Currencies currencies, bool timeGrade);
    void StartBuyFromLevelBlock(const Store::Purchase& purchaseable);
    void BuyItem(bool hideCurrentWindow);
    void ShowEffectsIfNeed(bool hideLocWindow);

    std::optional<SlotBehaviorFactory> _behaviors;
    EnviromentEnum _room = EnviromentEnum::None;

    // The open category.
    Ref<UI::View::LocUpgradeView> _view;
    Ref<EnviromentSlot> _slot;
    std::vector<ItemPtr> _items;
    size_t _index = 0;
    ItemPtr _placed;

    Ref<CharacterAnimationController> _hiddenPet;
    // The pet has something new to admire when it comes back.
    bool _decorated = false;
};

}

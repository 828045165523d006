/*
 * Routes an item to the screen where it can be seen and holds back finished furniture until
 * nothing blocks that screen. ViewItem looks at the kind inside AnyItem and hands it to one of two
 * short-lived viewers, one for room furniture and one for the wardrobe. Finished furniture enters
 * through SetUpgradeItem and waits in _upgradeItem, from where a room change or the closing of
 * blocking windows brings it to ViewItem with effects on. That call empties the field, so an item
 * is presented once. The lookups at the end turn ids into items, and items into names and icons.
 */
#include "rooms/viewers/ItemViewer.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "presentation/wardrobe/CustomizationWindow.h"
#include "rooms/upgrades/LocUpgradeView.h"
#include "rooms/upgrades/UpgradePopupController.h"
#include "ui/UiController.h"

namespace Tofkin::ItemViewers {

namespace {

// Null when it holds another kind, or a null pointer.
template <class Kind> Kind As(const AnyItem& item) {
    // The kind is tested first because std::get throws std::bad_variant_access when the variant
    // holds another one.
    return std::holds_alternative<Kind>(item) ? std::get<Kind>(item) : nullptr;
}

// Folds the decoration categories of single rooms into one icon per kind: Wallpapers_Kitchen and
// Wallpapers_Bedroom both give Wallpaper. A new decoration category needs a case here, or asking
// for its icon throws.
Categories IconCategory(const EnvironmentItem& item) {
    using enum UpgardableItems::Categories;
    switch (item.Category) {
    case Wallpapers_Kitchen:
    case Wallpapers_Bathroom:
    case Wallpapers_Bedroom:
        return Categories::Wallpaper;
    case Floor_Playroom:
    case Floor_Bathroom:
        return Categories::Floor;
    case Tablecloth_Kitchen:
        return Categories::Tablecloth;
    case Bedding_Bedroom:
        return Categories::Linen;
    case Window_Playroom:
        return Categories::Window;
    default:
        throw std::out_of_range(fmt::format("The category {} has no icon", EnumName(item.Category)));
    }
}

Categories IconCategory(const Customization::Item& item) {
    const auto* single = dynamic_cast<const Customization::SingleItem*>(&item);
    if (!single)
        return Categories::Costume;
    // Indexed by the numeric value of the single item's category, so the order must follow that
    // enum: value 2 gives Body. A value past the end throws std::out_of_range.
    constexpr std::array byPlace{Categories::Hat, Categories::Face, Categories::Body, Categories::Skin};
    return byPlace.at(static_cast<size_t>(single->Category));
}

// Takes the child to one kind of item.
template <class Item> class BaseItemViewer : public DependencyObject {
public:
    virtual void ViewItem(const Item& item) = 0;

protected:
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
};

class EnvironmentCustomizationItemViewer : public BaseItemViewer<RoomItem> {
public:
    void ViewItem(const RoomItem& item) override { ViewItem(item, false); }

    // Changes the room first, then looks for its window. For a state without an upgrade window the
    // template is empty, and the room change is all that happens.
    void ViewItem(const RoomItem& item, bool showEffects) {
        EnvironmentStateController->ChangeState(item->EnviromentType);
        if (const Template window =
                Upgrades::UpgradeWindowOf(item->EnviromentType, PrefabProviderProxy->PrefabProvider()))
            SelectItem(window, *item, showEffects);
    }

private:
    // In the room's window, if that is open already; one that is opened for an effect closes after it.
    void SelectItem(const Template& window, const EnvironmentItem& item, bool showEffects) {
        auto view = Scenes::FindComponent<UI::View::LocUpgradeView>(Inactive::Include);
        // An open window without a button for this category cannot show the item. It is hidden,
        // and the exchange leaves view null so that the code below opens the right one.
        if (view && !view->GetButtonByCategory(item.Category))
            std::exchange(view, nullptr)->GetComponent<Window>()->Hide();
        const bool openedHere = !view;
        if (openedHere) {
            UiController->HideAll();
            view = UiController->ShowWindow<UI::View::LocUpgradeView>(
                window, {.ChangeStateToEmpty = false, .BlockGrade = true});
        }
        view->SelectCategory(item.Category, item.Id, showEffects, openedHere);
    }
};

class CharacterCustomizationItemViewer : public BaseItemViewer<WardrobeItem> {
public:
    // The item is set on the window that Open returns, so it is not known to the window while Open
    // itself runs.
    void ViewItem(const WardrobeItem& item) override {
        const auto wardrobe = Customization::CustomizationWindow::Open(
            *UiController, *EnvironmentStateController, PrefabProviderProxy->PrefabProvider().CustomizationWindow,
            EnviromentEnum::Customroom, EnviromentEnum::Playroom);
        wardrobe->StartItem = item;
    }
};

}

void ItemViewer::Init() {
    // What waited belongs to the previous save.
    _upgradeItem = nullptr;
    // Not at once: the upgrade window hides the pet, which must first hear of the room to dress for it.
    EnvironmentStateController->ChangeEnviroment.Add(this, [this] {
        Timers::AtEndOfFrame({this, &ItemViewer::ViewWaitingItem});
    });
}

// Tries at once and subscribes to the closing of windows only if that fails. The room-change
// handler from Init stays in place as the other way out of the wait.
void ItemViewer::SetUpgradeItem(RoomItem item) {
    _upgradeItem = std::move(item);
    if (!ViewWaitingItem())
        UiController->OnBlockGradeWindowsZero.Add(this, &ItemViewer::OnBlockGradeWindowsZero);
}

// Returns true only if the item was presented. It must exist, belong to the room that the child is
// in, and have no blocking window over it; otherwise it stays in _upgradeItem.
bool ItemViewer::ViewWaitingItem() {
    if (!_upgradeItem || _upgradeItem->EnviromentType != EnvironmentStateController->CurrentState() ||
        UiController->IsUiBlockingGradeLevel())
        return false;
    ViewItem(_upgradeItem, true);
    return true;
}

// Runs once per subscription, since it removes itself first. Disposing _obs drops a view that an
// earlier run had scheduled, so that two do not follow each other.
void ItemViewer::OnBlockGradeWindowsZero() {
    UiController->OnBlockGradeWindowsZero.Remove(this, &ItemViewer::OnBlockGradeWindowsZero);
    _obs.Dispose();
    const auto view = [this] {
        // Asked again at the end of the frame, because another window may have opened since the
        // handler ran. If so, the item keeps waiting for a room change.
        if (!UiController->IsUiBlockingNewLevel())
            ViewItem(_upgradeItem, true);
    };
    _obs = Timers::AtEndOfFrame({this, view});
}

void ItemViewer::ViewItem(AnyItem item, bool showEffects) {
    if (showEffects) {
        PlaySound(Sound::SFX0100_UpgradeAction);
        // Cleared before the viewer changes the room, so that a room change does not find the same
        // item waiting and present it again. The parameter is a copy of the pointer, which keeps
        // the furniture alive.
        _upgradeItem = nullptr;
    }
    if (const auto furniture = As<RoomItem>(item))
        EnvironmentCustomizationItemViewer().ViewItem(furniture, showEffects);
    else if (const auto clothes = As<WardrobeItem>(item))
        CharacterCustomizationItemViewer().ViewItem(clothes);
}

// Decorations are searched first, so an id that is in both lists gives the decoration.
AnyItem ItemViewer::GetItem(std::string_view itemId) const {
    const auto& config = ConfigProviderProxy->ConfigProvider();
    for (const auto& decoration : config.UpgradableItemsConfig->CustomizationItems)
        if (decoration->Id == itemId)
            return RoomItem(decoration);
    if (const WardrobeItem clothes = config.CustomizationItemsConfig->GetItem(itemId))
        return clothes;
    Log::Error("There is no customization item with id {}", itemId);
    return {};
}

std::string ItemViewer::GetItemName(const AnyItem& item) const {
    if (const auto furniture = As<RoomItem>(item))
        return furniture->LocalizedDescription();
    const auto clothes = As<WardrobeItem>(item);
    return clothes ? clothes->LocalizedName() : "";
}

Platform::Picture ItemViewer::GetItemIcon(const AnyItem& item) const {
    const auto furniture = As<RoomItem>(item);
    const auto clothes = As<WardrobeItem>(item);
    // Covers the empty variant and null pointers of either kind, which the dereference below could
    // not take.
    if (!furniture && !clothes)
        return {};
    const Categories category = furniture ? IconCategory(*furniture) : IconCategory(*clothes);
    // Icons is indexed by the numeric value of the category, so its order must match that enum.
    return ConfigProviderProxy->ConfigProvider().CustomizationIconConfig->Icons.at(static_cast<size_t>(category));
}

}

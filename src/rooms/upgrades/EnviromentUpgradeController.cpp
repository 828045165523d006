/*
 * Furnishes rooms from the saved game and carries the upgrade window from browsing through payment
 * to placing. Opening a category sets the view, slot, item list and placed item; browsing then
 * moves an index, and nearly everything else acts on the item at that index. A purchase goes
 * through the store and comes back to BuyItem, which refreshes the window and, once the item is
 * owned, saves it as placed and plays the effect. Items that are merely previewed are replaced by
 * the placed one when the category is left. Init must run before the first change of room.
 */
#include "rooms/upgrades/EnviromentUpgradeController.h"

#include "core/EnvironmentStateController.h"
#include "core/Extension.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/hints/ParametrHintController.h"
#include "core/needs/TimeParamsController.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumItemBlocker.h"
#include "economy/chests/ChestController.h"
#include "economy/stores/BaseStoreController.h"
#include "economy/stores/LevelBlockHandler.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "presentation/pet/AgeController.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "presentation/wardrobe/ExperienceBonusView.h"
#include "rooms/upgrades/LocUpgradeView.h"
#include "rooms/upgrades/NewGradeEffectHandler.h"
#include "rooms/upgrades/UpgradeViews.h"
#include "ui/UiController.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/ToggleWithClick.h"

#include <algorithm>

namespace Tofkin::Upgrades {

using namespace UI::View;

void EnviromentUpgradeController::Init() {
    // The behaviors must exist before the subscription, because ChangeEnviroment uses them without
    // a check.
    _behaviors.emplace();
    EnvironmentStateController->ChangeEnviroment.Add(this, &EnviromentUpgradeController::ChangeEnviroment);
}

void EnviromentUpgradeController::ChangeEnviroment(EnviromentEnum state) {
    // The bath and the washbasin are close-ups of the bathroom. Places, items and builds are
    // looked up under the one room, so _room does not hold either close-up after this.
    _room = state == EnviromentEnum::Bath || state == EnviromentEnum::Wath ? EnviromentEnum::Bathroom : state;
    // PlacedItem throws rather than returning null, which is why its result can be dereferenced
    // here.
    for (const auto& slot : Scenes::FindComponents<EnviromentSlot>())
        _behaviors->GetBehavior(slot).FillSlot(*PlacedItem(_room, slot->Category()));

    // A full-screen window may come and go above the upgrade window. The other listeners must find the pet then; the
    // upgrade window hides it again as it reappears.
    if (_hiddenPet)
        _hiddenPet->GetNode().SetActive(true);
    // The loop above has just put the placed item into the slot, so an open window needs its
    // preview put back.
    if (IsWindowOpen())
        PutInSlot(_slot, CurrentItem());
}

auto EnviromentUpgradeController::PlacedItem(EnviromentEnum room, UpgardableItems::Categories category) const
    -> ItemPtr {
    const auto& config = *ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig;
    // A save may name an item that the game no longer has; the start item then takes its place.
    if (const auto* place = GameStateProvider->GameState().UpgradeParams.FindPlace(room, category))
        if (const ItemPtr item = place->EnvironmentItem ? config.Find(place->EnvironmentItem->Id) : nullptr)
            return item;
    // Reached when the save has no such place, when the place is empty, or when its item is no
    // longer configured. The first start item in the configured order is taken.
    for (const ItemPtr& item : config.ItemsOf(room, category))
        if (item->AvailableOnStart)
            return item;
    throw std::logic_error(fmt::format("{} has no start item for {}", EnumName(room), EnumName(category)));
}

auto EnviromentUpgradeController::RunningBuild(std::string_view id) const -> ItemPtr {
    const auto& builds = GameStateProvider->GameState().UpgradeParams.TimeUpgrades;
    const auto found = std::ranges::find(builds, id, &EnvironmentItem::Id);
    return found == builds.end() ? nullptr : *found;
}

auto EnviromentUpgradeController::GetLocTimeGrade() const -> ItemPtr {
    const auto& builds = GameStateProvider->GameState().UpgradeParams.TimeUpgrades;
    // Builds carry the room of their item, and _room is already reduced to the bathroom for the
    // close-ups, so a build there is found from them too.
    const auto found = std::ranges::find(builds, _room, &EnvironmentItem::EnviromentType);
    return found == builds.end() ? nullptr : *found;
}

UpgradeStateEnum EnviromentUpgradeController::GetUpgradeState(const EnvironmentItem& item) const {
    // Start items count as owned without being listed in the save. Ownership is tested before the
    // running builds, so an owned item is reported as Available even if a build record for it
    // remains.
    if (item.AvailableOnStart || GameStateProvider->GameState().UpgradeParams.AvailableItemsContains(item.Id))
        return UpgradeStateEnum::Available;
    return RunningBuild(item.Id) ? UpgradeStateEnum::InProgress : UpgradeStateEnum::NotAvailable;
}

ItemState EnviromentUpgradeController::CurrentState() const {
    return {GetUpgradeState(*CurrentItem()), _slot->ItemType()};
}

bool EnviromentUpgradeController::IsGrade() const {
    return _slot->ItemType() == typeid(UpgradeItem);
}

// The highest Order among the owned items of the open category, or 0 when none is owned. With
// orders 1 and 3 owned the result is 3, so a gap does not lower it.
int EnviromentUpgradeController::GradeLevel() const {
    int level = 0;
    for (const ItemPtr& item :
         GameStateProvider->GameState().UpgradeParams.GetAvailableItemsOfCategory(_slot->Category()))
        level = std::max(level, item->Order);
    return level;
}

bool EnviromentUpgradeController::IsWindowOpen() const {
    // _view is not reset when the window closes, so the reference alone does not prove that it is
    // open.
    return _view && !_view->GetComponent<Window>()->IsClosed();
}

// A room that is out of sight is filled when it comes back.
Ref<Node> EnviromentUpgradeController::PutInSlot(Ref<EnviromentSlot> slot, const ItemPtr& item) {
    return item && slot && slot->IsActiveAndEnabled() ? _behaviors->GetBehavior(slot).ChangeItem(*item) : nullptr;
}

ItemState EnviromentUpgradeController::InitAfterLocViewOpen(Ref<LocUpgradeView> view,
                                                            UpgardableItems::Categories category, const std::string& id,
                                                            bool showEffects, bool hideLocWindow) {
    // Must come first: _slot, _items, _index and _placed still describe the previous category
    // here, and its preview can be replaced only while they agree.
    SetRightState();
    const auto slots = Scenes::FindComponents<EnviromentSlot>();
    const auto slot = std::ranges::find(slots, category, [](const auto& candidate) { return candidate->Category(); });
    if (slot == slots.end())
        throw std::logic_error(fmt::format("{} has no slot for {}", EnumName(_room), EnumName(category)));
    _view = view;
    _slot = *slot;
    _items = ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig->ItemsOf(_room, category);
    _placed = PlacedItem(_room, category);

    // Each search runs only if the one before found nothing. An empty or unknown id thus falls
    // through to the item being built, and then to the placed one.
    auto first = std::ranges::find(_items, id, &EnvironmentItem::Id);
    if (first == _items.end())
        first = std::ranges::find_if(_items, [&](const ItemPtr& item) { return RunningBuild(item->Id) != nullptr; });
    if (first == _items.end())
        first = std::ranges::find(_items, _placed);
    const ItemState state = Browse(first - _items.begin());
    if (showEffects)
        ShowEffectsIfNeed(hideLocWindow);
    return state;
}

ItemState EnviromentUpgradeController::SelectNext() {
    const size_t next = _index + 1;
    // Suppose grades of orders 1 to 5 are listed in sequence and 2 is the highest owned. From
    // index 1 the next has order 3, which is within 2 + 1, so it is shown. From index 2 the next
    // has order 4, so browsing returns to index 0. Decorations skip the grade test and wrap at the
    // end of the list.
    return Browse(next < _items.size() && (!IsGrade() || _items[next]->Order <= GradeLevel() + 1) ? next : 0);
}

ItemState EnviromentUpgradeController::SelectPrevious() {
    // Steps back by one, or from index 0 to the end of the list. Only that wrap can land on a
    // grade that is out of reach, so the loop runs only then. With five grades and 2 the highest
    // owned, it starts at index 4 and passes orders 5 and 4, stopping at index 2 with order 3. The
    // test for previous > 0 keeps the unsigned index from running below zero.
    size_t previous = (_index > 0 ? _index : _items.size()) - 1;
    while (_index == 0 && previous > 0 && IsGrade() && _items[previous]->Order > GradeLevel() + 1)
        --previous;
    return Browse(previous);
}

ItemState EnviromentUpgradeController::Browse(size_t index) {
    // The index is set first because the preview, the window and the returned state all read
    // CurrentItem.
    _index = index;
    PutInSlot(_slot, CurrentItem());
    ShowCurrentItem();
    // Looking at an item is enough to take away its mark as new; it need not be bought.
    if (auto& upgrades = GameStateProvider->GameState().UpgradeParams; upgrades.NewItemContains(CurrentItem()->Id))
        upgrades.RemoveNewItem(CurrentItem()->Id);
    return CurrentState();
}

void EnviromentUpgradeController::ShowCurrentItem() {
    const EnvironmentItem& item = *CurrentItem();
    _view->ShowItem(item);
    _view->SetPlaced(CurrentItem() == _placed);
    // The block and bonus buttons may be left from the item shown before, so both are cleared
    // before the early return for items that are owned or being built.
    _view->DisableBlockButton();
    _view->DisableBonusButon();
    if (GetUpgradeState(item) != UpgradeStateEnum::NotAvailable)
        return;
    ShowLocks();
    if (item.ExperienceBuy != 0)
        _view->SetBonusButton(item.ExperienceBuy, {this, &EnviromentUpgradeController::ShowBonusWindow});
}

// The two locks are tested separately, so an item may have both. BuyUpgrade tests them in the same
// order and explains the level lock first.
void EnviromentUpgradeController::ShowLocks() {
    const LevelInfo levelInfo = Extension::ToLevelInfo(*CurrentItem());
    if (!LevelBlockHandler->LevelAvalible(levelInfo))
        _view->SetBlockLevelButtons(levelInfo.MaxLevel(), {this, &EnviromentUpgradeController::ShowLevelLock});
    if (AlbumItemBlocker->IsItemBlockedInAlbum(CurrentItem()->Id))
        _view->SetAlbomLevelButtons({this, &EnviromentUpgradeController::ShowAlbumLock});
}

void EnviromentUpgradeController::ShowAlbumLock() {
    AlbumItemBlocker->ShowAlbumBlockWindow(CurrentItem()->Id, {_view->GetComponent<Window>(), &Window::Hide});
}

void EnviromentUpgradeController::ShowLevelLock() {
    LevelBlockHandler->SetLevelBlockView(Extension::ToLevelInfo(*CurrentItem()),
                                         {this, &EnviromentUpgradeController::StartBuyFromLevelBlock});
}

void EnviromentUpgradeController::ShowBonusWindow() {
    const auto view = UiController->ShowWindow<ExperienceBonusView>(PrefabProviderProxy->PrefabProvider().ExpBonus,
                                                                    ShowParams::Popup());
    view->Show(static_cast<float>(CurrentItem()->ExperienceBuy), view->HaveKey);
}

void EnviromentUpgradeController::SaveItemOnScene() {
    const ItemPtr& item = CurrentItem();
    auto* place = GameStateProvider->GameState().UpgradeParams.FindPlace(item->EnviromentType, item->Category);
    if (!place)
        throw std::logic_error(fmt::format("The saved game has no place for {}", EnumName(item->Category)));
    // The save and _placed change together. If _placed kept the old item, SetRightState would put
    // that one back into the slot on leaving the category.
    place->EnvironmentItem = _placed = item;
    _view->SetPlaced(true);
}

void EnviromentUpgradeController::SetRightState() {
    // Before the first category is opened _placed is null, and testing it first keeps CurrentItem
    // from throwing on the empty list.
    if (_placed && CurrentItem() != _placed)
        PutInSlot(_slot, _placed);
}

// Locks come before prices. A grade then goes to the panel with its two prices, while a decoration
// is bought for soft currency at once.
void EnviromentUpgradeController::BuyUpgrade() {
    if (!LevelBlockHandler->LevelAvalible(Extension::ToLevelInfo(*CurrentItem())))
        ShowLevelLock();
    else if (AlbumItemBlocker->IsItemBlockedInAlbum(CurrentItem()->Id))
        ShowAlbumLock();
    else if (IsGrade())
        ShowBuyPanel();
    else
        StartBuyProcess(Currencies::Soft, false);
}

void EnviromentUpgradeController::ShowBuyPanel() {
    // Relies on BuyUpgrade having checked IsGrade. The cast to a reference throws std::bad_cast if
    // the item is of another class.
    const auto& item = dynamic_cast<const UpgradeItem&>(*CurrentItem());
    const auto panel = UiController->ShowWindow<BuyUpgradePanelView>(PrefabProviderProxy->PrefabProvider().ImprovePanel,
                                                                     ShowParams::Popup());
    panel->Icon->picture = item.Icon;
    panel->Description->text = item.LocalizedDescription();
    panel->Time->text = TimeUtils::TimeFormater::GetPerfectTimeString(item.Time);
    panel->Hard->text = std::to_string(item.FastPrice.Price);
    panel->Soft->text = std::to_string(item.LongPrice.Price);
    // The crystal price skips the check for a running build that the soft price makes below. Both
    // handlers buy whatever is current at the time of the click.
    panel->HardBuy->onClick.Add(this, [this] { StartBuyProcess(Currencies::Hard, false); });
    panel->SoftBuy->onClick.Add(this, [this] {
        // The house builds one thing at a time.
        if (const auto& builds = GameStateProvider->GameState().UpgradeParams.TimeUpgrades; !builds.empty())
            ShowRunningUpgrade(builds.front());
        else
            StartBuyProcess(Currencies::Soft, false);
    });
}

void EnviromentUpgradeController::ShowRunningUpgrade(const ItemPtr& running) {
    // The saved record may lack texts, so the picture and description come from the configuration
    // by id. If the item is no longer configured, both stay empty, but the countdown still runs on
    // the saved end time.
    const ItemPtr item = ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig->Find(running->Id);
    const auto view = UiController->ShowWindow<HaveGradeYetView>(PrefabProviderProxy->PrefabProvider().HaveGradeYet,
                                                                 ShowParams::Popup());
    view->Icon->picture = item ? item->Icon : Platform::Picture();
    view->Text->text = item ? item->LocalizedDescription() : "";
    StartCountdown(*view->TimerView, *running, {view, &HaveGradeYetView::Close});
}

void EnviromentUpgradeController::StartCountdown(TimerView& view, const EnvironmentItem& running,
                                                 Action endAction) const {
    // The end time is taken from the saved record and the full duration from the configuration. An
    // id that is unknown, or that does not belong to an UpgradeItem, gives a null pointer and a
    // duration of 0.
    const auto item = std::dynamic_pointer_cast<UpgradeItem>(
        ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig->Find(running.Id));
    view.Init(running.UpgradeEndTime, item ? item->Time : 0, endAction);
}

bool EnviromentUpgradeController::CanBePlaced(const EnvironmentItem& item) const {
    if (GameStateProvider->GameState().UpgradeParams.FindPlace(item.EnviromentType, item.Category))
        return true;
    Log::Error("{} is not sold: the saved game has no place for {} in the {}", item.Id, EnumName(item.Category),
               EnumName(item.EnviromentType));
    return false;
}

void EnviromentUpgradeController::StartBuyProcess(Currencies currencies, bool timeGrade) {
    // Checked before any payment, because SaveItemOnScene throws when the place is missing, and by
    // then the price would have been taken.
    if (!CanBePlaced(*CurrentItem()))
        return;
    // The item is captured now because the child may browse on before the other payment is
    // finished. BuyItem works on the current item, so it runs only if that is still the one paid
    // for. The buy panel is hidden in either case.
    const Action paidAnotherWay{this, [this, item = CurrentItem()] {
                                    if (const auto panel =
                                            Scenes::FindComponent<BuyUpgradePanelView>(Inactive::Include))
                                        panel->GetComponent<Window>()->Hide();
                                    if (item == CurrentItem())
                                        BuyItem(true);
                                }};
    const auto result = BaseStoreController->UpgradeStore().Buy(CurrentItem(), currencies, paidAnotherWay, timeGrade);
    // Without immediate success nothing changes here; a later payment arrives through
    // paidAnotherWay.
    if (result.Succed)
        BuyItem(result.HideCurrentWindow);
}

void EnviromentUpgradeController::StartBuyFromLevelBlock(const Store::Purchase& purchaseable) {
    // The lock stays on the screen when its price was paid through an offer of crystals.
    if (CurrentState().State != UpgradeStateEnum::NotAvailable)
        return BuyItem(true);
    if (!CanBePlaced(*CurrentItem()))
        return;
    const auto result = BaseStoreController->UpgradeStore().BuyFromLevel(CurrentItem(), purchaseable);
    if (result.Succed)
        BuyItem(result.HideCurrentWindow);
}

// The payment is already settled when this runs; it only brings the slot, the window and its
// listeners up to date. With the window closed there is nothing to refresh.
void EnviromentUpgradeController::BuyItem(bool hideCurrentWindow) {
    if (!IsWindowOpen())
        return;
    // Whatever took the payment may have closed by itself.
    const bool covered = UiController->CurrentWindow() != _view->GetComponent<Window>();
    // HideCurrentWindow closes whatever is on top, so without the covered test it could close the
    // upgrade window itself. Behaviors other than that of the upgrade slots ignore the call.
    _behaviors->GetBehavior(_slot).BuyFromSlot(hideCurrentWindow && covered);
    ShowCurrentItem();
    // Listeners hear of the new state before the effect starts. A grade that has just begun
    // building is reported as InProgress and then gets no effect, since it is not yet owned.
    UpdateViews.Raise(CurrentState());
    ShowEffectsIfNeed(false);
}

void EnviromentUpgradeController::ShowEffectsIfNeed(bool hideLocWindow) {
    if (CurrentState().State != UpgradeStateEnum::Available)
        return;
    _decorated = true;
    // Saved before the effect starts, so the choice does not depend on the effect being played to
    // its end.
    SaveItemOnScene();
    // The item one index earlier serves as the look before the upgrade; at index 0 there is none,
    // and PutInSlot returns null. This action reads the slot and index when it is called, whereas
    // showNextItem captures both slot and item, so the new item still goes to its own slot if
    // another category has been opened meanwhile.
    const auto showPrevItem = [this] { return PutInSlot(_slot, _index > 0 ? _items[_index - 1] : nullptr); };
    const auto showNextItem = [this, slot = _slot, item = CurrentItem()] { return PutInSlot(slot, item); };
    NewGradeEffectHandler->ShowEffect(*CurrentItem(), hideLocWindow, showPrevItem, showNextItem);
}

void EnviromentUpgradeController::HideStateObjects() {
    ChestController->DestroyChest();
    ParametrHintController->StopTimer();
    // _hiddenPet is written only when a pet is found, so a repeated call that finds none keeps the
    // one already hidden.
    if (const auto pet = Scenes::FindComponent<CharacterAnimationController>()) {
        _hiddenPet = pet;
        pet->GetNode().SetActive(false);
    }
}

void EnviromentUpgradeController::ShowStateObjects() {
    ChestController->ShowNextChestDellay();
    ParametrHintController->RestartTimer();
    // The reference is given up even if the pet stays hidden below, so ChangeEnviroment will not
    // switch it on afterwards.
    const auto pet = std::exchange(_hiddenPet, nullptr);
    const bool inBedroom = EnvironmentStateController->CurrentState() == EnviromentEnum::Bedroom;
    // A pet that is in bed is not shown outside the bedroom. This return leaves _decorated set, so
    // the reaction waits until a pet is next shown.
    if (!pet || (GameStateProvider->InBed() && !inBedroom))
        return;
    pet->GetNode().SetActive(true);
    pet->CheckBaseParametrs();
    AgeController->ApplyCurrentAge(EnvironmentStateController->CurrentState());
    // The flag is cleared even if the pet is asleep. Sleep takes precedence, and the reaction to
    // the new item is then dropped, not postponed.
    const bool decorated = std::exchange(_decorated, false);
    if (inBedroom && GameStateProvider->Sleeping())
        pet->Handler[ParametreSleep] = true;
    else if (decorated)
        pet->Handler["Decoration"] = true;
}

}

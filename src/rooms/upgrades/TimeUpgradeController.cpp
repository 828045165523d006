#include "rooms/upgrades/TimeUpgradeController.h"

#include "base/time/CurrentTimeProvider.h"
#include "base/time/RuntimeTimer.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SaveController.h"
#include "rooms/viewers/ItemViewer.h"

namespace Tofkin::TimeUtils {

void TimeUpgradeController::Init() {
    for (const Item& item : GameStateProvider->GameState().UpgradeParams.TimeUpgrades)
        MapToTimer(item);
}

void TimeUpgradeController::AddUpgrade(const Item& item) {
    ActivateGrade(item);
    GameStateProvider->GameState().UpgradeParams.TimeUpgrades.push_back(item);
    // The coins have been spent, so the build must not be lost.
    SaveController::SaveState();
}

void TimeUpgradeController::ActivateGrade(const Item& item) {
    const float seconds = dynamic_cast<const UpgradeItem&>(*item).Time;
    item->UpgradeEndTime = RuntimeTimer->CurrentTimeProvider->CurrentTimeUtc() + TimeSpan::FromSeconds(seconds);
    MapToTimer(item);
}

void TimeUpgradeController::RemoveGrade(const Item& item) {
    std::erase_if(GameStateProvider->GameState().UpgradeParams.TimeUpgrades,
                  [id = item->Id](const Item& running) { return running->Id == id; });
}

// The timer service outlives the scene, but the action ends with this controller.
void TimeUpgradeController::MapToTimer(const Item& item) {
    RuntimeTimer->Invoke({this, [this, item] { Unlock(item); }}, item->UpgradeEndTime);
}

void TimeUpgradeController::Unlock(const Item& built) {
    auto& upgrades = GameStateProvider->GameState().UpgradeParams;
    if (upgrades.AvailableItemsContains(built->Id))
        return;
    // A build from a save has no texts.
    const Item configured = ConfigProviderProxy->ConfigProvider().UpgradableItemsConfig->Find(built->Id);
    const Item item = configured ? configured : built;
    RemoveGrade(item);
    // The bonus goes first, so that the save which follows holds it.
    GameStateProvider->Experience().AddBonus(item->ExperienceBuy);
    upgrades.AddAvailableItem(item);
    if (configured)
        ItemViewer->SetUpgradeItem(item);
    Log::Info("[TimeUpgradeController]: разблокированн {}", item->Description);
}

}

/*
 * Makes the core's components and data records known to the platform by type, and names the
 * functions that shift stored times in the saved record. It all happens in one function that keeps
 * no state of its own.
 */
#include "core/CoreTypes.h"

#include "base/state/LocalPlayerPrefs.h"
#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/needs/TimeParamsController.h"
#include "core/start/PreloadPermission.h"
#include "core/start/VideoController.h"
#include "core/state/SaveController.h"
#include "economy/chests/ChestConfig.h"
#include "economy/purchases/ConfigPurchases.h"
#include "rooms/upgrades/UpgradeParams.h"

namespace Tofkin {

void RegisterCoreTypes() {
    Platform::RegisterTypes<ConfigProviderProxy, PrefabProviderProxy, SaveController, EnvironmentStateController,
                            TimeUtils::TimeParamsController, Character::Actions::ActionEventMono>();
    Platform::RegisterTypes<VideoController, PreloadPermissions::PreloadPermission,
                            PreloadPermissions::AndroidAlertMain>();

    using namespace ::Config::TofkinConfig::Chest;
    using namespace Config::Purchases;
    // A new kind of item or purchase that a save can name has to join these lists.
    Platform::RegisterTypes<EnvironmentItem, UpgradeItem, CustomizationItem>();
    Platform::RegisterTypes<CurrencyItem, EatableItem, StickerItem, StickerPackItem>();
    Platform::RegisterTypes<PurchaseConsumable, PurchaseNonConsumable, PurchaseHardMoney, PurchaseCustomizationItem,
                            PurchaseMinigamesSoftMultiplier>();

    // The parts of the saved record that hold moments of the game's clock.
    Qel::State::LocalPlayerPrefs::HoldsMoments(&PlayerPrefsSerializer::MoveDates);
    // A further part of the record that stores such moments needs its own line here, or it would
    // be left out when the others are moved.
    Qel::State::LocalPlayerPrefs::HoldsMoments(&TimeUtils::TimeParamsController::MoveTimeKey);
}

}

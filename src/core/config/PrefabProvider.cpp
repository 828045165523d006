/*
 * Binds the names in the prefab data to the templates that code opens, and keeps the node that
 * holds them alive across scenes. The proxy loads first and pulls in the shared PrefabProvider,
 * whose table then fills one Template for each key. Features read the templates through the proxy
 * and never change them, as the pointer is to const.
 */
#include "core/config/PrefabProvider.h"

namespace Tofkin {

// One line for each member, in the same order as the struct, which makes the two easy to compare.
// The string is the key in the data and the pointer is where the template goes. The compiler
// cannot tell when the two disagree: all members have the same type, so pairing "Map" with the
// member EditName would build and then open the wrong window.
void PrefabProvider::Describe(Fields<PrefabProvider>& fields) {
    // Unlike the records of ConfigProvider, these entries are not marked Required, so this table
    // does not insist that each one is named in the data. Code that comes to depend on a new
    // template should make sure that the data has its key.
    fields.Add("MainInterface", &PrefabProvider::MainInterface);
    fields.Add("DebugPanel", &PrefabProvider::DebugPanel);
    fields.Add("FastUsageButton", &PrefabProvider::FastUsageButton);
    fields.Add("GetLevelWindow", &PrefabProvider::GetLevelWindow);
    fields.Add("ParametrHint", &PrefabProvider::ParametrHint);
    fields.Add("BedroomUpgradeUi", &PrefabProvider::BedroomUpgradeUi);
    fields.Add("KitchenUpgradeUi", &PrefabProvider::KitchenUpgradeUi);
    fields.Add("BathroomUpgradeUi", &PrefabProvider::BathroomUpgradeUi);
    fields.Add("PlayRoomUpgradeUi", &PrefabProvider::PlayRoomUpgradeUi);
    fields.Add("ImprovePanel", &PrefabProvider::ImprovePanel);
    fields.Add("LevelBlock", &PrefabProvider::LevelBlock);
    fields.Add("BySoftForHard", &PrefabProvider::BySoftForHard);
    fields.Add("HardStore", &PrefabProvider::HardStore);
    fields.Add("SpecialOffer", &PrefabProvider::SpecialOffer);
    fields.Add("OpenChestWindow", &PrefabProvider::OpenChestWindow);
    fields.Add("OpenChestCurrencyWindow", &PrefabProvider::OpenChestCurrencyWindow);
    fields.Add("OpenChestTimeWindow", &PrefabProvider::OpenChestTimeWindow);
    fields.Add("KitchenTableWindow", &PrefabProvider::KitchenTableWindow);
    fields.Add("AlbumBlockPages", &PrefabProvider::AlbumBlockPages);
    fields.Add("AlbumBlockSlots", &PrefabProvider::AlbumBlockSlots);
    fields.Add("HaveGradeYet", &PrefabProvider::HaveGradeYet);
    fields.Add("Map", &PrefabProvider::Map);
    fields.Add("EditName", &PrefabProvider::EditName);
    fields.Add("CustomizationWindow", &PrefabProvider::CustomizationWindow);
    fields.Add("TurningSticker", &PrefabProvider::TurningSticker);
    fields.Add("ParentalWindow", &PrefabProvider::ParentalWindow);
    fields.Add("ExpBonus", &PrefabProvider::ExpBonus);
    fields.Add("ErrorWindow", &PrefabProvider::ErrorWindow);
    fields.Add("TimeReward", &PrefabProvider::TimeReward);
    fields.Add("PermissionWindow", &PrefabProvider::PermissionWindow);
    fields.Add("RotatingPack", &PrefabProvider::RotatingPack);
    fields.Add("RotatingSticker", &PrefabProvider::RotatingSticker);
    fields.Add("FullScreenAlbumImageWindow", &PrefabProvider::FullScreenAlbumImageWindow);
    fields.Add("AlbumView", &PrefabProvider::AlbumView);
    fields.Add("LastLevelView", &PrefabProvider::LastLevelView);
    fields.Add("FoodSquareWindow", &PrefabProvider::FoodSquareWindow);
    fields.Add("FoodMarketWindow", &PrefabProvider::FoodMarketWindow);
    fields.Add("SubstateBack", &PrefabProvider::SubstateBack);
    fields.Add("RunnerUi", &PrefabProvider::RunnerUi);
    fields.Add("MiniGameGameOver", &PrefabProvider::MiniGameGameOver);
    fields.Add("MiniGameResult", &PrefabProvider::MiniGameResult);
    fields.Add("Currency", &PrefabProvider::Currency);
    fields.Add("LockedPanel", &PrefabProvider::LockedPanel);
    fields.Add("StickerStoreView", &PrefabProvider::StickerStoreView);
    fields.Add("RestrictedByEnergy", &PrefabProvider::RestrictedByEnergy);
    fields.Add("RateAppWindow", &PrefabProvider::RateAppWindow);
    fields.Add("MarketWindow", &PrefabProvider::MarketWindow);
    fields.Add("MinigameMemory", &PrefabProvider::MinigameMemory);
    fields.Add("MinigameBirds", &PrefabProvider::MinigameBirds);
    fields.Add("MinigameLabyrinth", &PrefabProvider::MinigameLabyrinth);
    fields.Add("SoftMultiplierOffer", &PrefabProvider::SoftMultiplierOffer);
    fields.Add("StickerPackBoughtView", &PrefabProvider::StickerPackBoughtView);
    fields.Add("AnimatedSoftView", &PrefabProvider::AnimatedSoftView);
    fields.Add("ReplayKitButtonView", &PrefabProvider::ReplayKitButtonView);
    fields.Add("HardMoneyInappConfirmView", &PrefabProvider::HardMoneyInappConfirmView);
    fields.Add("HardMoneyItemScaled", &PrefabProvider::HardMoneyItemScaled);
    fields.Add("HardNotEnoughOffer", &PrefabProvider::HardNotEnoughOffer);
}

void PrefabProviderProxy::Describe(Fields<PrefabProviderProxy>& fields) {
    // The set as a whole is required, though its single entries are not: PrefabProvider()
    // dereferences this pointer without a null test, so every feature that opens a window depends
    // on it.
    fields.Add("_prefabProvider", &PrefabProviderProxy::_prefabProvider).Required();
}

// The same arrangement as in ConfigProviderProxy: the component asks for its own node to be kept,
// so whoever places it in a scene has nothing more to set up.
void PrefabProviderProxy::Start() {
    // Otherwise the templates would be lost with the first scene, and features in the next could
    // open nothing through this proxy.
    GetNode().KeepAcrossScenes();
}

}

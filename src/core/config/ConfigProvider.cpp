/*
 * Binds the keys of the configuration data to the members of ConfigProvider, and keeps the node
 * that holds the result alive from scene to scene. Loading starts at the proxy: its one field
 * pulls in the provider, and the provider's fields pull in the separate records. Features then ask
 * the proxy and get const references into that one shared set. The record headers are included
 * here so that the widely included header can do with bare declarations.
 */
#include "core/config/ConfigProvider.h"

#include "core/config/NotificationConfig.h"
#include "core/config/ParametrConfig.h"
#include "core/config/StartLogoConfig.h"
#include "core/levels/LevelsConfig.h"
#include "core/state/GameState.h"
#include "economy/album/AlbumConfig.h"
#include "economy/chests/ChestConfig.h"
#include "economy/money/Money.h"
#include "economy/purchases/ConfigPurchases.h"
#include "minigames/MinigamesConfig.h"
#include "minigames/birds/BirdsConfig.h"
#include "minigames/labyrinth/LabyrinthConfig.h"
#include "minigames/memory/MemoryConfig.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"
#include "rooms/EnviromentConfig.h"
#include "rooms/bathroom/BathroomConfig.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/tutorial/GameTutorialConfig.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

namespace Tofkin {

// Each quoted name is the key looked up in the data, so renaming a member leaves loading alone as
// long as the string stays. A new record needs a declaration and a member in the header, and here
// its include and a line in this table.
void ConfigProvider::Describe(Fields<ConfigProvider>& fields) {
    // Required on this and every later line, because the proxy's accessors dereference these
    // pointers without a null test. An entry without it could leave a null pointer that shows up
    // only when some feature first reads it.
    fields.Add("EnviromentConfig", &ConfigProvider::EnviromentConfig).Required();
    fields.Add("ParametrConfig", &ConfigProvider::ParametrConfig).Required();
    fields.Add("FastUsageConfig", &ConfigProvider::FastUsageConfig).Required();
    fields.Add("LevelsConfig", &ConfigProvider::LevelsConfig).Required();
    fields.Add("ParametrHintConfig", &ConfigProvider::ParametrHintConfig).Required();
    fields.Add("EatConfig", &ConfigProvider::EatConfig).Required();
    fields.Add("UpgradableItemsConfig", &ConfigProvider::UpgradableItemsConfig).Required();
    fields.Add("MemoryConfig", &ConfigProvider::MemoryConfig).Required();
    fields.Add("BirdsConfig", &ConfigProvider::BirdsConfig).Required();
    fields.Add("CurencyStockConfig", &ConfigProvider::CurencyStockConfig).Required();
    fields.Add("AnimationConfig", &ConfigProvider::AnimationConfig).Required();
    fields.Add("StateHintConfig", &ConfigProvider::StateHintConfig).Required();
    fields.Add("ChestConfig", &ConfigProvider::ChestConfig).Required();
    fields.Add("EatablesConfig", &ConfigProvider::EatablesConfig).Required();
    fields.Add("AlbumConfig", &ConfigProvider::AlbumConfig).Required();
    fields.Add("CustomizationItemsConfig", &ConfigProvider::CustomizationItemsConfig).Required();
    fields.Add("HardStoreConfig", &ConfigProvider::HardStoreConfig).Required();
    fields.Add("CustomizationIconConfig", &ConfigProvider::CustomizationIconConfig).Required();
    fields.Add("NotificationConfig", &ConfigProvider::NotificationConfig).Required();
    fields.Add("BathroomConfig", &ConfigProvider::BathroomConfig).Required();
    fields.Add("StartLogoConfig", &ConfigProvider::StartLogoConfig).Required();
    fields.Add("CoinsConfig", &ConfigProvider::CoinsConfig).Required();
    fields.Add("TimeChestConfig", &ConfigProvider::TimeChestConfig).Required();
    fields.Add("RateAppConfig", &ConfigProvider::RateAppConfig).Required();
    fields.Add("MinigamesConfig", &ConfigProvider::MinigamesConfig).Required();
    fields.Add("GameTutorialConfig", &ConfigProvider::GameTutorialConfig).Required();
    fields.Add("InteractiveBirdConfig", &ConfigProvider::InteractiveBirdConfig).Required();
    fields.Add("LabyrinthConfig", &ConfigProvider::LabyrinthConfig).Required();
    fields.Add("DayNightShaderConfig", &ConfigProvider::DayNightShaderConfig).Required();
    fields.Add("ConfigPurchases", &ConfigProvider::ConfigPurchases).Required();
    fields.Add("DefferredOfferConfig", &ConfigProvider::DefferredOfferConfig).Required();
}

void ConfigProviderProxy::Describe(Fields<ConfigProviderProxy>& fields) {
    // The proxy's single link to the data. All its accessors go through this pointer, so it has to
    // be filled before the first of them is called.
    fields.Add("_configProvider", &ConfigProviderProxy::_configProvider).Required();
}

// Defined here and not inline like its neighbours: it reaches inside EnviromentConfig, and the
// header knows that type only by name. The reference points into the shared record, so it holds as
// long as the configuration does.
const ::Config::TofkinConfig::PlayRoom& ConfigProviderProxy::PlayRoomConfig() const {
    return _configProvider->EnviromentConfig->PlayRoom;
}

void ConfigProviderProxy::Start() {
    // Without this the node would go away with the scene that made it, and the next scene would
    // have no proxy to ask.
    GetNode().KeepAcrossScenes();
}

}

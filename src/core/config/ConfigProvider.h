/*
 * Gathers the game's configuration records under one struct and gives features a component through
 * which to read them. ConfigProvider owns each record through a shared pointer to const, so many
 * readers can share it and none can change it through these members. ConfigProviderProxy holds the
 * provider and hands out references, with shortcuts for a few records. Pointers and references
 * work with types that are only declared, which lets this header avoid including any record. Code
 * that reads a record's fields must include that record's own header.
 */
#pragma once

#include "platform/Platform.h"

// Nearly everything includes this file, so it only declares the records: include the header of the one that you read.
// clang-format off
namespace Config::Minigames::Birds { struct BirdsConfig; }
namespace Config::Minigames::Labyrinth { struct LabyrinthConfig; }
namespace Config::TofkinConfig { struct PlayRoom; struct ParametrConfig; struct FastUsageConfig; struct EatConfig; struct EatablesConfig; }
namespace Config::TofkinConfig::Animation { struct AnimationConfig; }
namespace Config::TofkinConfig::Bathroom { struct BathroomConfig; }
namespace Config::TofkinConfig::Chest { struct ChestConfig; }
namespace Config::TofkinConfig::Coins { struct CoinsConfig; }
namespace Config::TofkinConfig::CurencyStock { struct CurencyStockConfig; }
namespace Config::TofkinConfig::DefferredOffer { struct DefferredOfferConfig; }
namespace Config::TofkinConfig::Enviroment { struct EnviromentConfig; }
namespace Config::TofkinConfig::GameTutorial { struct GameTutorialConfig; }
namespace Config::TofkinConfig::HardStore { struct HardStoreConfig; }
namespace Config::TofkinConfig::Hints { struct ParametrHintConfig; struct StateHintConfig; }
namespace Config::TofkinConfig::InteractiveBird { struct InteractiveBirdConfig; }
namespace Config::TofkinConfig::Notification { struct NotificationConfig; }
namespace Config::TofkinConfig::RateApp { struct RateAppConfig; }
namespace Config::TofkinConfig::StartLogo { struct StartLogoConfig; }
namespace Config::TofkinConfig::TimeReward { struct TimeChestConfig; }
namespace Config::TofkinConfig::Upgardes { struct UpgradableItemsConfig; }
namespace Tofkin::Config { struct LevelsConfig; }
namespace Tofkin::Config::Album { struct AlbumConfig; }
namespace Tofkin::Config::DayNight { struct DayNightShaderConfig; }
namespace Tofkin::Config::Memory { struct MemoryConfig; }
namespace Tofkin::Config::Minigames { struct MinigamesConfig; }
namespace Tofkin::Config::Purchases { struct ConfigPurchases; }
namespace Tofkin::Customization { struct CustomizationItemsConfig; }
namespace Tofkin::ItemViewers { struct CustomizationIconConfig; }
// clang-format on

namespace Tofkin {

// Every tunable number of the game. content/config/provider.yaml names the file of each record.
struct ConfigProvider {
    // Must list every member below, as a pointer that the table misses would stay null after
    // loading.
    static void Describe(Fields<ConfigProvider>& fields);

    // The leading :: matters. Inside Tofkin a plain Config means Tofkin::Config, so the records
    // that live in the global Config namespace need the full path from the root. Without it the
    // compiler would look for Tofkin::Config::TofkinConfig.
    std::shared_ptr<const ::Config::TofkinConfig::Enviroment::EnviromentConfig> EnviromentConfig;
    std::shared_ptr<const ::Config::TofkinConfig::ParametrConfig> ParametrConfig;
    std::shared_ptr<const ::Config::TofkinConfig::FastUsageConfig> FastUsageConfig;
    // No leading :: here, because this record is in Tofkin::Config. Moving a record between the
    // two namespaces means changing both its declaration above and its member type.
    std::shared_ptr<const Config::LevelsConfig> LevelsConfig;
    std::shared_ptr<const ::Config::TofkinConfig::Hints::ParametrHintConfig> ParametrHintConfig;
    std::shared_ptr<const ::Config::TofkinConfig::EatConfig> EatConfig;
    std::shared_ptr<const ::Config::TofkinConfig::Upgardes::UpgradableItemsConfig> UpgradableItemsConfig;
    std::shared_ptr<const Config::Memory::MemoryConfig> MemoryConfig;
    // Both roots have a Minigames namespace: this record is in ::Config::Minigames, while
    // MinigamesConfig further down is in Tofkin::Config::Minigames. Dropping or adding the ::
    // picks the wrong one and fails to compile.
    std::shared_ptr<const ::Config::Minigames::Birds::BirdsConfig> BirdsConfig;
    std::shared_ptr<const ::Config::TofkinConfig::CurencyStock::CurencyStockConfig> CurencyStockConfig;
    std::shared_ptr<const ::Config::TofkinConfig::Animation::AnimationConfig> AnimationConfig;
    std::shared_ptr<const ::Config::TofkinConfig::Hints::StateHintConfig> StateHintConfig;
    std::shared_ptr<const ::Config::TofkinConfig::Chest::ChestConfig> ChestConfig;
    std::shared_ptr<const ::Config::TofkinConfig::EatablesConfig> EatablesConfig;
    std::shared_ptr<const Config::Album::AlbumConfig> AlbumConfig;
    std::shared_ptr<const Customization::CustomizationItemsConfig> CustomizationItemsConfig;
    std::shared_ptr<const ::Config::TofkinConfig::HardStore::HardStoreConfig> HardStoreConfig;
    std::shared_ptr<const ItemViewers::CustomizationIconConfig> CustomizationIconConfig;
    std::shared_ptr<const ::Config::TofkinConfig::Notification::NotificationConfig> NotificationConfig;
    std::shared_ptr<const ::Config::TofkinConfig::Bathroom::BathroomConfig> BathroomConfig;
    std::shared_ptr<const ::Config::TofkinConfig::StartLogo::StartLogoConfig> StartLogoConfig;
    std::shared_ptr<const ::Config::TofkinConfig::Coins::CoinsConfig> CoinsConfig;
    std::shared_ptr<const ::Config::TofkinConfig::TimeReward::TimeChestConfig> TimeChestConfig;
    std::shared_ptr<const ::Config::TofkinConfig::RateApp::RateAppConfig> RateAppConfig;
    std::shared_ptr<const Config::Minigames::MinigamesConfig> MinigamesConfig;
    std::shared_ptr<const ::Config::TofkinConfig::GameTutorial::GameTutorialConfig> GameTutorialConfig;
    std::shared_ptr<const ::Config::TofkinConfig::InteractiveBird::InteractiveBirdConfig> InteractiveBirdConfig;
    std::shared_ptr<const ::Config::Minigames::Labyrinth::LabyrinthConfig> LabyrinthConfig;
    std::shared_ptr<const Config::DayNight::DayNightShaderConfig> DayNightShaderConfig;
    std::shared_ptr<const Config::Purchases::ConfigPurchases> ConfigPurchases;
    // A shared_ptr to a declared type can be a member, be copied and be destroyed without the full
    // type, since its deleter is fixed when the pointer is created. A unique_ptr with the default
    // deleter would need the full type wherever it is destroyed.
    std::shared_ptr<const ::Config::TofkinConfig::DefferredOffer::DefferredOfferConfig> DefferredOfferConfig;
};

// How features reach the configuration. It lives on the node "ConfigProvider", which outlasts every scene.
class ConfigProviderProxy : public Component {
public:
    static void Describe(Fields<ConfigProviderProxy>& fields);

    // Within this class the name ConfigProvider means this method, so the struct has to be written
    // Tofkin::ConfigProvider. The result is a reference, not a copy. It needs _configProvider to
    // be set, as nothing here tests for null.
    const Tofkin::ConfigProvider& ConfigProvider() const { return *_configProvider; }

    // The one shortcut to a part of a record instead of a whole one: it returns the PlayRoom
    // section of EnviromentConfig.
    const ::Config::TofkinConfig::PlayRoom& PlayRoomConfig() const;
    // Can stay inline although FastUsageConfig is only declared: turning a pointer into a
    // reference needs no knowledge of the type's fields. A shortcut that read a field would have
    // to move to the source file, as PlayRoomConfig did.
    const ::Config::TofkinConfig::FastUsageConfig& FastUsageConfig() const { return *_configProvider->FastUsageConfig; }
    const ::Config::TofkinConfig::Hints::ParametrHintConfig& ParametrHintConfig() const {
        return *_configProvider->ParametrHintConfig;
    }
    // Singular in the method, plural in the type and the field: both mean the same record.
    const Config::LevelsConfig& LevelConfig() const { return *_configProvider->LevelsConfig; }
    const Config::Album::AlbumConfig& AlbumConfig() const { return *_configProvider->AlbumConfig; }

private:
    // Private, since it is a hook of the component's life and not for features to call.
    void Start() override;

    // Filled through Describe, not by a constructor. It keeps the whole set of records alive, and
    // with it each reference the accessors have handed out.
    std::shared_ptr<const Tofkin::ConfigProvider> _configProvider;
};

}

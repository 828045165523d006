#pragma once

#include "core/Enums.h"
#include "core/services/StatSender.h"
#include "platform/data/Localization.h"
#include "platform/render/Picture.h"

namespace Config::TofkinConfig::UpgardableItems {

// The places for furniture.
NAMED_ENUM(Categories, Countertop_Kitchen, Window_Kitchen, Wallpapers_Kitchen, Tablecloth_Kitchen, Computer_Playroom,
           Album_Playroom, Window_Playroom, Floor_Playroom, Bathtub_Bathroom, Washbasin_Bathroom, Wallpapers_Bathroom,
           Floor_Bathroom, Bed_Bedroom, Lamp_Bedroom, Wallpapers_Bedroom, Bedding_Bedroom, Rug_PlayRoom);
NAMED_ENUM(ItemType, Upg, Cst);

}

namespace Config::TofkinConfig::Items {

struct CurrencyPrice {
    static void Describe(Fields<CurrencyPrice>& fields);

    Tofkin::Currencies Currency{};
    int Price = 0;
};

struct Item {
    static void Describe(Fields<Item>& fields);

    virtual ~Item() = default;

    std::string LocalizedDescription() const;

    std::string Id;
    // The item whose slot this one fills.
    std::string DerivedId;
    std::string Description;
    // The text key of its name.
    TextKey LocKey;
};

// A piece of a room. One read from a save has its class but no texts, prices or duration: match it to the
// configured item by Id.
struct EnvironmentItem : Item {
    static void Describe(Fields<EnvironmentItem>& fields);

    Tofkin::EnviromentEnum EnviromentType{};
    UpgardableItems::Categories Category{};
    // Among the items of its category.
    int Order = 0;
    // The level that unlocks it.
    int Level = 0;
    int AlbomSlots = 0;
    // The experience bonus that owning it brings, in percent.
    int ExperienceBuy = 0;
    int ExperienceUse = 0;
    bool AvailableOnStart = false;
    // When its timed upgrade ends.
    DateTime UpgradeEndTime;
    Tofkin::StatEvent StatEvent;
    Platform::Picture Icon;
};

// Furniture that is built over time, or at once for more.
struct UpgradeItem : EnvironmentItem {
    static void Describe(Fields<UpgradeItem>& fields);

    // Seconds of building.
    float Time = 0;
    // To build over time, to have at once, and to finish early.
    CurrencyPrice LongPrice;
    CurrencyPrice FastPrice;
    CurrencyPrice TimeFastPricre;
};

// A decoration.
struct CustomizationItem : EnvironmentItem {
    static void Describe(Fields<CustomizationItem>& fields);

    Items::CurrencyPrice CurrencyPrice;
};

}

namespace Config::TofkinConfig::Upgardes {

struct UpgradableItemsConfig {
    static void Describe(Fields<UpgradableItemsConfig>& fields);

    // Upgrades, then decorations.
    std::vector<std::shared_ptr<Items::EnvironmentItem>> EnviromentItems() const;
    // The choices for one place, by their Order.
    std::vector<std::shared_ptr<Items::EnvironmentItem>> ItemsOf(Tofkin::EnviromentEnum room,
                                                                 UpgardableItems::Categories category) const;
    // Null for an unknown id.
    std::shared_ptr<Items::EnvironmentItem> Find(std::string_view id) const;

    std::vector<std::shared_ptr<Items::UpgradeItem>> UpgradableItems;
    std::vector<std::shared_ptr<Items::CustomizationItem>> CustomizationItems;
};

}

namespace Tofkin {
namespace UpgardableItems = ::Config::TofkinConfig::UpgardableItems;
using ::Config::TofkinConfig::Items::CustomizationItem;
using ::Config::TofkinConfig::Items::EnvironmentItem;
using ::Config::TofkinConfig::Items::UpgradeItem;
}

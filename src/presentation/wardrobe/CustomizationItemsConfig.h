#pragma once

#include "economy/purchases/ConfigPurchases.h"
#include "platform/data/Localization.h"
#include "presentation/wardrobe/Categories.h"

namespace Tofkin::Customization {

NAMED_ENUM(CustomizationItemTypes, Free, Hard, Soft);

// Something that the pet can wear.
struct Item {
    static void Describe(Fields<Item>& fields);

    virtual ~Item() = default;

    std::string LocalizedName() const;
    Stat::StatEvent StatEvent() const { return {EventName}; }
    Stat::StatEvent StatEventOvercomeLevel() const { return {"Overcome_Level_" + EventName}; }
    std::string ToString() const { return fmt::format("Name = {}, Id = {}", Name, Id); }

    // Also names its template and its skin.
    std::string Id;
    std::string Name;
    TextKey LocalizationKey;
    std::string EventName;
    CustomizationItemTypes Type = CustomizationItemTypes::Free;
    float Price = 0;
    // Experience bonuses, in percent.
    float BonusBought = 0;
    float BonusWorn = 0;
    int LevelUnblock = 0;
    bool HideLeftEar = false;
    bool HideRightEar = false;
    // Its picture in the wardrobe, and among the album's rewards.
    Platform::Picture Icon;
    // The face that goes with a skin or a costume.
    Platform::Picture FaceAtlasTexture;
};

struct SingleItem : Item {
    static void Describe(Fields<SingleItem>& fields);

    Categories Category{};
};

struct MultipleItemSlot {
    static void Describe(Fields<MultipleItemSlot>& fields);

    // A single item may replace the costume's piece.
    bool Changeable = false;
    // The costume's piece; empty for none.
    std::string Id;
};

// A costume.
struct MultipleItem : Item {
    static void Describe(Fields<MultipleItem>& fields);

    static constexpr std::array SlotOrder{Categories::Body, Categories::Face, Categories::Hat, Categories::Skin};

    const MultipleItemSlot& GetSlot(Categories category) const;

    std::vector<MultipleItemSlot> Slots = std::vector<MultipleItemSlot>(SlotOrder.size());
};

// The wardrobe's catalogue. The lookups give null for an unknown id.
struct CustomizationItemsConfig {
    static void Describe(Fields<CustomizationItemsConfig>& fields);

    // Single items, then costumes.
    std::vector<std::shared_ptr<const Item>> Items() const;
    std::shared_ptr<const Item> GetItem(std::string_view id) const;
    std::shared_ptr<const SingleItem> GetSingleItem(std::string_view id) const;
    std::shared_ptr<const MultipleItem> GetMultipleItem(std::string_view id) const;

    // The wardrobe pack.
    Config::Purchases::PurchaseSettingsCustomizationItem PurchaseSettings;
    std::vector<std::shared_ptr<const SingleItem>> SingleItems;
    std::vector<std::shared_ptr<const MultipleItem>> MultipleItems;
};

}

namespace Tofkin::ItemViewers {

NAMED_ENUM(Categories, Wallpaper, Floor, Tablecloth, Linen, Window, Hat, Face, Body, Costume, Skin);

struct CustomizationIconConfig {
    static void Describe(Fields<CustomizationIconConfig>& fields);

    // Indexed by Categories.
    std::vector<Platform::Picture> Icons;
};

}

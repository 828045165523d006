#pragma once

#include "core/Enums.h"
#include "core/services/StatSender.h"
#include "economy/rewards/Reward.h"
#include "platform/render/Picture.h"
#include "presentation/sound/Sound.h"

namespace Tofkin::Eat {

class IEatable : public IPurchaseable {
public:
    virtual const Platform::Picture& Sprite() const = 0;
};

// A kind of food or potion. A portion read from a save has only Id, Potion, TutorItem and StatEvent: take all else
// from the configured entry, EatablesConfig::Find(Id).
class Eatable : public IEatable, public Rewards::IReward {
public:
    static void Describe(Fields<Eatable>& fields);

    const Platform::Picture& Sprite() const override { return _productSprite; }
    int Price() const override { return std::abs(_price); }
    void SetPrice(int price) { _price = price; }
    Currencies Currency() const override { return ItemCurrency; }
    const Rewards::Reward* GetRewardType() const override { return Reward.get(); }

    std::string Id;
    // For the authors.
    std::string Name;
    // Whether the market stands it on a plate.
    bool IsPlateSpriteEnabled = true;
    std::shared_ptr<const Rewards::Reward> Reward;
    // Not food, but the way to the market from an empty table.
    bool IsStoreButton = false;
    Currencies ItemCurrency = Currencies::Hard;
    PotionEnum Potion = PotionEnum::None;
    // Meant for the tutorial; never a prize.
    bool TutorItem = false;
    Stat::StatEvent StatEvent;

private:
    int _price = 0;
    Platform::Picture _productSprite;
};

}

namespace Assets::Scripts::Eat {

// The looks of a food store, without its products.
struct FoodStoreItemSettings {
    static void Describe(Fields<FoodStoreItemSettings>& fields);

    bool operator==(const FoodStoreItemSettings&) const = default;

    std::string Name;
    Platform::Picture StoreSprite;
    Platform::Picture StoreDecorSprite;
    Platform::Picture StoreLockSprite;
    int UnlockLevel = 0;
    Tofkin::Sound Sound = Tofkin::Sound::None;
};

}

namespace Tofkin::Eat {

// One store of the food market.
struct FoodStoreSettings {
    static void Describe(Fields<FoodStoreSettings>& fields);

    std::string LocalizedName() const;
    // Takes the looks and keeps the products.
    void ConfigureStore(const Assets::Scripts::Eat::FoodStoreItemSettings& storeSettings);
    void AddProduct(std::shared_ptr<Eatable> product);

    // Its position in the market, from 1.
    int Id = 0;
    // A text key.
    std::string Name;
    Platform::Picture StoreSprite;
    Platform::Picture StoreDecorSprite;
    Platform::Picture LockSprite;
    int UnlockLevel = 0;
    std::vector<std::shared_ptr<Eatable>> StoreProducts;
    // Played when the store comes into view.
    Tofkin::Sound Sound = Tofkin::Sound::None;
};

}

namespace Tofkin {
using Eat::Eatable;
using Eat::FoodStoreSettings;
using Eat::IEatable;
}

namespace Config::TofkinConfig {

// Every food and potion.
struct EatablesConfig {
    static void Describe(Fields<EatablesConfig>& fields);

    // Null for an unknown id.
    std::shared_ptr<Tofkin::Eatable> Find(std::string_view id) const;
    // Throws for an unknown id.
    std::shared_ptr<Tofkin::Eatable> Get(std::string_view id) const;

    std::vector<std::shared_ptr<Tofkin::Eatable>> Eatables;
};

// The stores of the food market, in order.
struct EatConfig {
    static void Describe(Fields<EatConfig>& fields);

    void AddStore(const Assets::Scripts::Eat::FoodStoreItemSettings& settings);

    std::vector<Tofkin::FoodStoreSettings> FoodStores;
};

struct FoodStoresConfig {
    static void Describe(Fields<FoodStoresConfig>& fields);

    std::vector<Assets::Scripts::Eat::FoodStoreItemSettings> FoodStoreItemSettings;
};

}

// Whether two configuration records describe the same thing.
namespace Assets::Scripts::Extension {

// Rewards, TutorItem and StatEvent are not compared.
bool IsMatching(const Tofkin::Eatable& target, const Tofkin::Eatable& comparer);
inline bool IsMatching(const Eat::FoodStoreItemSettings& target, const Eat::FoodStoreItemSettings& comparer) {
    return target == comparer;
}

}

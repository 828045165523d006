/*
 * Ties the food, store and market records to the names under which their fields are read and
 * written, and answers lookups over them. Portions in a save carry few fields, so a caller takes a
 * portion's Id to EatablesConfig::Find or Get for the shared configured entry. A store is put
 * together from two sides: ConfigureStore copies its looks from a FoodStoreItemSettings record,
 * and AddProduct fills its shelf.
 */
#include "rooms/kitchen/Eatable.h"

#include "core/config/Checks.h"
#include "platform/data/Localization.h"

#include <algorithm>

using Tofkin::Require;

namespace Tofkin::Eat {

void Eatable::Describe(Fields<Eatable>& fields) {
    // The key that leads from a saved portion back to its configured entry, which is why it is
    // required while the fields marked NotSaved can be left out of a save.
    fields.Add("_id", &Eatable::Id).SavedAs("Id").Required();
    fields.Add("_name", &Eatable::Name).NotSaved();
    fields.Add("_isPlateSpriteEnabled", &Eatable::IsPlateSpriteEnabled).NotSaved();
    fields.Add("Reward", &Eatable::Reward).NotSaved();
    fields.Add("IsStoreButton", &Eatable::IsStoreButton).NotSaved();
    fields.Add("ItemCurrency", &Eatable::ItemCurrency).NotSaved();
    fields.Add("Potion", &Eatable::Potion);
    fields.Add("TutorItem", &Eatable::TutorItem);
    fields.Add("StatEvent", &Eatable::StatEvent);
    // The sign is dropped on reading: Price() returns the absolute value, so a stored -50 sells
    // for 50.
    fields.Add("_price", &Eatable::_price).NotSaved();
    fields.Add("_productSprite", &Eatable::_productSprite).NotSaved();
}

}

namespace Assets::Scripts::Eat {

void FoodStoreItemSettings::Describe(Fields<FoodStoreItemSettings>& fields) {
    fields.Add("_name", &FoodStoreItemSettings::Name);
    fields.Add("_storeSprite", &FoodStoreItemSettings::StoreSprite);
    fields.Add("_storeDecorSprite", &FoodStoreItemSettings::StoreDecorSprite);
    fields.Add("_storeLockSprite", &FoodStoreItemSettings::StoreLockSprite);
    fields.Add("_unlockLevel", &FoodStoreItemSettings::UnlockLevel);
    fields.Add("_sound", &FoodStoreItemSettings::Sound);
}

}

namespace Tofkin::Eat {

void FoodStoreSettings::Describe(Fields<FoodStoreSettings>& fields) {
    fields.Add("Id", &FoodStoreSettings::Id);
    fields.Add("_name", &FoodStoreSettings::Name);
    fields.Add("_storeSprite", &FoodStoreSettings::StoreSprite);
    fields.Add("_storeDecorSprite", &FoodStoreSettings::StoreDecorSprite);
    fields.Add("_lockSprite", &FoodStoreSettings::LockSprite);
    fields.Add("_unlockLevel", &FoodStoreSettings::UnlockLevel);
    fields.Add("_productsList", &FoodStoreSettings::StoreProducts);
    fields.Add("_sound", &FoodStoreSettings::Sound);
}

std::string FoodStoreSettings::LocalizedName() const {
    return Localization::Get(Name);
}

// Id and StoreProducts stay as they were, since the settings carry neither. The lock picture
// changes its name on the way, from StoreLockSprite to LockSprite.
void FoodStoreSettings::ConfigureStore(const Assets::Scripts::Eat::FoodStoreItemSettings& storeSettings) {
    Name = storeSettings.Name;
    StoreSprite = storeSettings.StoreSprite;
    StoreDecorSprite = storeSettings.StoreDecorSprite;
    LockSprite = storeSettings.StoreLockSprite;
    UnlockLevel = storeSettings.UnlockLevel;
    Sound = storeSettings.Sound;
}

void FoodStoreSettings::AddProduct(std::shared_ptr<Eatable> product) {
    // A null product is dropped without notice. Duplicates are not looked for, so adding a product
    // twice lists it twice.
    if (product)
        StoreProducts.push_back(std::move(product));
}

}

namespace Config::TofkinConfig {

void EatablesConfig::Describe(Fields<EatablesConfig>& fields) {
    fields.Add("Eatables", &EatablesConfig::Eatables);
}

// A linear search in which the first of two equal ids wins. It reads Id through each pointer it
// passes, so Eatables must hold no null. The result is the list's own entry, not a copy: a change
// made through it is seen by everyone who holds it.
std::shared_ptr<Tofkin::Eatable> EatablesConfig::Find(std::string_view id) const {
    const auto found = std::ranges::find(Eatables, id, &Tofkin::Eatable::Id);
    return found == Eatables.end() ? nullptr : *found;
}

std::shared_ptr<Tofkin::Eatable> EatablesConfig::Get(std::string_view id) const {
    auto food = Find(id);
    if (!food)
        throw std::out_of_range(fmt::format("No food is configured with the id '{}'", id));
    return food;
}

void EatConfig::Describe(Fields<EatConfig>& fields) {
    fields.Add("_foodStores", &EatConfig::FoodStores);
    // Ids must run 1, 2, 3 with the list. Stores with the Ids 1 and 3 fail at i = 1, with the
    // message that store number 2 must have the 'Id' 2.
    fields.Check([](const EatConfig& config) {
        for (int i = 0; i < std::ssize(config.FoodStores); ++i)
            Require(config.FoodStores[i].Id == i + 1, fmt::format("store number {0} must have the 'Id' {0}", i + 1));
    });
}

void EatConfig::AddStore(const Assets::Scripts::Eat::FoodStoreItemSettings& settings) {
    FoodStores.emplace_back().ConfigureStore(settings);
}

void FoodStoresConfig::Describe(Fields<FoodStoresConfig>& fields) {
    fields.Add("FoodStoreItemSettings", &FoodStoresConfig::FoodStoreItemSettings);
}

}

namespace Assets::Scripts::Extension {

// Prices are compared through Price(), so -50 and 50 count as equal.
bool IsMatching(const Tofkin::Eatable& target, const Tofkin::Eatable& comparer) {
    return target.IsPlateSpriteEnabled == comparer.IsPlateSpriteEnabled && target.Sprite() == comparer.Sprite() &&
           target.Price() == comparer.Price() && target.Name == comparer.Name && target.Id == comparer.Id &&
           target.Potion == comparer.Potion && target.ItemCurrency == comparer.ItemCurrency &&
           target.IsStoreButton == comparer.IsStoreButton;
}

}

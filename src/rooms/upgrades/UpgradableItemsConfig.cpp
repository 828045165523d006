/*
 * Describes the fields of the configured items and answers lookups over them. The same
 * descriptions serve config and save, with NotSaved and NotAuthored marking fields that belong to
 * one side only. ItemsOf and Find both start from EnviromentItems, which builds a new list on each
 * call while the items in it stay shared.
 */
#include "rooms/upgrades/UpgradableItemsConfig.h"

#include "platform/data/Localization.h"

#include <algorithm>

namespace Config::TofkinConfig::Items {

void CurrencyPrice::Describe(Fields<CurrencyPrice>& fields) {
    fields.Add("Currency", &CurrencyPrice::Currency);
    fields.Add("Price", &CurrencyPrice::Price);
}

void Item::Describe(Fields<Item>& fields) {
    // Required because Id is what links a saved item to its configured one.
    fields.Add("Id", &Item::Id).Required();
    fields.Add("DerivedId", &Item::DerivedId);
    fields.Add("Description", &Item::Description).NotSaved();
    fields.Add("LocKey", &Item::LocKey).NotSaved();
    fields.Computed("LocalizedDescription", &Item::LocalizedDescription);
}

std::string Item::LocalizedDescription() const {
    return Localization::Get(LocKey);
}

void EnvironmentItem::Describe(Fields<EnvironmentItem>& fields) {
    fields.Base<Item>();
    fields.Add("EnviromentType", &EnvironmentItem::EnviromentType);
    fields.Add("Category", &EnvironmentItem::Category);
    fields.Add("Order", &EnvironmentItem::Order);
    fields.Add("Level", &EnvironmentItem::Level);
    fields.Add("AlbomSlots", &EnvironmentItem::AlbomSlots);
    fields.Add("ExperienceBuy", &EnvironmentItem::ExperienceBuy);
    fields.Add("ExperienceUse", &EnvironmentItem::ExperienceUse);
    fields.Add("AvailableOnStart", &EnvironmentItem::AvailableOnStart);
    // The opposite of the NotSaved fields: it is set when a build starts, so it lives in the save
    // and not in the config.
    fields.Add("UpgradeEndTime", &EnvironmentItem::UpgradeEndTime).NotAuthored();
    fields.Add("StatEvent", &EnvironmentItem::StatEvent);
    fields.Add("Icon", &EnvironmentItem::Icon).NotSaved();
}

void UpgradeItem::Describe(Fields<UpgradeItem>& fields) {
    fields.Base<EnvironmentItem>();
    // Duration and prices come from the config alone, so an upgrade read from a save has zeros
    // here.
    fields.Add("Time", &UpgradeItem::Time).NotSaved();
    fields.Add("LongPrice", &UpgradeItem::LongPrice).NotSaved();
    fields.Add("FastPrice", &UpgradeItem::FastPrice).NotSaved();
    fields.Add("TimeFastPricre", &UpgradeItem::TimeFastPricre).NotSaved();
}

void CustomizationItem::Describe(Fields<CustomizationItem>& fields) {
    fields.Base<EnvironmentItem>();
    fields.Add("CurrencyPrice", &CustomizationItem::CurrencyPrice).NotSaved();
}

}

namespace Config::TofkinConfig::Upgardes {

void UpgradableItemsConfig::Describe(Fields<UpgradableItemsConfig>& fields) {
    fields.Add("UpgradableItems", &UpgradableItemsConfig::UpgradableItems);
    fields.Add("CustomizationItems", &UpgradableItemsConfig::CustomizationItems);
}

std::vector<std::shared_ptr<Items::EnvironmentItem>> UpgradableItemsConfig::EnviromentItems() const {
    // Copies pointers, not items, so writing to an item from this list changes the configured one.
    std::vector<std::shared_ptr<Items::EnvironmentItem>> items(UpgradableItems.begin(), UpgradableItems.end());
    items.insert(items.end(), CustomizationItems.begin(), CustomizationItems.end());
    return items;
}

std::vector<std::shared_ptr<Items::EnvironmentItem>>
UpgradableItemsConfig::ItemsOf(Tofkin::EnviromentEnum room, UpgardableItems::Categories category) const {
    auto items = EnviromentItems();
    std::erase_if(items, [&](const auto& item) { return item->EnviromentType != room || item->Category != category; });
    // Stable, so items of equal Order stay as listed, upgrades before decorations. Upgrades with
    // Order 2 and 1 and a decoration with Order 1 come out as upgrade 1, decoration 1, upgrade 2.
    std::ranges::stable_sort(items, {}, &Items::EnvironmentItem::Order);
    return items;
}

std::shared_ptr<Items::EnvironmentItem> UpgradableItemsConfig::Find(std::string_view id) const {
    const auto items = EnviromentItems();
    // The first match wins, so if an upgrade and a decoration shared an id, the upgrade would be
    // returned.
    const auto found = std::ranges::find(items, id, &Items::Item::Id);
    return found == items.end() ? nullptr : *found;
}

}

#include "rooms/upgrades/UpgradableItemsConfig.h"

#include "platform/data/Localization.h"

namespace Config::TofkinConfig::Items {

void CurrencyPrice::Describe(Fields<CurrencyPrice>& fields) {
    fields.Add("Currency", &CurrencyPrice::Currency);
    fields.Add("Price", &CurrencyPrice::Price);
}

void Item::Describe(Fields<Item>& fields) {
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
    fields.Add("UpgradeEndTime", &EnvironmentItem::UpgradeEndTime).NotAuthored();
    fields.Add("StatEvent", &EnvironmentItem::StatEvent);
}

void UpgradeItem::Describe(Fields<UpgradeItem>& fields) {
    fields.Base<EnvironmentItem>();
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
    std::vector<std::shared_ptr<Items::EnvironmentItem>> items(UpgradableItems.begin(), UpgradableItems.end());
    items.insert(items.end(), CustomizationItems.begin(), CustomizationItems.end());
    return items;
}

}

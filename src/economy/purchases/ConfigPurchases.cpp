/*
 * Maps the members of the purchase and offer records to named fields, for configs and for the
 * saved state of a running offer. A product stands on its own as a Purchase; the settings pair it
 * with its looks, the store lists those pairs, and a deferred offer points to two products. The
 * names in quotes are separate from the members, so renaming a member alone leaves the field's
 * name as it was. Beyond the required Id, the one rule on values is the check on ShowTime.
 */
#include "economy/purchases/ConfigPurchases.h"

namespace Tofkin::Config::Purchases::ViewSettings {

void PurchaseViewSettingsStandard::Describe(Fields<PurchaseViewSettingsStandard>& fields) {
    fields.Add("OfferPrefab", &PurchaseViewSettingsStandard::OfferPrefab);
}

void PurchaseViewSettingsHardMoney::Describe(Fields<PurchaseViewSettingsHardMoney>& fields) {
    fields.Add("SpriteFront", &PurchaseViewSettingsHardMoney::SpriteFront);
    fields.Add("SpriteSmall", &PurchaseViewSettingsHardMoney::SpriteSmall);
    fields.Add("SpriteTint", &PurchaseViewSettingsHardMoney::SpriteTint);
    fields.Add("ColorTint", &PurchaseViewSettingsHardMoney::ColorTint);
    fields.Add("ColorBack", &PurchaseViewSettingsHardMoney::ColorBack);
    fields.Add("Fx", &PurchaseViewSettingsHardMoney::Fx);
}

void DefferredViewSettings::Describe(Fields<DefferredViewSettings>& fields) {
    fields.Add("DefferredOfferPrefab", &DefferredViewSettings::DefferredOfferPrefab);
}

}

namespace Tofkin::Config::Purchases {

void BuyBonus::Describe(Fields<BuyBonus>& fields) {
    // Off by default, and with no money, so a product that sets no Bonus carries an inactive one.
    fields.Add("IsActive", &BuyBonus::IsActive);
    fields.Add("Currency", &BuyBonus::Currency);
    fields.Add("Money", &BuyBonus::Money);
}

void Purchase::Describe(Fields<Purchase>& fields) {
    fields.Add("Id", &Purchase::Id).Required();
    fields.Add("EventName", &Purchase::EventName);
    fields.Add("Bonus", &Purchase::Bonus);
}

void PurchaseHardMoney::Describe(Fields<PurchaseHardMoney>& fields) {
    // PurchaseConsumable adds no members, so what this brings in is Id, EventName and Bonus from
    // Purchase.
    fields.Base<PurchaseConsumable>();
    fields.Add("Money", &PurchaseHardMoney::Money);
    // With the default of 2, a Money of 100 comes to 200 on the first purchase.
    fields.Add("FirstPurchaseMultiplier", &PurchaseHardMoney::FirstPurchaseMultiplier);
}

void PurchaseCustomizationItem::Describe(Fields<PurchaseCustomizationItem>& fields) {
    fields.Base<PurchaseNonConsumable>();
    fields.Add("ItemIds", &PurchaseCustomizationItem::ItemIds);
    fields.Add("MoneyHard", &PurchaseCustomizationItem::MoneyHard);
    fields.Add("MoneySoft", &PurchaseCustomizationItem::MoneySoft);
    fields.Add("StickerPackCount", &PurchaseCustomizationItem::StickerPackCount);
}

void PurchaseMinigamesSoftMultiplier::Describe(Fields<PurchaseMinigamesSoftMultiplier>& fields) {
    fields.Base<PurchaseNonConsumable>();
    // A whole number here, while StoreOffer has a float of the same name: 1.5 fits only there.
    fields.Add("SoftMultiplier", &PurchaseMinigamesSoftMultiplier::SoftMultiplier);
}

void ConfigPurchases::Describe(Fields<ConfigPurchases>& fields) {
    // The list points to the base type, so consumables and non-consumables can stand in it
    // together.
    fields.Add("Purchases", &ConfigPurchases::Purchases);
}

}

namespace Config::TofkinConfig::HardStore {

void HardStoreConfig::Describe(Fields<HardStoreConfig>& fields) {
    // Both lists have the same type, so a pack can move between them unchanged.
    fields.Add("PurchaseSettings", &HardStoreConfig::PurchaseSettings);
    fields.Add("SituationInvisibleInStore", &HardStoreConfig::SituationInvisibleInStore);
}

void OfferBonus::Describe(Fields<OfferBonus>& fields) {
    fields.Add("Currencies", &OfferBonus::Currencies);
    fields.Add("CurrencyValue", &OfferBonus::CurrencyValue);
}

void StoreOffer::Describe(Fields<StoreOffer>& fields) {
    fields.Add("OfferId", &StoreOffer::OfferId);
    fields.Add("SpecialOfferId", &StoreOffer::SpecialOfferId);
    fields.Add("SpecialOfferText", &StoreOffer::SpecialOfferText);
    fields.Add("NonConsumableText", &StoreOffer::NonConsumableText);
    fields.Add("SpecialOffer", &StoreOffer::SpecialOffer);
    fields.Add("EffectId", &StoreOffer::EffectId);
    fields.Add("SpecialOfferEffectId", &StoreOffer::SpecialOfferEffectId);
    fields.Add("BacksId", &StoreOffer::BacksId);
    fields.Add("HardCount", &StoreOffer::HardCount);
    fields.Add("SpecialHardCount", &StoreOffer::SpecialHardCount);
    fields.Add("Sprite", &StoreOffer::Sprite);
    fields.Add("SmallSprite", &StoreOffer::SmallSprite);
    fields.Add("SpecialOfferSprite", &StoreOffer::SpecialOfferSprite);
    fields.Add("SoftMultiplier", &StoreOffer::SoftMultiplier);
    fields.Add("Discount", &StoreOffer::Discount);
    fields.Add("StatEvent", &StoreOffer::StatEvent);
    fields.Add("SpecialStatEvent", &StoreOffer::SpecialStatEvent);
    // This is a bool; the currency and its amount are in Bonus, whose type has the same name as
    // this member.
    fields.Add("OfferBonus", &StoreOffer::OfferBonus);
    fields.Add("Bonus", &StoreOffer::Bonus);
    fields.Add("FirstBuyBonus", &StoreOffer::FirstBuyBonus);
    // Defaults to 2 with FirstBuyBonus set to true, so leaving both out does not turn the bonus
    // off.
    fields.Add("FirsBuyMultiplier", &StoreOffer::FirsBuyMultiplier);
}

}

namespace Config::TofkinConfig::DefferredOffer {

void DefferredSettings::Describe(Fields<DefferredSettings>& fields) {
    // InitAfter is the product whose purchase starts the wait, and Purchase the one on offer. A
    // DelayTime of 3600 and a ShowTime of 600 bring the offer an hour later, for ten minutes.
    fields.Add("InitAfter", &DefferredSettings::InitAfter);
    fields.Add("Purchase", &DefferredSettings::Purchase);
    fields.Add("DelayTime", &DefferredSettings::DelayTime);
    fields.Add("ShowTime", &DefferredSettings::ShowTime);
    fields.Add("InitedTime", &DefferredSettings::InitedTime);
}

void DefferredOfferConfig::Describe(Fields<DefferredOfferConfig>& fields) {
    fields.Add("ABdelay", &DefferredOfferConfig::ABdelay);
    fields.Add("DefferredSettings", &DefferredOfferConfig::DefferredSettings);
    // The window of an offer counts its ShowTime down, and closes when it is over.
    fields.Check([](const DefferredOfferConfig& config) {
        // Empty rows are passed over. ShowTime starts at 0, so a row that leaves it out is refused
        // as well.
        for (const auto& row : config.DefferredSettings)
            if (row && row->ShowTime <= 0)
                throw std::invalid_argument(
                    fmt::format("ShowTime must be a positive number of seconds, not {}", row->ShowTime));
    });
}

void DefferredGameState::Describe(Fields<DefferredGameState>& fields) {
    // Points to a whole settings row, with an InitedTime of its own beside the one below.
    fields.Add("Settings", &DefferredGameState::Settings);
    // The start of the wait is on the device's clock, the showing on the game's.
    fields.Add("InitedTime", &DefferredGameState::InitedTime).OnDeviceClock();
    fields.Add("EndTime", &DefferredGameState::EndTime);
    fields.Add("StartShowTime", &DefferredGameState::StartShowTime);
    fields.Add("State", &DefferredGameState::State);
}

}

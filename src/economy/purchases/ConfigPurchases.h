#pragma once

#include "core/services/StatSender.h"
#include "platform/render/Picture.h"

namespace Tofkin::Config::Purchases::ViewSettings {

struct PurchaseViewSettings {
    static void Describe(Fields<PurchaseViewSettings>&) {}
};

struct PurchaseViewSettingsStandard : PurchaseViewSettings {
    static void Describe(Fields<PurchaseViewSettingsStandard>& fields);

    Template OfferPrefab;
};

struct PurchaseViewSettingsHardMoney : PurchaseViewSettings {
    static void Describe(Fields<PurchaseViewSettingsHardMoney>& fields);

    Platform::Picture SpriteFront;
    Platform::Picture SpriteSmall;
    Platform::Picture SpriteTint;
    Color ColorTint;
    Color ColorBack;
    Template Fx;
};

struct PurchaseViewSettingsMinigameResult : PurchaseViewSettings {};

struct DefferredViewSettings : PurchaseViewSettings {
    static void Describe(Fields<DefferredViewSettings>& fields);

    Template DefferredOfferPrefab;
};

}

namespace Tofkin::Config::Purchases {

// Extra currency that comes with a purchase.
struct BuyBonus {
    static void Describe(Fields<BuyBonus>& fields);

    bool IsActive = false;
    Currencies Currency = Currencies::Hard;
    int Money = 0;
};

// A product sold for real money. One read from a save is a copy: compare by Id.
struct Purchase {
    static void Describe(Fields<Purchase>& fields);

    virtual ~Purchase() = default;

    // The store's product id, and the preference key that marks it as bought.
    std::string Id;
    std::string EventName;
    BuyBonus Bonus;
};

struct PurchaseConsumable : Purchase {};
struct PurchaseNonConsumable : Purchase {};

struct PurchaseHardMoney : PurchaseConsumable {
    static void Describe(Fields<PurchaseHardMoney>& fields);

    int Money = 0;
    // Applies the first time that this product is bought.
    int FirstPurchaseMultiplier = 2;
};

struct PurchaseCustomizationItem : PurchaseNonConsumable {
    static void Describe(Fields<PurchaseCustomizationItem>& fields);

    // Wardrobe items.
    std::vector<std::string> ItemIds;
    int MoneyHard = 0;
    int MoneySoft = 0;
    int StickerPackCount = 0;
};

struct PurchaseMinigamesSoftMultiplier : PurchaseNonConsumable {
    static void Describe(Fields<PurchaseMinigamesSoftMultiplier>& fields);

    int SoftMultiplier = 0;
};

// A product with the looks of its offer.
template <class TPurchase, class TViewSettings> struct PurchaseSettings {
    static void Describe(Fields<PurchaseSettings>& fields) {
        fields.Add("Purchase", &PurchaseSettings::Purchase);
        fields.Add("ViewSettings", &PurchaseSettings::ViewSettings);
    }

    std::shared_ptr<const TPurchase> Purchase;
    std::shared_ptr<const TViewSettings> ViewSettings;
};

using PurchaseSettingsCustomizationItem =
    PurchaseSettings<PurchaseCustomizationItem, ViewSettings::PurchaseViewSettingsStandard>;
using PurchaseSettingsHardMoneyHardStore =
    PurchaseSettings<PurchaseHardMoney, ViewSettings::PurchaseViewSettingsHardMoney>;
using PurchaseSettingsMinigamesX2MinigamesResult =
    PurchaseSettings<PurchaseMinigamesSoftMultiplier, ViewSettings::PurchaseViewSettingsMinigameResult>;

// Every product whose purchase gives goods.
struct ConfigPurchases {
    static void Describe(Fields<ConfigPurchases>& fields);

    std::vector<std::shared_ptr<const Purchase>> Purchases;
};

}

namespace Config::TofkinConfig::HardStore {

struct HardStoreConfig {
    static void Describe(Fields<HardStoreConfig>& fields);

    // The crystal packs on show, in order.
    std::vector<Tofkin::Config::Purchases::PurchaseSettingsHardMoneyHardStore> PurchaseSettings;
    // Packs offered only to cover a shortfall.
    std::vector<Tofkin::Config::Purchases::PurchaseSettingsHardMoneyHardStore> SituationInvisibleInStore;
};

struct OfferBonus {
    static void Describe(Fields<OfferBonus>& fields);

    Tofkin::Currencies Currencies{};
    int CurrencyValue = 0;
};

// A store entry described in one piece. The game's stores use PurchaseSettings instead.
struct StoreOffer {
    static void Describe(Fields<StoreOffer>& fields);

    std::string OfferId;
    std::string SpecialOfferId;
    std::string SpecialOfferText;
    std::string NonConsumableText;
    bool SpecialOffer = false;
    int EffectId = 0;
    int SpecialOfferEffectId = 0;
    int BacksId = 0;
    int HardCount = 0;
    int SpecialHardCount = 0;
    Platform::Picture Sprite;
    Platform::Picture SmallSprite;
    Platform::Picture SpecialOfferSprite;
    float SoftMultiplier = 0;
    float Discount = 0;
    Tofkin::StatEvent StatEvent;
    Tofkin::StatEvent SpecialStatEvent;
    bool OfferBonus = false;
    HardStore::OfferBonus Bonus;
    bool FirstBuyBonus = true;
    int FirsBuyMultiplier = 2;
};

}

namespace Tofkin::DefferedOffer {

NAMED_ENUM(State, Common, AbTest, AfterAbTest);

}

namespace Config::TofkinConfig::DefferredOffer {

// An offer that appears some time after a purchase.
struct DefferredSettings {
    static void Describe(Fields<DefferredSettings>& fields);

    std::shared_ptr<const Tofkin::Config::Purchases::Purchase> InitAfter;
    std::shared_ptr<const Tofkin::Config::Purchases::Purchase> Purchase;
    // Seconds until it shows, and for which it stays.
    int DelayTime = 0;
    int ShowTime = 0;
    DateTime InitedTime;
};

struct DefferredOfferConfig {
    static void Describe(Fields<DefferredOfferConfig>& fields);

    // Seconds before the offer in the state AfterAbTest.
    int ABdelay = 0;
    std::vector<std::shared_ptr<DefferredOffer::DefferredSettings>> DefferredSettings;
};

// The running offer, as saved.
struct DefferredGameState {
    static void Describe(Fields<DefferredGameState>& fields);

    std::shared_ptr<DefferredSettings> Settings;
    DateTime InitedTime;
    DateTime EndTime;
    DateTime StartShowTime;
    Tofkin::DefferedOffer::State State{};
};

}

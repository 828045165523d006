/*
 * Builds, checks and mends the record of the player's progress. Describe ties each field to its
 * name in the save, and the constructor makes either a new game or a blank record for a save to
 * fill. A filled record goes through Validate, which refuses what can't be mended, and then
 * through Repair, which takes limits from the configs. Repair clamps numbers with Keep, reports
 * ids it can't find with UnknownIds, and ends with AddMissingPlaces, which completes the house
 * from the same table that a new game copies.
 */
#include "core/state/GameState.h"

#include "core/config/Checks.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelsConfig.h"
#include "economy/album/AlbumConfig.h"
#include "economy/chests/ChestConfig.h"
#include "economy/purchases/ConfigPurchases.h"
#include "minigames/MinigamesConfig.h"
#include "platform/data/Localization.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"
#include "rooms/kitchen/Eatable.h"

#include <algorithm>
#include <cmath>
#include <set>

using Tofkin::Require;
using Tofkin::Store::Currencies;

namespace Config::TofkinConfig::RateApp {

void RateAppConfig::Describe(Fields<RateAppConfig>& fields) {
    fields.Add("Level", &RateAppConfig::Level);
    fields.Add("AlbumBlock", &RateAppConfig::AlbumBlock);
}

}

namespace Tofkin::GameState {

// These names are the keys of the saved text. PlayerPrefsSerializer asks for six of them by name,
// from CharacterParams to AlbumParams, so a part renamed only here would make it refuse the save.
void GameState::Describe(Fields<GameState>& fields) {
    fields.Add("Version", &GameState::Version);
    fields.Add("TuttorialComplete", &GameState::TuttorialComplete);
    fields.Add("MovieShown", &GameState::MovieShown);
    fields.Add("IsAnyPurchaseSucceeded", &GameState::IsAnyPurchaseSucceeded);
    fields.Add("Name", &GameState::Name);
    fields.Add("RateAppState", &GameState::RateAppState);
    fields.Add("CharacterParams", &GameState::CharacterParams);
    fields.Add("ItemsParams", &GameState::ItemsParams);
    fields.Add("Money", &GameState::Money);
    fields.Add("UpgradeParams", &GameState::UpgradeParams);
    fields.Add("MinigamesParams", &GameState::MinigamesParams);
    fields.Add("AlbumParams", &GameState::AlbumParams);
    fields.Add("LastGameEnd", &GameState::LastGameEnd);
    fields.Add("CurrentOffer", &GameState::CurrentOffer);
}

// Only a new game gets the starting sums, the name and the places of the house. A record for a
// save starts blank, so that nothing of a new game mixes with what is read into it.
GameState::GameState(bool firstInit) {
    if (!firstInit)
        return;
    Money.AddMoney(Currencies::Soft, 50);
    Money.AddMoney(Currencies::Hard, 10);
    Name = Localization::Get("TX0023_SETTINGS_TOBBO");
    InitUpgradesParams();
}

// Has to pass before Repair, which reads the Id of each entry in these lists without looking for
// nulls.
void GameState::Validate() const {
    const auto whole = [](const auto& list) {
        return std::ranges::all_of(list, [](const auto& entry) { return entry != nullptr; });
    };
    Require(whole(ItemsParams.FoodParams.AvailableEat()) && whole(ItemsParams.ChestsParams.AvailableChests) &&
                whole(UpgradeParams.TimeUpgrades) && whole(UpgradeParams.AvailableItems()),
            "a list of items holds a null");
    // AddMissingPlaces could fill an empty house, but a save without a single room is refused
    // rather than turned into one with start items.
    Require(!UpgradeParams.UpgradeState.empty(), "there are no rooms");
    Require(!CurrentOffer || CurrentOffer->Settings, "the running offer has no settings");
}

namespace {

// Clamps `value` in place and logs a change. `instead` counts only for NaN, so for an int it has
// no effect; `lowest` must not exceed `highest`, as std::clamp requires.
template <class T> void Keep(std::string_view what, T& value, T lowest, T highest, T instead) {
    // NaN is the one value unequal to itself, and std::clamp can't bring it into the range. For a
    // need, 130 becomes 100, -5 becomes 0 and NaN becomes 100.
    const T repaired = value != value ? instead : std::clamp(value, lowest, highest);
    if (repaired == value)
        return;
    Log::Warning("The saved {} was {}, outside {} to {}; it is now {}", what, value, lowest, highest, repaired);
    value = repaired;
}

// The experience bonus of owning every room item and wardrobe item: each adds its own once, as it is bought or
// unlocked.
float MostBonus(const ConfigProvider& configs) {
    // Negative bonuses count as 0, because an item can be owned without the others: bonuses of 5,
    // -2 and 3 allow 8, not 6. The sum runs in double to keep rounding small.
    double most = 0;
    for (const auto& item : configs.UpgradableItemsConfig->EnviromentItems())
        most += std::max(0, item->ExperienceBuy);
    for (const auto& item : configs.CustomizationItemsConfig->Items())
        most += std::max(0.0f, item->BonusBought);
    return static_cast<float>(most);
}

// An id that this build doesn't know may come from a later one: it stays in the save, and each use passes over it.
// Told once for each id.
class UnknownIds {
public:
    UnknownIds(std::string_view kind, std::function<bool(const std::string&)> known)
        : _kind(kind), _known(std::move(known)) {}

    void Check(const std::string& id) {
        // An empty id means that there is none. The insertion comes last, so only unknown ids are
        // remembered, and one found in two lists of the same kind is told once.
        if (!id.empty() && !_known(id) && _told.insert(id).second)
            Log::Warning("The saved {} '{}' is not in this build; it is kept, and passed over", _kind, id);
    }
    template <class List, class Projection = std::identity> void CheckAll(const List& ids, Projection project = {}) {
        for (const auto& each : ids)
            Check(std::invoke(project, each));
    }

private:
    std::string_view _kind;
    std::function<bool(const std::string&)> _known;
    std::set<std::string, std::less<>> _told;
};

}

void GameState::Repair(const ConfigProvider& configs) {
    const Config::LevelsConfig& levels = *configs.LevelsConfig;
    for (const Currencies currency : {Currencies::Soft, Currencies::Hard}) {
        // Keep works on a copy, because the balance itself is changed through AddMoney. A balance
        // of -30 gets one credit of 30; the lowest int is 2147483648 short, which takes two, of
        // 2147483647 and 1, and needs 64 bits to be counted.
        int balance = Money.GetMoneyVal(currency);
        Keep(fmt::format("{} balance", EnumName(currency)), balance, 0, std::numeric_limits<int>::max(), 0);
        // Money only grows by credits, and each is at most the largest balance.
        for (int64_t missing; (missing = int64_t{balance} - Money.GetMoneyVal(currency)) > 0;)
            Money.AddMoney(currency, static_cast<int>(std::min<int64_t>(missing, std::numeric_limits<int>::max())));
    }

    auto& pet = CharacterParams;
    constexpr float most = Character::Parametr::MaxValue, half = Character::PurityFace::MaxHalf;
    for (Character::Parametr* need : std::initializer_list<Character::Parametr*>{
             &pet.Happiness, &pet.Hunger, &pet.Fatigue, &pet.Purity, &pet.PurityFace})
        Keep(need->TypeName(), need->Value, 0.0f, most, most);
    Keep("brushed half of PurityFace", pet.PurityFace.ValueBrush, 0.0f, half, half);
    Keep("cleaned half of PurityFace", pet.PurityFace.ValueCleaner, 0.0f, half, half);

    Character::Experience& experience = pet.Experience;
    Keep("Experience", experience.Value, 0.0f, std::numeric_limits<float>::max(), 0.0f);
    Keep("level", experience.Level, 1, levels.MaxLevel().LevelVal, 1);
    Keep("age", experience.Age, 1, std::numeric_limits<int>::max(), 1);
    Keep("experience bonus", experience.Bonus, 0.0f, MostBonus(configs), 0.0f);
    // Goes from the last to the first, so that a removal doesn't shift the positions still to be
    // looked at. With rewards for 3, 99 and 100 and no rows for the last two, positions 2 and 1
    // go, and 3 stays.
    for (int position = experience.RewardCount() - 1; position >= 0; --position)
        if (const int level = experience.Rewards()[position]; !levels.Find(level)) {
            Log::Warning("The saved reward of level {} is dropped: the levels have no row for it", level);
            experience.RemoveRewardAtPos(position);
        }

    constexpr int countMost = std::numeric_limits<int>::max();
    auto& album = AlbumParams;
    Keep("number of sticker packs", album._stickerPackCount, 0, countMost, 0);
    Keep("number of packs of the last level", album.PacksAddedWithLevelCount, 0, countMost, 0);
    // One below the largest int, so that adding one pack still fits.
    Keep("number of packs opened in the block", album.StickerPackOpenedIndex, 0, countMost - 1, 0);
    Keep("block of the packs", album.StickerPackBlockIndex, 0, countMost, 0);
    auto& games = MinigamesParams;
    for (auto [name, record] : std::initializer_list<std::pair<std::string_view, Minigames::MinigameRecord*>>{
             {"memory", &games.MemoryParams}, {"birds", &games.BirdsParams}, {"labyrinth", &games.LabyrinthParams}})
        Keep(fmt::format("best score of {}", name), record->MaxScore, 0, countMost, 0);
    // Coins are credited as the won number times this: it is 1, or the doubler's once that is owned.
    const auto& doubler = configs.MinigamesConfig->PurchaseX2Settings.Purchase;
    // A doubler of 2 allows 1 to 2, so a saved 5 becomes 2; with none, the result is 1. The inner
    // maximum keeps the upper limit from falling below the lower one.
    Keep("coin multiplier", games.SoftMultiplier, 1.0f, doubler ? std::max(1.0f, float(doubler->SoftMultiplier)) : 1.0f,
         1.0f);

    UnknownIds food("food", [&](const std::string& id) { return configs.EatablesConfig->Find(id) != nullptr; });
    food.CheckAll(ItemsParams.FoodParams.AvailableEat(),
                  [](const auto& portion) -> const std::string& { return portion->Id; });

    UnknownIds chests("chest", [&](const std::string& id) {
        return std::ranges::count(configs.ChestConfig->Chests, id, &::Config::TofkinConfig::Chest::ChestPrize::Id) > 0;
    });
    chests.CheckAll(ItemsParams.ChestsParams.AvailableChests,
                    [](const auto& chest) -> const std::string& { return chest->Id; });

    const auto& catalogue = *configs.CustomizationItemsConfig;
    UnknownIds clothes("clothing", [&](const std::string& id) { return catalogue.GetItem(id) != nullptr; });
    const auto& wardrobe = ItemsParams.ClothesParams;
    clothes.CheckAll(wardrobe.AvailableItems());
    clothes.CheckAll(wardrobe.NewItems());
    // An absent id becomes an empty one, which Check passes over.
    clothes.Check(wardrobe.MultipleItemId.value_or(""));
    for (const auto category : Platform::EnumValues<Customization::Categories>())
        clothes.Check(wardrobe.GetSingleItemId(category).value_or(""));

    UnknownIds stickers("sticker", [&](const std::string& id) { return configs.AlbumConfig->GetSlot(id) != nullptr; });
    stickers.CheckAll(album._stickersHand);
    stickers.CheckAll(album._stickersAlbum);

    const auto& furnishings = *configs.UpgradableItemsConfig;
    UnknownIds furniture("furniture", [&](const std::string& id) { return furnishings.Find(id) != nullptr; });
    const auto idOf = [](const auto& item) -> const std::string& { return item->Id; };
    furniture.CheckAll(UpgradeParams.AvailableItems(), idOf);
    furniture.CheckAll(UpgradeParams.TimeUpgrades, idOf);
    furniture.CheckAll(UpgradeParams._newItems);
    for (const auto& room : UpgradeParams.UpgradeState)
        for (const auto& place : room.CategoryParams)
            if (place.EnvironmentItem)
                furniture.Check(place.EnvironmentItem->Id);
    AddMissingPlaces();
}

namespace {

using Upgrades::UpgradeState::EnviromentParams;

// The rooms of the house and the places in each, in the order of a new game.
const std::vector<EnviromentParams>& HousePlaces() {
    using enum UpgardableItems::Categories;
    // A new game copies this table and a loaded save is compared with it, so a place added here
    // reaches both.
    static const std::vector<EnviromentParams> places{
        {EnviromentEnum::Playroom,
         {{Album_Playroom}, {Floor_Playroom}, {Rug_PlayRoom}, {Window_Playroom}, {Computer_Playroom}}},
        {EnviromentEnum::Kitchen, {{Tablecloth_Kitchen}, {Countertop_Kitchen}, {Wallpapers_Kitchen}, {Window_Kitchen}}},
        {EnviromentEnum::Bathroom, {{Bathtub_Bathroom}, {Floor_Bathroom}, {Wallpapers_Bathroom}, {Washbasin_Bathroom}}},
        {EnviromentEnum::Bedroom, {{Bed_Bedroom}, {Bedding_Bedroom}, {Lamp_Bedroom}, {Wallpapers_Bedroom}}},
    };
    return places;
}

}

// A place whose number was damaged, or that an older build lacked, would take the payment for what goes there and
// leave it nowhere. It comes back empty, which shows the start item; the record under the unknown number stays.
void GameState::AddMissingPlaces() {
    auto& house = UpgradeParams.UpgradeState;
    for (const EnviromentParams& room : HousePlaces())
        for (const auto& place : room.CategoryParams) {
            if (UpgradeParams.FindPlace(room.Enviroment, place.Category))
                continue;
            Log::Warning("The saved game has no place for {} in the {}; it is added, with the start item",
                         EnumName(place.Category), EnumName(room.Enviroment));
            // Looked up again for each place, as an insertion can move the rooms in memory. If the
            // whole kitchen is missing, its first place adds an empty room, and the other three
            // find that one and join it.
            auto saved = std::ranges::find(house, room.Enviroment, &EnviromentParams::Enviroment);
            if (saved == house.end())
                saved = house.insert(house.end(), EnviromentParams{room.Enviroment, {}});
            saved->CategoryParams.push_back({place.Category});
        }
}

void GameState::InitUpgradesParams() {
    // Assigning copies the table, so what this game buys changes only its own rooms.
    UpgradeParams.UpgradeState = HousePlaces();
}

}

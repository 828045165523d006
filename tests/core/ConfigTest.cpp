/*
 * Checks the game's configuration from two sides. Some tests boot the core and read the shipped
 * records through Configs(), holding them to rules about needs, prices, ages and rewards. Others
 * parse a few lines of YAML with Authored and test lookup, sorting or price logic on numbers small
 * enough to follow by hand. Bad values go in through Content::Override, and loading the provider
 * must then fail with an error that names the file and the member.
 */
#include "core/CoreTest.h"
#include "core/Extension.h"
#include "core/config/ParametrConfig.h"
#include "core/config/PrefabProvider.h"
#include "core/levels/LevelsConfig.h"
#include "economy/album/AlbumConfig.h"
#include "minigames/MinigamesConfig.h"
#include "minigames/birds/BirdsConfig.h"
#include "platform/data/Content.h"
#include "rooms/bathroom/BathroomConfig.h"
#include "rooms/kitchen/Eatable.h"

namespace {

using namespace Tofkin;
using namespace testing;
namespace Content = Platform::Content;
using ConfigTest = CoreTest;

// Reads the YAML over a default-constructed record, so a test writes out just the members it cares
// about. Expectations may rest on defaults: the prices below that give no Currency come out as
// Hard.
template <class T> T Authored(const std::string& yaml) {
    T record;
    Platform::ReadValue(record, Platform::Value::ParseYaml(yaml, "test"));
    return record;
}

TEST_F(ConfigTest, ValuesThatWouldDivideByZeroOrLoopAreRefusedByName) {
    Boot();
    // The file under config/, the override, and what the error has to mention besides the file
    // name. The second and fourth cases leave a member out instead of setting it to zero, and the
    // last jumps from level 2 to level 4, so the missing level 3 must be named.
    const std::array<std::string, 3> cases[] = {
        {"exchange", "SoftForOneHard: 0", "SoftForOneHard"},
        {"deferred-offers", "DefferredSettings: [{Purchase: config/packs#offer-treats}]", "ShowTime"},
        {"album", "TimerDuration: 0", "TimerDuration"},
        {"needs", "TimeParametrs: [{Type: Tofkin.Character.Hunger}]", "'Time'"},
        {"birds", "Levels: [{GameSpeedMultiplier: 0}]", "GameSpeedMultiplier"},
        {"levels", "Acceleration: 0\nExpSliderTime: false", "Acceleration"},
        {"levels", "Levels: [{LevelVal: 2}, {LevelVal: 4}]", "level 3"},
    };
    for (const auto& [file, change, named] : cases) {
        // A restart between cases keeps one override from leaking into the next, where an earlier
        // bad file could make the load fail for the wrong reason. The provider is then loaded
        // directly, without a second Boot.
        Restart();
        Content::Override("config/" + file, change);
        EXPECT_THAT(ErrorOf([] { Content::Load<ConfigProvider>("config/provider"); }),
                    AllOf(HasSubstr(file + ".yaml"), HasSubstr(named)));
    }
}

TEST_F(ConfigTest, ShippedRowsNameRealNeeds) {
    Boot();
    EXPECT_TRUE(Content::Load<PrefabProvider>("config/prefabs"));
    std::vector<std::string> named;
    for (const auto& row : Configs().ParametrConfig->TimeParametrs)
        named.push_back(row.Type);
    for (const auto& row : Configs().ParametrConfig->ActionParametrs)
        named.push_back(row.Type);
    // A store button among the foods is passed over before its Reward is touched.
    for (const auto& food : Configs().EatablesConfig->Eatables)
        if (!food->IsStoreButton)
            for (const auto& row : food->Reward->ParametreRewards)
                named.push_back(row.Type);
    // Age may appear in a row but isn't one of the Needs(), so it is taken out before the lookup.
    // Every name left must find its need.
    std::erase(named, Platform::TypeName(typeid(Character::Age)));
    for (const std::string& type : named)
        EXPECT_TRUE(Character::FindParametr(Needs(), type)) << type;
    // Addresses are compared, so the face has to get its own hint and not another with equal
    // contents.
    EXPECT_EQ(&Configs().ParametrHintConfig->GetParametr(pet->PurityFace()),
              &Configs().ParametrHintConfig->PurityFaceHint);
}

TEST_F(ConfigTest, AWashPaysForAMealOfAnyFoodInTheFirstStore) {
    Boot();
    int wash = 0;
    for (const auto& reward : Configs().CoinsConfig->Rewards)
        wash += reward.Amount;
    const FoodStoreSettings& store = Configs().EatConfig->FoodStores.at(0);
    EXPECT_LE(store.UnlockLevel, 1);
    for (const auto& food : store.StoreProducts) {
        if (food->Potion != PotionEnum::None)
            continue;
        // Looks up the row that feeds hunger by its type name. A food without a potion is expected
        // to have one.
        const float filling = std::ranges::find(food->Reward->ParametreRewards, pet->Hunger().TypeName(),
                                                &Rewards::ParametrConfigReward::Type)
                                  ->Value;
        EXPECT_EQ(food->Currency(), Currencies::Soft);
        // Meals are bought whole, hence the ceil: a food that fills 30 takes four helpings to go
        // from 0 to 100, and four times its price must not exceed the pay for one wash.
        EXPECT_LE(std::ceil(100 / filling) * food->Price(), wash) << food->Id;
    }
}

TEST_F(ConfigTest, ShippedLevelsReachEveryAgeAndAllPayOut) {
    Boot();
    const auto& config = *Configs().LevelsConfig;
    EXPECT_THAT(config.GetBorderLevelValues(), ElementsAre(5, 10, 15));
    EXPECT_EQ(std::ranges::count(config.Levels, true, &Tofkin::Config::Level::IncreaseAge), 5);
    // Level 1 is where a new game starts, not something to be reached, so its row may pay nothing.
    for (const auto& level : config.Levels)
        EXPECT_TRUE(level.LevelVal == 1 || (level.Money > 0 && level.StickersBoosters > 0)) << level.ToString();
}

TEST_F(ConfigTest, AlbumBlocksBorrowTheNearestEarlierSettings) {
    const auto album = Authored<Tofkin::Config::Album::AlbumConfig>(R"(
Chances: [1, 1, 1]
Blocks:
  - RandomSettings: {OriginalStickerChances: [{StickersCollectedPercentage: 100}]}
    Pages: [{Images: [{Slots: [{Id: a, x: 2, y: 4}, {Id: b, x: 3, y: 4}]}]}]
  - RandomSettings: {IsUsed: true, OriginalStickerChances: [{StickersCollectedPercentage: 100}]}
    Pages: [{Images: [{Slots: [{Id: c}]}]}]
  - Pages: [{Images: [{Slots: [{Id: d}]}]}]
)");
    // Block 0 has settings without IsUsed, block 1 has them in use and block 2 has none. Block 2
    // therefore borrows from block 1, while block 0 has nothing earlier and gets its own. A block
    // from outside the album falls back to the first. Comparing addresses shows that the settings
    // are shared, not copied.
    const auto& blocks = album.Blocks;
    EXPECT_EQ(&album.GetRandomSettings(blocks[0]), &blocks[0].RandomSettings);
    EXPECT_EQ(&album.GetRandomSettings(blocks[2]), &blocks[1].RandomSettings);
    EXPECT_EQ(&album.GetRandomSettings({}), &blocks[0].RandomSettings);
    // An Id and a pair of coordinates must lead to the same slot object, and a place without a
    // slot gives null.
    EXPECT_EQ(album.GetSlot("b"), album.GetPages()[0]->At(3, 4));
    EXPECT_EQ(album.GetPages()[0]->At(2, 5), nullptr);
    EXPECT_EQ(std::pair(album.GetImages()[0]->X(), album.GetImages()[0]->Y()), std::pair(2, 4));
}

TEST_F(ConfigTest, MinigamesAreOrderedAndBirdsScaled) {
    const auto games = Authored<Tofkin::Config::Minigames::MinigamesConfig>(
        "{MinigamesInternal: [{Name: c, Index: 2}, {Name: a}], ShowCases: [{Name: d, Index: 2}, {Name: b, Index: 1}]}");
    std::string order;
    for (const auto* game : games.Minigames())
        order += game->Name;
    // Both lists are merged and sorted by Index: a has none and comes before b with 1, then c and
    // d share 2 and the internal game goes ahead of the showcase.
    EXPECT_EQ(order, "abcd");

    using ::Config::Minigames::Birds::BirdsConfig;
    BirdsConfig fast;
    // At a speed of 2 the step goes from 1 to 0.5 and the hole pause from 2–4 to 1–2, while the
    // pause at the end of the game stays 3.
    fast.UpdateConfig(Authored<BirdsConfig>("{GameStepTime: 1, EndGamePause: 3, HolePauses: [{Min: 2, Max: 4}]}"), 2);
    EXPECT_THAT((std::array{fast.GameStepTime, fast.EndGamePause, fast.HolePauses[0].Min, fast.HolePauses[0].Max}),
                ElementsAre(0.5, 3, 1, 2));
}

TEST_F(ConfigTest, RoomItemsHaveAPriceForEachWayOfBuying) {
    const auto text = [](const IPurchaseable& price) {
        return fmt::format("{} {}", price.Price(), EnumName(price.Currency()));
    };
    const auto bed = Authored<UpgradeItem>(
        "{Id: bed, LongPrice: {Price: 200, Currency: Soft}, FastPrice: {Price: 30}, TimeFastPricre: {Price: 5}}");
    // Soft picks LongPrice, Hard picks FastPrice, and Hard with the flag set picks TimeFastPricre.
    // A currency the item has no price in, such as Video, throws instead of falling back to
    // another.
    EXPECT_EQ(text(Extension::ToIPurchaseable(bed, Currencies::Soft, true)), "200 Soft");
    EXPECT_EQ(text(Extension::ToIPurchaseable(bed, Currencies::Hard)), "30 Hard");
    EXPECT_EQ(text(Extension::ToIPurchaseable(bed, Currencies::Hard, true)), "5 Hard");
    EXPECT_EQ(text(Extension::ToLevelInfo(bed).Purchaseable()), "30 Hard");
    EXPECT_ANY_THROW(Extension::ToIPurchaseable(bed, Currencies::Video));
    EXPECT_EQ(
        text(
            Extension::ToLevelInfo(Authored<CustomizationItem>("{Id: rug, CurrencyPrice: {Price: 3}}")).Purchaseable()),
        "3 Hard");
}

}

/*
 * Tests that the game survives being written, read, damaged and repaired. PlayForWeeks fills the
 * state with values from all its parts; tests then save, Crash and Boot, and compare what came
 * back. Text that can't be read as a game is set aside under another key and a new game starts,
 * while a game that reads but holds impossible numbers is repaired in place and logged. StoredGame
 * gives the tests the game as JSON to edit, and the preference under StoredKey gives them the
 * encrypted text itself.
 */
#include "app/StoredGame.h"
#include "base/state/LocalPlayerPrefs.h"
#include "core/CoreTest.h"
#include "core/state/SaveController.h"
#include "core/state/SecurePrefs.h"
#include "economy/chests/ChestConfig.h"
#include "economy/purchases/ConfigPurchases.h"
#include "platform/data/Content.h"
#include "platform/data/DataNotices.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

namespace {

using namespace Tofkin;
using namespace testing;
using Platform::Value;
using Qel::State::LocalPlayerPrefs;
namespace Chest = ::Config::TofkinConfig::Chest;
namespace Offers = ::Config::TofkinConfig::DefferredOffer;

// The preference key of the encrypted game. Tests go through it to read the raw text or to put
// damaged text in its place.
constexpr char StoredKey[] = "VGM0bVdzOWtMcDZvRXUxTgkoepEkpfTyz8j+7d2Rkv0=";

class SaveTest : public CoreTest {
protected:
    // Needs a booted core. Each value differs from that of a new game or takes some care to write,
    // so that a member lost on the way shows up when the states are compared. Other tests rely on
    // exact values in here, such as the money and the hunger.
    void PlayForWeeks() {
        auto& state = State();
        // The extra ticks give the date a fraction of a second, which must survive the round trip
        // as well.
        const DateTime someday = DateTime::FromCalendar({2026, 3, 4, 5, 6, 7}, DateTime::Kind::Utc) + TimeSpan{1234567};
        state.TuttorialComplete = state.MovieShown = state.IsAnyPurchaseSucceeded = true;
        state.LastGameEnd = someday;
        // Letters outside ASCII and quotes inside the name put the escaping to the test.
        pet->SetName("Миша \"2\"");
        // Leaves hunger at 66.7, to which LateGameSurvivesUnchanged adds 3.3 to reach 70.
        pet->HungerSubject().OnNext(-33.3f);
        pet->PurityFaceBrushSubject().OnNext(-7.25f);
        pet->Fatigue().SetSleeping(true);
        pet->Fatigue().SetInBed(true);
        pet->Experience().AddBonus(12.5f);
        pet->Experience().Subject.OnNext(70);
        pet->Experience().Level = 17;
        pet->SetAge(5);
        // On top of the 50 of a new game this makes 4050, a number that other tests look for in
        // the JSON.
        state.Money.AddMoney(Currencies::Soft, 4000);
        state.MinigamesParams.SoftMultiplier = 2;
        state.MinigamesParams.BirdsParams.MaxScore = 900;

        // Binds references into the live state, so the changes below are made to the game itself.
        auto& [clothes, food, chests] = state.ItemsParams;
        clothes.SetSingleItemId(Customization::Categories::Face, "glasses");
        // An empty id is a choice too: it must come back as an empty string, while a category that
        // was not set comes back as nullopt.
        clothes.SetSingleItemId(Customization::Categories::Skin, "");
        clothes.AddAvailableItem("glasses");
        clothes.AddAvailableItem("pirate");
        clothes.AddNewItem("pirate");
        food.SetAvailableEat(Configs().EatablesConfig->Eatables);
        food.AddNewStore("bakery");
        chests.AvailableChests = {std::make_shared<Chest::ChestPrize>()};
        chests.AvailableTimeChest = {std::make_shared<Chest::TimeChest>(), std::make_shared<Chest::TimeChest>()};

        const auto bed = std::make_shared<UpgradeItem>();
        bed->Id = "bed-2";
        // Not among the stored members, so it is expected to read back as 0.
        bed->Time = 60;
        bed->UpgradeEndTime = someday;
        const auto rug = std::make_shared<CustomizationItem>();
        rug->Id = "rug-3";
        // A bed and a rug are different types kept as items of the game, so the stored type name
        // has to bring the right one back.
        state.UpgradeParams.TimeUpgrades = {bed};
        state.UpgradeParams.AddAvailableItem(rug);
        state.UpgradeParams.UpgradeState[0].CategoryParams[2].EnvironmentItem = rug;
        state.UpgradeParams.AddNewItem("lamp-2");

        state.AlbumParams.AddStickerPacks(3);
        state.AlbumParams.AddNewSticker("fox-1");
        state.AlbumParams.MoveStickerToAlbum("owl-2");
        state.AlbumParams.IsDailyCristalsAvailable = false;
        state.AlbumParams.TimerEnd = someday;

        // The offer refers to its purchase through a more general type, one more place where the
        // stored type name matters.
        const auto pack = std::make_shared<Tofkin::Config::Purchases::PurchaseHardMoney>();
        pack->Id = "crystals";
        state.CurrentOffer = std::make_shared<Offers::DefferredGameState>();
        state.CurrentOffer->Settings = std::make_shared<Offers::DefferredSettings>();
        state.CurrentOffer->Settings->Purchase = pack;
        state.CurrentOffer->EndTime = someday;
    }
};

TEST_F(SaveTest, FirstStartGivesANewGameAndWritesNothing) {
    Boot();
    EXPECT_EQ(pet->Money().GetMoneyVal(Currencies::Soft), 50);
    EXPECT_EQ(pet->Money().GetMoneyVal(Currencies::Hard), 10);
    EXPECT_EQ(pet->Name(), "Tobbo");
    EXPECT_EQ(pet->PotionParamsSum(), 500);
    EXPECT_EQ(pet->Experience().Value, 0);
    std::vector<std::string> places;
    for (const auto& room : State().UpgradeParams.UpgradeState)
        places.push_back(fmt::format("{} {}", EnumName(room.Enviroment), room.CategoryParams.size()));
    EXPECT_THAT(places, ElementsAre("Playroom 5", "Kitchen 4", "Bathroom 4", "Bedroom 4"));
    // Loading a new game must not write it; the file appears with the first save.
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "preferences.json"));
    // A save that doesn't exist yet is nothing to decrypt, and no cause for a warning.
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("Decrypt"))));
}

TEST_F(SaveTest, LateGameSurvivesUnchanged) {
    Boot();
    PlayForWeeks();
    SaveController::SaveState();
    const std::string before = StoredGame::Live().ToJson(true);
    // The time of writing is noted after the save, so that an unchanged time after the next Boot
    // proves that loading alone doesn't write.
    const auto written = std::filesystem::last_write_time(dataFolder / "preferences.json");
    Crash();
    Boot();

    EXPECT_EQ(StoredGame::Live().ToJson(true), before);
    EXPECT_EQ(std::filesystem::last_write_time(dataFolder / "preferences.json"), written);
    EXPECT_EQ(pet->ClothesParams().GetSingleItemId(Customization::Categories::Hat), std::nullopt);
    EXPECT_EQ(pet->ClothesParams().GetSingleItemId(Customization::Categories::Skin), "");
    // The cast succeeds only if the item came back as an UpgradeItem and not as some other item
    // type.
    const auto bed = std::dynamic_pointer_cast<UpgradeItem>(State().UpgradeParams.TimeUpgrades.at(0));
    ASSERT_TRUE(bed);
    EXPECT_EQ(bed->UpgradeEndTime, State().LastGameEnd);
    EXPECT_EQ(bed->Time, 0);
    // Filled in place: the need still follows its subject.
    pet->HungerSubject().OnNext(3.3f);
    EXPECT_FLOAT_EQ(pet->Hunger().Value, 70);
}

TEST_F(SaveTest, KeepsTheStoredNames) {
    Boot();
    PlayForWeeks();
    SaveController::SaveState();
    // Reads the stored text without going through the game's own loading, so a renamed or
    // reordered member can't hide behind code that writes and reads it alike.
    const Value json = Value::ParseJson(SecurePrefs::Decrypt(LocalPlayerPrefs::GetString(StoredKey)));
    // Joins the member names in their stored order, each followed by a space, so one comparison
    // catches a member that was added, lost, renamed or moved.
    const auto names = [](const Value& record) {
        std::string all;
        for (const auto& member : record.Members())
            all += member.key + " ";
        return all;
    };
    EXPECT_EQ(json.At("$type").AsText(), "Tofkin.GameState.GameState, Tofkin");
    EXPECT_EQ(names(json),
              "$type Version TuttorialComplete MovieShown IsAnyPurchaseSucceeded Name RateAppState "
              "CharacterParams ItemsParams Money UpgradeParams MinigamesParams AlbumParams LastGameEnd CurrentOffer ");
    EXPECT_EQ(json.At("Money").At("_money").At("Soft").AsInt(), 4050);
    // Index 1 is the need with the two sleeping flags, which also pins the order of the needs in
    // the list.
    EXPECT_EQ(names(json.At("CharacterParams").At("Parametrs").At("$values").Items().at(1)),
              "$type Value Sleeping InBed ");
    EXPECT_EQ(names(json.At("ItemsParams").At("FoodParams").At("AvailableEat").At("$values").Items().at(0)),
              "$type Id Potion TutorItem StatEvent ");
    // Neither Time nor the prices are stored with an upgrade.
    EXPECT_EQ(names(json.At("UpgradeParams").At("TimeUpgrades").At("$values").Items().at(0)),
              "$type Id DerivedId LocalizedDescription EnviromentType Category Order Level AlbomSlots ExperienceBuy "
              "ExperienceUse AvailableOnStart UpgradeEndTime StatEvent ");
}

TEST_F(SaveTest, UnreadableSavesAreReportedAndKept) {
    Boot();
    PlayForWeeks();
    SaveController::SaveState();
    const std::string json = PlayerPrefsSerializer::LoadText();
    const std::string stored = LocalPlayerPrefs::GetString(StoredKey);
    // Damages one spot in the readable JSON and encrypts the result again, so the text decrypts
    // well and the fault lies in its contents. The first match is replaced, and the text looked
    // for must be present.
    const auto with = [&](std::string_view from, std::string_view to) {
        return SecurePrefs::Encrypt(std::string(json).replace(json.find(from), from.size(), to));
    };
    // The first three fail as encrypted text: cut in half, altered in the middle, and not Base64.
    // The rest decrypt, but to half a document, a list, an object with no members, a wrong type
    // for the whole game, an unknown item type, text in place of a number, a list in place of an
    // object, and a member given twice.
    const std::vector<std::string> damaged{
        stored.substr(0, stored.size() / 2),
        std::string(stored).replace(400, 8, "AAAAAAAA"),
        "not Base64 \xF0\x9F\x90\xBB",
        SecurePrefs::Encrypt(json.substr(0, json.size() / 2)),
        SecurePrefs::Encrypt("[1, 2]"),
        SecurePrefs::Encrypt("{}"),
        with("Tofkin.GameState.GameState", "Tofkin.SaveController"),
        with("Items.UpgradeItem", "Items.Missile"),
        with("4050", "\"plenty\""),
        with("\"AvailableEat\": {", "\"AvailableEat\": [null], \"Other\": {"),
        with("\"Version\": 1,", "\"Version\": 1, \"Version\": 2,"),
    };
    for (size_t i = 0; i < damaged.size(); ++i) {
        const std::string& text = damaged[i];
        LocalPlayerPrefs::SetString(StoredKey, text);
        LocalPlayerPrefs::Save(false);
        // Boot has to find the damaged text in storage, hence the Save before this Crash.
        Crash();
        Boot();
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("The saved game can't be read"))) << text.substr(0, 60);
        // The first copy has no number and later ones count from 2, so i = 1 gives
        // GameState.unreadable-2. An earlier copy must not be overwritten.
        const std::string kept = (dataFolder / "preferences.json").string() +
                                 (i ? fmt::format(" (GameState.unreadable-{})", i + 1) : " (GameState.unreadable)");
        EXPECT_THAT(Platform::DataNotices::Take(),
                    ElementsAre(Platform::DataNotices::Notice{Platform::DataNotices::Kind::SetAside, kept}));
        EXPECT_EQ(pet->CurrentLevel(), 1);
        // Writes the new game over the damaged one, as play would. The copy that was set aside has
        // to outlive that save and the next Crash.
        rooms->Init();
    }
    Crash();
    Boot();
    // After all the rounds and one more start, each damaged text must still be there, character
    // for character.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(
            LocalPlayerPrefs::GetString(i ? fmt::format("GameState.unreadable-{}", i + 1) : "GameState.unreadable"),
            damaged[i]);

    // A number under the key is no text to decrypt, and is reported in the same way. Init is
    // called on the running core here, without a restart.
    LocalPlayerPrefs::SetInt(StoredKey, 7);
    pet->Init();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("The saved game can't be read")));
}

TEST_F(SaveTest, ImpossibleValuesAreRepairedAndLogged) {
    // The largest int, which a double holds exactly, so the comparisons below need no tolerance.
    constexpr double most = std::numeric_limits<int>::max();
    // The helpers return functions that look at the state when called, since each Boot in the loop
    // sets up a new pet.
    const auto money = [this](Currencies currency) {
        return [this, currency] { return double(pet->Money().GetMoneyVal(currency)); };
    };
    const auto need = [this](auto member) {
        return [this, member] { return double(member(State().CharacterParams)); };
    };
    using Pet = Character::CharacterParams;
    const auto level = need([](const Pet& p) { return p.Experience.Level; });
    const auto rateApp = [this] { return double(State().RateAppState); };
    const auto packs = [this] { return double(State().AlbumParams.StickerPackCount()); };
    const auto multiplier = [this] { return double(State().MinigamesParams.SoftMultiplier); };
    const auto bonus = need([](const Pet& p) { return p.Experience.Bonus; });
    // Each room item and each wardrobe item adds its bonus once.
    Boot();
    // The most bonus a player could have collected, summed from the shipped items, so the test
    // follows the configuration when items are added.
    float mostBonus = 0;
    for (const auto& item : Configs().UpgradableItemsConfig->EnviromentItems())
        mostBonus += float(item->ExperienceBuy);
    for (const auto& item : Configs().CustomizationItemsConfig->Items())
        mostBonus += item->BonusBought;
    Crash();
    struct Case {
        // Names of the members from the root of the game down to the one that is replaced.
        std::vector<std::string> path;
        std::string json;
        std::function<double()> read;
        double repaired;
        // A part of the message that the repair has to log.
        std::string logged;
    };
    // Fractions round to the nearest whole number with halves going up, so 12.5 reads as 13.
    // Numbers too large for the type stop at its limit first and are then held to the member's own
    // range: -1e300 becomes -2147483648 and then a balance of 0, and 1e40 becomes the largest
    // float and then 100. A NaN fills a need to 100 but sets a bonus to 0, and a State without a
    // name is read as Never. In the last case, reward 3 stays while 9999 and 0 go.
    const std::vector<Case> cases{
        {{"Money", "_money", "Soft"}, "-500", money(Currencies::Soft), 0, "The saved Soft balance was -500"},
        {{"Money", "_money", "Soft"}, "12.5", money(Currencies::Soft), 13, "not a whole number in range is read as 13"},
        {{"Money", "_money", "Hard"}, "99999999999", money(Currencies::Hard), most, "is read as 2147483647"},
        {{"Money", "_money", "Hard"}, "-1e300", money(Currencies::Hard), 0, "The saved Hard balance was -2147483648"},
        {{"CharacterParams", "Hunger", "Value"},
         "250",
         need([](const Pet& p) { return p.Hunger.Value; }),
         100,
         "The saved Tofkin.Character.Hunger was 250"},
        {{"CharacterParams", "Fatigue", "Value"},
         "-3.5",
         need([](const Pet& p) { return p.Fatigue.Value; }),
         0,
         "The saved Tofkin.Character.Fatigue was -3.5"},
        {{"CharacterParams", "Happiness", "Value"},
         "1e40",
         need([](const Pet& p) { return p.Happiness.Value; }),
         100,
         "The saved Tofkin.Character.Happiness was 3.4028235e+38"},
        {{"CharacterParams", "Purity", "Value"},
         "\"NaN\"",
         need([](const Pet& p) { return p.Purity.Value; }),
         100,
         "The saved Tofkin.Character.Purity was nan"},
        {{"CharacterParams", "PurityFace", "ValueBrush"},
         "80",
         need([](const Pet& p) { return p.PurityFace.ValueBrush; }),
         50,
         "The saved brushed half of PurityFace was 80"},
        {{"CharacterParams", "Experience", "Value"},
         "-40",
         need([](const Pet& p) { return p.Experience.Value; }),
         0,
         "The saved Experience was -40"},
        {{"CharacterParams", "Experience", "Level"}, "9999", level, 20, "The saved level was 9999, outside 1 to 20"},
        {{"CharacterParams", "Experience", "Level"}, "0", level, 1, "The saved level was 0"},
        {{"RateAppState"}, "2.5", rateApp, 3, "not a whole number in range is read as 3"},
        {{"RateAppState"}, "1e12", rateApp, 2, "the saved State 2147483647 names no member; it is read as Never"},
        {{"RateAppState"}, "-1", rateApp, 2, "the saved State -1 names no member; it is read as Never"},
        {{"RateAppState"}, "\"Bogus\"", rateApp, 2, "the saved State 'Bogus' names no member; it is read as Never"},
        {{"CharacterParams", "Experience", "Bonus"}, "-500", bonus, 0, "The saved experience bonus was -500"},
        {{"CharacterParams", "Experience", "Bonus"}, "1e30", bonus, mostBonus, "The saved experience bonus was 1e+30"},
        {{"CharacterParams", "Experience", "Bonus"}, "\"Infinity\"", bonus, mostBonus, "experience bonus was inf"},
        {{"CharacterParams", "Experience", "Bonus"}, "\"NaN\"", bonus, 0, "The saved experience bonus was nan"},
        {{"AlbumParams", "_stickerPackCount"}, "-7", packs, 0, "The saved number of sticker packs was -7"},
        {{"AlbumParams", "StickerPackOpenedIndex"},
         "2147483647",
         [this] { return double(State().AlbumParams.StickerPackOpenedIndex); },
         most - 1,
         "The saved number of packs opened in the block was 2147483647"},
        {{"MinigamesParams", "BirdsParams", "MaxScore"},
         "-40",
         [this] { return double(State().MinigamesParams.BirdsParams.MaxScore); },
         0,
         "The saved best score of birds was -40"},
        {{"MinigamesParams", "SoftMultiplier"}, "1e30", multiplier, 2, "The saved coin multiplier was 1e+30"},
        {{"MinigamesParams", "SoftMultiplier"}, "-3", multiplier, 1, "The saved coin multiplier was -3"},
        {{"CharacterParams", "Experience", "_rewards"},
         "[3, 9999, 0]",
         need([](const Pet& p) { return p.Experience.RewardCount(); }),
         1,
         "The saved reward of level 9999 is dropped"},
    };
    for (const Case& each : cases) {
        // In this form a need is found by its name, while the stored text keeps the needs in a
        // list.
        Value json = StoredGame::Read();
        Value* member = &json;
        // Walks down to the parent and stops one name short, because the last name is the one to
        // set. For Money, _money, Soft it ends at _money.
        for (size_t i = 0; i + 1 < each.path.size(); ++i)
            member = member->Find(each.path[i]);
        member->Set(each.path.back(), Value::ParseJson(each.json));
        StoredGame::Write(json);
        // Messages from earlier cases go, so the one looked for must come from this Boot.
        logLines.clear();
        Boot();
        EXPECT_EQ(each.read(), each.repaired) << each.json;
        EXPECT_THAT(logLines, Contains(HasSubstr(each.logged))) << each.json;
        // A repaired game still counts as read: no copy is set aside and the player gets no
        // notice.
        EXPECT_FALSE(LocalPlayerPrefs::HasKey("GameState.unreadable")) << each.json;
        EXPECT_THAT(Platform::DataNotices::Take(), IsEmpty());
        Crash();
    }
    Boot();
    // The game written for the last case is still stored, so its one valid reward must be the
    // current one after another start.
    EXPECT_EQ(pet->Experience().CurrentReward(), 3);
}

TEST_F(SaveTest, DatesNearTheEndOfTimeAreWrittenSoThatTheyRead) {
    clock.now = DateTime::FromCalendar({9999, 12, 31, 23, 0, 0}, DateTime::Kind::Utc);
    Boot();
    // 24 hours from 23:00 on the last day of 9999 would pass the end of the calendar, so the
    // period has to end at the last moment that can be written, and that date must read back.
    EXPECT_TRUE(State().AlbumParams.AdvancePeriod(clock.now, 24));
    SaveController::SaveState();
    Crash();
    Boot();
    EXPECT_EQ(State().AlbumParams.TimerEnd.ToIso(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_FALSE(LocalPlayerPrefs::HasKey("GameState.unreadable"));
    EXPECT_THAT(Platform::DataNotices::Take(), IsEmpty());
}

TEST_F(SaveTest, MissingMembersKeepTheirStartValues) {
    // With nothing stored yet, Read gives a game with start values, which the lines below edit
    // before the first Boot.
    Value json = StoredGame::Read();
    // Replaces the whole record with one that lacks most members and has a name the game doesn't
    // know. Neither makes the save unreadable.
    json.Set("AlbumParams", Value::ParseJson(R"({"_stickerPackCount": 2, "StickerCount": 9, "Unknown": 1})"));
    // One id in a list meant for several categories: asking for a category past its end must give
    // nullopt.
    json.Find("ItemsParams")->Set("ClothesParams", Value::ParseJson(R"({"_singleItemIds": ["cap"]})"));
    StoredGame::Write(json);
    Boot();
    EXPECT_TRUE(State().AlbumParams.IsSingleStickerAvailable);
    EXPECT_EQ(State().AlbumParams.StickerPackCount(), 2);
    EXPECT_EQ(pet->ClothesParams().GetSingleItemId(Customization::Categories::Skin), std::nullopt);
    EXPECT_EQ(pet->Money().GetMoneyVal(Currencies::Soft), 50);
}

TEST_F(SaveTest, LeavingSavesOnlyAfterTheTutorialAndNeverWithoutAState) {
    Boot();
    // Pausing is what leaving the game looks like to the engine.
    const auto leaveAndReturn = [&] {
        engine->SetPaused(true);
        engine->SetPaused(false);
    };
    EXPECT_FALSE(Saves(leaveAndReturn));
    // The tutorial holds back the save on leaving but not one that is asked for directly.
    EXPECT_TRUE(Saves(SaveController::SaveState));
    State().TuttorialComplete = true;
    EXPECT_TRUE(Saves(leaveAndReturn));
    // With the state gone, both ways of saving must write nothing, although the tutorial is done.
    pet->Dispose();
    EXPECT_FALSE(Saves(SaveController::SaveState));
    EXPECT_FALSE(Saves(leaveAndReturn));
}

TEST_F(SaveTest, SecurePrefsReadsByTheStoredSaltAndFallsBack) {
    SecurePrefs::SetInt("count", 12);
    EXPECT_THAT(logLines, Contains("Set Your Own Password & Salt!!!"));
    EXPECT_EQ(SecurePrefs::GetInt("count"), 12);
    // The key is hidden along with the value, so the plain name isn't found in the preferences.
    EXPECT_FALSE(LocalPlayerPrefs::HasKey("count"));
    SecurePrefs::SetString("count", "x");
    // Both setters share one entry, so the text x replaced the 12. It isn't a number, and the
    // caller's default comes back.
    EXPECT_EQ(SecurePrefs::GetInt("count", 5), 5);
    EXPECT_EQ(SecurePrefs::GetString("missing", "default"), "default");

    SecurePrefs::Initialize("password", "first salt");
    const std::string encrypted = SecurePrefs::Encrypt("honey");
    SecurePrefs::Initialize("password", "other salt");
    // The salt in use has changed since the text was encrypted, so Decrypt must take the one
    // stored with the text. The password has to be the same.
    EXPECT_EQ(SecurePrefs::Decrypt(encrypted), "honey");
    SecurePrefs::Initialize("password", "short");
    // A salt this short is refused, and Encrypt then hands the text back unchanged.
    EXPECT_EQ(SecurePrefs::Encrypt("honey"), "honey");

    // With encryption switched off, the value goes under its plain name as plain text.
    SecurePrefs::UseSecure() = false;
    SecurePrefs::SetFloat("speed", 1.5f);
    EXPECT_EQ(LocalPlayerPrefs::GetString("speed"), "1.5");
}

}

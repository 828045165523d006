/*
 * Sets preferences, saves them to preferences.json and reads them back after a restart, which
 * drops whatever was not saved. The failure cases check three things together: what Save returns,
 * what is logged for support and which notice is left for the parent. Files that can't be read are
 * moved aside, and a save that fails leaves the values in memory.
 */
#include "platform/data/Preferences.h"

#include "platform/data/DataNotices.h"
#include "platform/data/Files.h"
#include "support/EngineTest.h"
#include "support/InTheWay.h"
#include "support/ReadFile.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

using PreferencesTest = EngineTest;
using Notice = DataNotices::Notice;

TEST_F(PreferencesTest, ReachTheDiskOnSavePauseAndQuitButNotOnACrash) {
    // Each ending is paired with the count expected after it. The first does nothing, as in a
    // crash, so the 7 is lost and GetInt gives 0.
    const std::pair<std::function<void()>, int> endings[] = {
        {[] {}, 0},
        {[] { Preferences::Save(); }, 7},
        {[&] { engine->SetPaused(true); }, 7},
        {[&] { engine->Quit(); }, 7},
    };
    for (const auto& [ending, kept] : endings) {
        // Without this, the 7 that one ending saved would still be there for the next and hide a
        // save that never happened.
        std::filesystem::remove(dataFolder / "preferences.json");
        Restart();
        Preferences::SetInt("count", 7);
        ending();
        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), kept);
    }
}

TEST_F(PreferencesTest, KeepTheirTypesInAPrivateFile) {
    Preferences::SetString("digits", "12");
    Preferences::SetFloat("volume", 0.3f);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Preferences::Save();
    Restart();

    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // The text "12" is not converted to a number: asked for as an int, it gives the default.
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(std::filesystem::status(dataFolder / "preferences.json").permissions(), std::filesystem::perms(0600));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptAside) {
    // The last holds a record under a key that is named twice: neither copy counts, and the file keeps both.
    const std::string broken[] = {"{\"cut\": ", "[1]",
                                  "{\"PlayerPrefsSaveKey\": \"record\",\n \"PlayerPrefsSaveKey\": \"garbage\"}\n"};
    // The first file set aside has the plain name, and later ones count from 2: number 0 gives
    // preferences.json.unreadable, number 1 gives preferences.json.unreadable-2.
    const auto aside = [&](size_t number) {
        const std::string first = (dataFolder / "preferences.json.unreadable").string();
        return number ? fmt::format("{}-{}", first, number + 1) : first;
    };
    for (size_t number = 0; number < std::size(broken); ++number) {
        WriteFile(dataFolder / "preferences.json", broken[number]);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("PlayerPrefsSaveKey"));
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.unreadable")));
        EXPECT_THAT(DataNotices::Take(), ElementsAre(Notice{DataNotices::Kind::SetAside, aside(number)}));
    }
    // Compared only after the last round, so that a later file set aside over an earlier one would
    // show.
    for (size_t number = 0; number < std::size(broken); ++number)
        EXPECT_EQ(ReadFile(aside(number)), broken[number]);
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndCanBeTriedAgain) {
    {
        // The disk counts as full for as long as this object lives, so the save after the block
        // can succeed.
        const InTheWay::DiskFull full;
        Preferences::SetInt("count", 7);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
        EXPECT_THAT(DataNotices::Take(), ElementsAre(Notice{DataNotices::Kind::CantSave, dataFolder.string()}));
        Preferences::SetInt("count", 8);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
        // The second failure is logged again, but the parent is not told twice.
        EXPECT_THAT(DataNotices::Take(), testing::IsEmpty());
    }
    // Nothing is set again before this save: the 8 comes from memory, where the failed save left
    // it.
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 8);
}

// A file of the most that is read plays, as a hand-made one may; written back, indented, it would pass that bound and
// read as unreadable at the next start. The old file stays, and the parent is told that it has grown too large to be
// written, not that the folder refuses it.
TEST_F(PreferencesTest, ASaveThatWouldPassTheBoundKeepsTheOldFile) {
    const auto file = dataFolder / "preferences.json";
    const std::string head = "{\"PlayerPrefsSaveKey\":\"", tail = "\",\"count\":7}\n";
    // The x's fill what head and tail leave, 36 bytes less than the bound, so the file is exactly
    // MostFileBytes long.
    const std::string whole = head + std::string(Preferences::MostFileBytes - head.size() - tail.size(), 'x') + tail;
    WriteFile(file, whole);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 7);
    Preferences::SetInt("count", 8);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_THAT(DataNotices::Take(), ElementsAre(Notice{DataNotices::Kind::TooLargeToSave, file.string()}));
    // Quitting saves too, so the old file has to outlast a second attempt.
    engine->Quit();
    TakeErrors();
    EXPECT_EQ(ReadFile(file), whole);

    Restart();
    // The 8 was never written, so the old 7 is back.
    EXPECT_EQ(Preferences::GetInt("count"), 7);
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "preferences.json.unreadable"));
    EXPECT_THAT(DataNotices::Take(), testing::IsEmpty());
}

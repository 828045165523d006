/*
 * Checks that a player's record survives restarts, failed uploads, damaged copies and play on
 * other devices. Values go through LocalPlayerPrefs into one Base64 text of JSON, which is kept in
 * the local preferences and, when signed in, in a cloud that Cloud plays here. SetInstanceNull
 * drops the loaded record, so the next access loads it again and chooses between the copies; flags
 * on the cloud must therefore be set before that access. Restart goes further and shows what
 * reached the disk. Errors and notices are taken out and compared, as they are part of the result.
 */
#include "base/state/LocalPlayerPrefs.h"
#include "base/state/SceneState.h"
#include "platform/data/Crypto.h"
#include "platform/data/DataNotices.h"
#include "platform/data/Files.h"
#include "platform/data/Preferences.h"
#include "support/EngineTest.h"
#include "support/InTheWay.h"
#include "support/ReadFile.h"

#include <ranges>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using namespace Qel::State;
using namespace Tofkin::GameState::JsonUtils;
using Platform::Value;
using Platform::Crypto::ToBase64;
using Prefs = LocalPlayerPrefs;
namespace Preferences = Platform::Preferences;

namespace {

// After a download that failed it holds nothing, and takes nothing. The server may refuse an upload, take it with the
// answer lost on the way, or say that it took one that it didn't keep.
struct Cloud : ICloudPrefs {
    enum class Upload { Taken, Refused, Unanswered, NotKept };

    bool IsSignedIn() const override { return signedIn; }
    std::string GetString(const std::string&) const override { return latest ? text : ""; }
    bool IsUpToDate() const override { return latest; }
    // Holds the text back until Save decides whether the server keeps it, so a refused upload
    // leaves the old text in place.
    void SetString(const std::string&, const std::string& value) override { sending = value; }
    // Not a coroutine itself, so when offline it throws at the call and not from the task that it
    // returns. Such a call isn't counted in uploads, while a refused one is.
    Task<bool> Save() override {
        if (offline)
            throw std::runtime_error("no network");
        ++uploads;
        // What is kept and what is answered can differ: Unanswered keeps the text but answers
        // false, and NotKept answers true but leaves the old text.
        if (upload == Upload::Taken || upload == Upload::Unanswered)
            text = sending;
        return Answer(upload == Upload::Taken || upload == Upload::NotKept);
    }
    static Task<bool> Answer(bool taken) { co_return taken; }

    bool signedIn = true;
    bool latest = true;
    bool offline = false;
    Upload upload = Upload::Taken;
    std::string text;
    std::string sending;
    int uploads = 0;
};

class LocalPlayerPrefsTest : public EngineTest {
protected:
    // The cloud member is initialised before this body runs, although it is declared below. The
    // prefs and the test share it, so a test can change the server's behaviour midway.
    LocalPlayerPrefsTest() { Prefs::SetCloudStore(cloud); }

    std::shared_ptr<Cloud> cloud = std::make_shared<Cloud>();
};

}

TEST(JsonUtils, BothContractsRoundTripAndDifferInForm) {
    GroupState group{.GroupId = "toys"};
    group.Items[7] = {{"Ball", "g1", true}, {{"Colour", "red"}}};

    for (const auto contract : {ContractResolver::Default, ContractResolver::DictionaryFriendly}) {
        const auto read = GetObjectFromJson<GroupState>(GetJsonString(group, contract), contract);
        EXPECT_EQ(read->GroupId, "toys");
        EXPECT_EQ(read->Items.at(7).UniqueId.ToString(), "Name: Ball Guid: g1 Extra: True");
        EXPECT_EQ(read->Items.at(7).State.at("Colour").AsText(), "red");
    }
    // The default form keeps the member names and writes the map as an object with the key "7".
    // The friendly form below starts names in lower case and writes the map as a list of entries,
    // each with its value under "value".
    const Value plain = Value::ParseJson(GetJsonString(group));
    EXPECT_EQ(plain.At("$type").AsText(), "Qel.State.GroupState, Tofkin");
    EXPECT_TRUE(plain.At("Items").Find("7"));
    const Value friendly = Value::ParseJson(GetJsonString(group, ContractResolver::DictionaryFriendly));
    EXPECT_TRUE(friendly.At("items").At("$values").Items().at(0).At("value").Find("uniqueId"));

    // Blank text gives null, but the text of another type is an error and not an empty group.
    EXPECT_EQ(GetObjectFromJson<GroupState>(" "), nullptr);
    EXPECT_THROW(GetObjectFromJson<GroupState>(GetJsonString(UniqueId())), Platform::DataError);
}

TEST(SceneState, PopsTheFirstMatchingGroup) {
    SceneState state(1);
    state.GroupStates = {{"a", "same"}, {"b", "same"}};
    EXPECT_EQ(state.PopGroupByName("same")->GroupId, "a");
    // Popping removes the group, so "a" is gone while "b", of the same name, is still there.
    EXPECT_FALSE(state.PopGroupById("a"));
    EXPECT_TRUE(state.PopGroupById("b"));
}

TEST_F(LocalPlayerPrefsTest, OnlySavedValuesSurviveARestart) {
    Prefs::SetInt("gone", 1);
    Prefs::SetInt("int", 4);
    Prefs::SetFloat("float", 2.5f);
    // Looks like a date, and must come back letter for letter.
    Prefs::SetString("date", "2026-01-01T12:00:00Z");
    Prefs::SetString("digits", "12");
    Prefs::SetString("json", GetJsonString(UniqueId{"Ball"}));
    Prefs::SetInt("int", 5);
    Prefs::DeleteKey("gone");
    EXPECT_TRUE(Prefs::Save(false));
    Prefs::SetInt("unsaved", 1);
    Restart();

    EXPECT_FALSE(Prefs::HasKey("gone") || Prefs::HasKey("unsaved"));
    EXPECT_EQ(Prefs::GetInt("gone", 9), 9);
    EXPECT_EQ(Prefs::GetInt("int"), 5);
    EXPECT_EQ(Prefs::GetFloat("float"), 2.5f);
    // A number is read as the type asked for, and so is a text of digits. The other way is
    // refused: a stored number isn't given out as text.
    EXPECT_EQ(Prefs::GetInt("float"), 2);
    EXPECT_EQ(Prefs::GetInt("digits"), 12);
    EXPECT_EQ(Prefs::GetString("date"), "2026-01-01T12:00:00Z");
    EXPECT_EQ(Prefs::GetObject<UniqueId>("json").Name, "Ball");
    EXPECT_THROW(Prefs::GetString("int"), Platform::DataError);
    EXPECT_THROW(Prefs::GetInt("date"), Platform::DataError);
}

// The local record here was not made from the cloud's: it came from another build, or from before the sign-in.
TEST_F(LocalPlayerPrefsTest, CloudCopyWinsWhileSignedIn) {
    Prefs::SetString("name", "cloud");
    Prefs::Save(true);
    // Written past the prefs, so the local copy now disagrees with the cloud's when the record is
    // next loaded.
    Preferences::SetString(Prefs::GameDataSaveKey, ToBase64(R"({"keys": ["name"], "values": ["local"]})"));
    Prefs::SetInstanceNull();
    EXPECT_EQ(Prefs::GetString("name"), "cloud");
    // Saves locally without an upload, so the count stays at 1. It also replaces the "local"
    // record with the one loaded from the cloud, which is why "cloud" is still read after signing
    // out.
    Prefs::Save(false);
    EXPECT_EQ(cloud->uploads, 1);

    cloud->signedIn = false;
    Prefs::SetInstanceNull();
    EXPECT_EQ(Prefs::GetString("name"), "cloud");
    Prefs::SetString("name", "offline");
    Prefs::Save(true);
    EXPECT_EQ(cloud->uploads, 1);
}

// A FIFO in place of the file that would keep the local record: opening it would wait for a writer for good.
TEST_F(LocalPlayerPrefsTest, AFifoInPlaceOfTheKeptRecordIsNotOpened) {
    Prefs::SetString("name", "cloud");
    Prefs::Save(true);
    Preferences::SetString(Prefs::GameDataSaveKey, ToBase64(R"({"keys": ["name"], "values": ["local"]})"));
    const InTheWay::Fifo fifo(dataFolder / "PlayerPrefsSaveKey.replaced");
    Prefs::SetInstanceNull();
    // The value doesn't matter here. The read forces the load in which the cloud's record
    // displaces a different local one, and that is when the kept file would be written.
    Prefs::GetString("name");
    EXPECT_FALSE(fifo.WasOpened());
    TakeErrors();
}

// The record is in step with the cloud, and then a start plays on it without having read the cloud, or without the
// server taking its uploads. What happens at the next start, with the download well?
TEST_F(LocalPlayerPrefsTest, PlayThatTheCloudHasNotSeenGoesUpUnlessTheCloudHasChanged) {
    using enum Cloud::Upload;
    // Grown on another device from a copy that this one never had, as its lineage says.
    const std::string elsewhere =
        ToBase64(fmt::format(R"({{"keys": ["name", "{}"], "values": ["elsewhere", "{}"]}})", Prefs::LineageKey,
                             ToBase64(Platform::Crypto::Sha256("a copy of another device"))));
    // Holds a name and nothing else, so it has no lineage to show what it grew from.
    const std::string edited = ToBase64(R"({"keys": ["name"], "values": ["edited"]})");
    const auto replaced = dataFolder / "PlayerPrefsSaveKey.replaced";
    enum class Then { Nothing, AnotherDevicePlays, AnOlderBuildPlays, TheDownloadFailsAgain };
    // The flags and uploads describe the second start, and then what happens before the third. The
    // last three are what the third start must give: the name that is read, whether the load
    // itself uploads, and whether the local record is moved to the kept file.
    struct Case {
        const char* what;
        bool signedOut;
        bool inStep;
        // One save for each, with "newer" and then "newest"; it goes up only if the session is in step.
        std::vector<Cloud::Upload> uploads;
        Then then;
        std::string wins;
        bool goesUp;
        bool keptAside;
    };
    // For example, "unanswered, then refused" leaves "newer" in the cloud and "newest" here. The
    // third start must see that the cloud's copy is one that this record grew from, and send
    // "newest" up.
    const Case cases[] = {
        {"the download failed", false, false, {Taken}, Then::Nothing, "newer", true, false},
        {"signed out", true, false, {Taken}, Then::Nothing, "newer", true, false},
        {"the download failed twice", false, false, {Taken}, Then::TheDownloadFailsAgain, "newer", false, false},
        {"another device played", false, false, {Taken}, Then::AnotherDevicePlays, "elsewhere", false, true},
        // Its base no longer names the record, so the record can't know what the cloud holds.
        {"an older build rewrote it", false, false, {Taken}, Then::AnOlderBuildPlays, "older", false, true},
        {"uploaded, then elsewhere", false, true, {Taken}, Then::AnotherDevicePlays, "elsewhere", false, true},
        {"the upload failed", false, true, {Refused}, Then::Nothing, "newer", true, false},
        {"refused, then elsewhere", false, true, {Refused}, Then::AnotherDevicePlays, "elsewhere", false, true},
        // The first got there with its answer lost.
        {"unanswered, then refused", false, true, {Unanswered, Refused}, Then::Nothing, "newest", true, false},
        {"said taken, not kept", false, true, {NotKept}, Then::Nothing, "newer", true, false},
        {"taken, then not kept", false, true, {Taken, NotKept}, Then::Nothing, "newest", true, false},
    };
    // Kept outside the loop because the cases share one run, and the notice comes once a run.
    bool toldOfReplaced = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *cloud = {};
        // The cloud is reset in place, since the prefs hold the same object. The local record and
        // the kept file go too, so that no case sees what the one before it left.
        Preferences::DeleteAll();
        std::filesystem::remove(replaced);
        Prefs::SetInstanceNull();
        // The first start, which leaves the same "older" record here and in the cloud.
        Prefs::SetString("name", "older");
        Prefs::Save(true);

        cloud->latest = c.inStep;
        cloud->signedIn = !c.signedOut;
        Prefs::SetInstanceNull();
        for (size_t save = 0; save < c.uploads.size(); ++save) {
            cloud->upload = c.uploads[save];
            Prefs::SetString("name", save == 0 ? "newer" : "newest");
            Prefs::Save(true);
        }
        // The text as the second session left it. It is taken before an older build may rewrite
        // the record, whereas local below is what the third start finds.
        const std::string played = Preferences::GetString(Prefs::GameDataSaveKey);
        if (c.then == Then::AnotherDevicePlays)
            cloud->text = elsewhere;
        if (c.then == Then::AnOlderBuildPlays)
            Preferences::SetString(Prefs::GameDataSaveKey, edited);

        const std::string local = Preferences::GetString(Prefs::GameDataSaveKey);
        const int uploads = cloud->uploads;
        cloud->signedIn = true;
        cloud->latest = c.then != Then::TheDownloadFailsAgain;
        cloud->upload = Taken;
        Prefs::SetInstanceNull();
        // This read loads the record, and any upload counted in the next line comes from that
        // load, as nothing has called Save since the count was taken.
        EXPECT_EQ(Prefs::GetString("name"), c.wins);
        EXPECT_EQ(cloud->uploads, uploads + (c.goesUp ? 1 : 0));
        if (c.goesUp) {
            // The saved text goes up unchanged, not written anew.
            EXPECT_EQ(cloud->text, played);
        }
        EXPECT_EQ(std::filesystem::exists(replaced), c.keptAside);
        if (c.keptAside && std::filesystem::exists(replaced)) {
            EXPECT_EQ(ReadFile(replaced), local);
        }
        // A parent is told where that play is, once a run.
        const Platform::DataNotices::Notice toldOf{Platform::DataNotices::Kind::Replaced, replaced.string()};
        EXPECT_EQ(std::ranges::count(Platform::DataNotices::Take(), toldOf), c.keptAside && !toldOfReplaced ? 1 : 0);
        toldOfReplaced = toldOfReplaced || c.keptAside;

        // What went up is in step, and stays so.
        Prefs::Save(true);
        Prefs::SetInstanceNull();
        EXPECT_EQ(Prefs::GetString("name"), c.wins);
    }
}

// Each load adds the copy that the record came from, and the record carries the last 32 wherever it goes.
TEST_F(LocalPlayerPrefsTest, TheRecordNamesTheLastCopiesThatItGrewFrom) {
    // Base64 has no spaces, so a space can separate the fingerprints in one text.
    const auto fingerprint = [](std::string_view text) { return ToBase64(Platform::Crypto::Sha256(text)); };
    const auto lineage = [] {
        std::vector<std::string> fingerprints;
        for (const auto word : std::views::split(Prefs::GetString(Prefs::LineageKey), ' '))
            fingerprints.emplace_back(word.begin(), word.end());
        return fingerprints;
    };
    std::vector<std::string> loaded;
    for (int load = 0; load < 40; ++load) {
        // Loads 0, 3, 6 and so on are signed out, so the lineage has to carry on through local and
        // cloud copies alike.
        cloud->signedIn = load % 3 != 0;
        Prefs::SetInstanceNull();
        // Loads the record but doesn't save it, so the preferences still hold the text that it was
        // loaded from, and that text is fingerprinted next.
        Prefs::SetInt("load", load);
        if (load > 0)
            loaded.push_back(fingerprint(Preferences::GetString(Prefs::GameDataSaveKey)));
        Prefs::Save(true);
    }
    // The 39 loads after the first each add one, so the last 32 are those of loads 8 to 39.
    EXPECT_THAT(lineage(), ElementsAreArray(loaded.end() - 32, loaded.end()));

    std::string many;
    for (int i = 0; i < 100; ++i)
        many += fingerprint(std::to_string(i)) + " ";
    Prefs::SetString(Prefs::LineageKey, many);
    Prefs::Save(false);
    const std::string saved = Preferences::GetString(Prefs::GameDataSaveKey);
    cloud->signedIn = false;
    Prefs::SetInstanceNull();
    EXPECT_EQ(lineage().size(), 32u);
    EXPECT_EQ(lineage().back(), fingerprint(saved));
    // The copy just loaded takes one of the 32 places, which leaves 31 of the hundred: 69 to 99.
    EXPECT_EQ(lineage().front(), fingerprint("69"));
}

TEST_F(LocalPlayerPrefsTest, BadCloudCopyGivesWayToTheLocalOne) {
    Prefs::SetString("name", "Tobbo");
    Prefs::Save(true);
    // Each text fails at a different stage. The one cut to 40 characters is still whole Base64, as
    // 40 is a multiple of 4, but its 30 bytes end in the middle of the JSON. The last decodes and
    // parses, but has a key without a value.
    for (const std::string& bad : {std::string("not Base64!"), cloud->text.substr(0, 40), ToBase64("{}"), ToBase64(" "),
                                   ToBase64("\xff\xfe"), ToBase64(R"({"keys": ["name"], "values": []})")}) {
        cloud->text = bad;
        Prefs::SetInstanceNull();
        EXPECT_EQ(Prefs::GetString("name"), "Tobbo");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cloud copy")));
        // The unreadable text is kept whole in the local preferences.
        EXPECT_THAT(Preferences::All().ToJson(), HasSubstr('"' + bad + '"'));
        // Nothing is lost to the child, so nobody is told on screen.
        EXPECT_THAT(Platform::DataNotices::Take(), testing::IsEmpty());
    }
}

TEST_F(LocalPlayerPrefsTest, EitherCopyIsWrittenWhenTheOtherFails) {
    cloud->offline = true;
    Prefs::SetInt("coins", 1);
    // Save tells whether the local copy was written. A failed upload is logged and doesn't make it
    // false, and in the next part a good upload doesn't make it true.
    EXPECT_TRUE(Prefs::Save(true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no network")));

    cloud->offline = false;
    Prefs::SetInt("coins", 2);
    {
        // Lasts to the end of this block, so the disk is full for this one Save.
        const InTheWay::DiskFull full;
        EXPECT_FALSE(Prefs::Save(true));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_EQ(cloud->text, Prefs::ExtractSave());

    Restart();
    // The disk still has the record of the first save; the 2 got no further than the cloud.
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(LocalPlayerPrefsTest, ALocalCopyThatIsNotATextIsKeptToo) {
    Preferences::SetInt(Prefs::GameDataSaveKey, 75);
    // The first access loads the record, which moves the number aside as the text "75".
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("local copy")));
    EXPECT_EQ(Preferences::GetString("PlayerPrefsSaveKey.unreadable"), "75");
    // The game starts anew, and the window says where the old record is.
    EXPECT_THAT(Platform::DataNotices::Take(),
                ElementsAre(Platform::DataNotices::Notice{Platform::DataNotices::Kind::SetAside,
                                                          (dataFolder / "preferences.json").string() +
                                                              " (PlayerPrefsSaveKey.unreadable)"}));
}

TEST_F(LocalPlayerPrefsTest, BadLocalCopyOutlastsTheNextSave) {
    Preferences::SetString(Prefs::GameDataSaveKey, "garbled");
    // Loading comes before the change, so the garbled text is already under its other key when
    // Save writes the new record over it.
    Prefs::SetInt("new", 1);
    Prefs::Save(false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("local copy")));
    Restart();
    EXPECT_EQ(Prefs::GetInt("new"), 1);
    EXPECT_EQ(Preferences::GetString("PlayerPrefsSaveKey.unreadable"), "garbled");
}

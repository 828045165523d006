#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/data/Utf8.h"
#include "support/EngineTest.h"
#include "support/InTheWay.h"
#include "support/ReadFile.h"

#include <fmt/ranges.h>
#include <unistd.h>

namespace {

using namespace Platform;
using testing::HasSubstr;

NAMED_ENUM(Metal, Tin, Gold = 5, Lead);

struct Toy {
    virtual ~Toy() = default;
    static void Describe(Fields<Toy>& fields) {
        fields.Add("_id", &Toy::id).SavedAs("Id").Required();
        fields.Add("Price", &Toy::price).NotSaved();
        fields.Check([](const Toy& toy) {
            if (toy.price < 0)
                throw std::invalid_argument("Price must not be negative");
        });
    }
    std::string id;
    int price = 0;
};

struct Drum : Toy {
    static void Describe(Fields<Drum>& fields) {
        fields.Base<Toy>();
        fields.Add("Rim", &Drum::rim);
    }
    Metal rim = Metal::Tin;
};

struct ToyBox {
    static void Describe(Fields<ToyBox>& fields) {
        fields.Add("Toys", &ToyBox::toys);
        fields.Add("Best", &ToyBox::best);
        fields.Add("Marbles", &ToyBox::marbles);
        fields.Add("Coins", &ToyBox::coins);
        fields.Add("Label", &ToyBox::label);
        fields.Computed("Count", [](const ToyBox& box) { return static_cast<int>(box.toys.size()); });
    }
    std::vector<std::shared_ptr<Toy>> toys;
    std::shared_ptr<Toy> best;
    int marbles = 0;
    std::map<Metal, float> coins;
    std::optional<std::string> label;
};

NAMED_ENUM(Shelf, Low, High = 3);

// Where a drum stands: a shelf of a later build may be one that this build lacks.
struct Stand {
    static void Describe(Fields<Stand>& fields) {
        fields.Add("Shelf", &Stand::shelf).KeepsUnknownNumbers();
        fields.Add("Rim", &Stand::rim);
        fields.Add("Coins", &Stand::coins);
    }
    Shelf shelf = Shelf::High;
    Metal rim = Metal::Lead;
    std::map<Metal, int> coins;
};

// Moments, as a save holds them.
struct Alarm {
    static void Describe(Fields<Alarm>& fields) {
        fields.Add("Due", &Alarm::due);
        fields.Add("Set", &Alarm::set).OnDeviceClock();
    }
    DateTime due, set;
};

struct Alarms {
    static void Describe(Fields<Alarms>& fields) {
        fields.Add("List", &Alarms::list);
        fields.Add("First", &Alarms::first);
        fields.Add("ByMetal", &Alarms::byMetal);
        fields.Add("Spare", &Alarms::spare);
        fields.Add("Shipped", &Alarms::shipped);
        fields.Add("Never", &Alarms::never);
        fields.Add("Last", &Alarms::last);
    }
    std::vector<std::shared_ptr<Alarm>> list;
    std::shared_ptr<Alarm> first;
    std::map<Metal, Alarm> byMetal;
    std::optional<Alarm> spare;
    std::shared_ptr<const Alarm> shipped;
    DateTime never;
    DateTime last;
};

class DataTest : public EngineTest {
protected:
    DataTest() { RegisterTypes<Toy, Drum, ToyBox>(); }
};

TEST_F(DataTest, NamedRecordsAreSharedAndSaveWithTheirRunTimeClass) {
    Content::Provide("toys", "{ball: {_id: ball, Price: 3}, drum: {type: Drum, _id: drum, Rim: Lead}}");
    Content::Provide("box", "{Toys: toys, Best: 'toys#drum', Coins: {Gold: 100}}");
    const auto box = Content::Load<ToyBox>("box");
    EXPECT_EQ(box->best, box->toys.at(1));

    const std::string json = WriteValue(*box, DataFormat::Saved).ToJson();
    EXPECT_THAT(json, HasSubstr(R"("Best":{"$type":"Drum, Tofkin","Id":"drum","Rim":6})"));
    EXPECT_THAT(json, HasSubstr(R"("Gold":100.0},"Label":null,"Count":2})"));

    ToyBox loaded;
    ReadValue(loaded, Value::ParseJson(json), {DataFormat::Saved});
    EXPECT_EQ(loaded.toys.at(0)->price, 0);
    EXPECT_EQ(WriteValue(loaded, DataFormat::Saved).ToJson(), json);
}

// When the base of a clock moves, so do the moments taken on it: each once, however many hold it, and the same in a
// save as in memory. A date never set, one of the device's own clock, and configuration stay.
TEST_F(DataTest, DatesMoveWithTheirClockOnceEachAndTheSameAsSaved) {
    const DateTime at = DateTime::FromCalendar({2026, 3, 1, 12}, DateTime::Kind::Utc);
    const auto alarm = [&](int hours) { return Alarm{at + TimeSpan::FromHours(hours), at}; };
    Alarms alarms;
    alarms.list = {std::make_shared<Alarm>(alarm(1)), std::make_shared<Alarm>(alarm(2))};
    alarms.first = alarms.list.front();
    alarms.byMetal = {{Metal::Gold, alarm(3)}};
    alarms.spare = alarm(4);
    alarms.shipped = std::make_shared<const Alarm>(alarm(5));
    alarms.last = DateTime::FromCalendar({9999, 12, 31});
    Value saved = WriteValue(alarms, DataFormat::Saved);

    const TimeSpan day = TimeSpan::FromDays(1);
    MoveDates(alarms, day);
    const auto hoursOn = [&](DateTime moment) { return (moment - at).TotalHours(); };
    EXPECT_EQ(hoursOn(alarms.first->due), 25);
    EXPECT_EQ(hoursOn(alarms.list.back()->due), 26);
    EXPECT_EQ(hoursOn(alarms.byMetal.at(Metal::Gold).due), 27);
    EXPECT_EQ(hoursOn(alarms.spare->due), 28);
    EXPECT_EQ(alarms.spare->set, at);
    EXPECT_EQ(hoursOn(alarms.shipped->due), 5);
    EXPECT_EQ(alarms.never, DateTime());
    EXPECT_EQ(alarms.last.ticks, DateTime::MaxTicks);

    MoveSavedDates<Alarms>(saved, day);
    EXPECT_EQ(saved.ToJson(), WriteValue(alarms, DataFormat::Saved).ToJson());
}

TEST_F(DataTest, RefusesBadContentAndForeignTypes) {
    Content::Provide("bad", "a: {Price: 1}\nb: {_id: b, Price: -1}\nc: {type: Drum, _id: c, Rim: Wood}");
    const auto load = [](const char* name) { return ErrorOf([=] { Content::Load<Toy>(name); }); };
    EXPECT_EQ(load("bad#a"), "bad.yaml:1: Toy needs '_id'");
    EXPECT_EQ(load("bad#b"), "bad.yaml:2: Toy: Price must not be negative");
    EXPECT_THAT(load("bad#c"), HasSubstr("bad.yaml:3: 'Wood' is not a Metal"));
    EXPECT_THAT(load("../outside"), HasSubstr("outside the content folder"));

    const auto read = [](const std::string& json) {
        ToyBox box;
        return ErrorOf([&] { ReadValue(box, Value::ParseJson(json), {DataFormat::Saved}); });
    };
    EXPECT_EQ(read(R"({"Newer": 1})"), "");
    EXPECT_THAT(read(R"({"Best": {"$type": "ToyBox, Tofkin"}})"), HasSubstr("expected Toy, found ToyBox"));
    EXPECT_THAT(read("{\n\"Label\": 7\n}"), HasSubstr("JSON:2: expected a text"));
    EXPECT_THAT(read(R"({"Label": )"), HasSubstr("not valid JSON"));
    EXPECT_THAT(read(std::string(5000, '[')), HasSubstr("nested too deeply"));
    // Readers differ on which of two members of one name counts, at any depth.
    EXPECT_THAT(read("{\"Label\": \"a\",\n\"Label\": \"b\"}"),
                HasSubstr("JSON:2: the member \"Label\" is named twice"));
    EXPECT_THAT(read(R"({"Toys": [{"Id": "a", "Rim": 5, "Id": "a"}]})"), HasSubstr("\"Id\" is named twice"));
    EXPECT_EQ(read(R"({"Toys": [{"Id": "a"}, {"Id": "a"}], "Best": {"Id": "a"}})"), "");
}

// A saved enum that names no member costs only that value: most read as their start value, and a field that names
// a thing keeps the number for the build that knows it. Content is still read strictly.
TEST_F(DataTest, ASavedEnumThatNamesNoMemberIsReadAsTheStartValueOrKept) {
    struct Case {
        const char* json;
        int shelf;
        Metal rim;
        std::map<Metal, int> coins;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"Shelf": 9, "Rim": 9})",
         9,
         Metal::Lead,
         {},
         "the saved Shelf 9 names no member of this build; it is kept"},
        {R"({"Shelf": 1e12, "Rim": -1})", std::numeric_limits<int>::max(), Metal::Lead, {}, "Metal -1 names no member"},
        {R"({"Shelf": "Attic", "Rim": "Bronze"})", 3, Metal::Lead, {}, "the saved Metal 'Bronze' names no member"},
        {R"({"Shelf": 0, "Rim": "Gold", "Coins": {"Bronze": 3, "Gold": 2}})",
         0,
         Metal::Gold,
         {{Metal::Gold, 2}},
         "the saved key 'Bronze' names nothing"},
    };
    for (const auto& [json, shelf, rim, coins, logged] : cases) {
        logLines.clear();
        Stand stand;
        ReadValue(stand, Value::ParseJson(json), {DataFormat::Saved});
        EXPECT_EQ(static_cast<int>(stand.shelf), shelf) << json;
        EXPECT_EQ(stand.rim, rim) << json;
        EXPECT_EQ(stand.coins, coins) << json;
        EXPECT_THAT(logLines, testing::Contains(HasSubstr(logged))) << json;
        EXPECT_EQ(WriteValue(stand, DataFormat::Saved).At("Shelf").AsInt(), shelf) << json;
    }

    // Content names members, and is read strictly.
    const std::pair<const char*, const char*> authored[] = {{"Shelf: Attic", "'Attic' is not a Shelf"},
                                                            {"Rim: Bronze", "'Bronze' is not a Metal"},
                                                            {"Coins: {Bronze: 1}", "'Bronze' is not a Metal"}};
    for (const auto& [yaml, refused] : authored) {
        Stand stand;
        EXPECT_THAT(ErrorOf([&] { ReadValue(stand, Value::ParseYaml(yaml, "stand")); }), HasSubstr(refused)) << yaml;
    }
}

// A parent is told the kind of fault in their own language; the message says it exactly.
TEST_F(DataTest, AFaultSaysWhatKindItIs) {
    const std::pair<const char*, FaultKind> cases[] = {
        {"Marbles: 3\nToys: [toys#ball, toys#drum", FaultKind::CutShort},
        {"Label: \"a label\nMarbles: 3", FaultKind::BrokenQuote},
        {"Label: 'a label\nMarbles: 3", FaultKind::BrokenQuote},
        {"Marbles: cheap", FaultKind::NotANumber},
        {"Marbles: 2.5", FaultKind::NotANumber},
        {"Marbels: 3", FaultKind::UnknownName},
        {"Coins: {Wood: 1}", FaultKind::UnknownName},
        {"Best: toys#whistle", FaultKind::UnknownName},
        {"Best: {Price: 1}", FaultKind::Missing},
        {"Best: nowhere#whistle", FaultKind::Missing},
        {"\tMarbles: 3", FaultKind::Malformed},
        {"Toys: {ball: 1}", FaultKind::Malformed},
    };
    Content::Provide("toys", "{ball: {_id: ball}, drum: {type: Drum, _id: drum}}");
    int number = 0;
    for (const auto& [yaml, kind] : cases) {
        // Each under a name of its own, as a record once read is kept.
        const std::string name = fmt::format("box{}", number++);
        std::optional<FaultKind> found;
        try {
            Content::Provide(name, yaml);
            Content::Load<ToyBox>(name);
        } catch (const DataError& error) {
            found = error.kind;
        }
        EXPECT_EQ(found, kind) << yaml;
    }
}

// Aliases of aliases: nine lines that stand for 9^9 values would take gigabytes. These six stand for 9^6, beyond the
// bound yet small enough that reading them in full, were it not there, would fail this test rather than the machine.
TEST_F(DataTest, AFileWhoseAliasesStandForTooManyValuesIsRefused) {
    std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x]";
    for (const std::string name : {"b", "c", "d", "e", "f"}) {
        const std::string alias = "*" + std::string(1, static_cast<char>(name[0] - 1));
        bomb += fmt::format("\n{}: &{} [{}]", name, name, fmt::join(std::vector(9, alias), ", "));
    }
    try {
        Value::ParseYaml(bomb, "config/needs.yaml");
        ADD_FAILURE() << "read in full";
    } catch (const DataError& error) {
        // The entry of the line that passes the bound: the five before it hold 74732 values.
        EXPECT_STREQ(error.what(), "config/needs.yaml:6: it holds more than 100000 values, with its aliases in full");
        EXPECT_EQ(error.kind, FaultKind::TooLarge);
    }

    // As the game's own files use them, aliases are read in full.
    const Value shared = Value::ParseYaml("taps: &taps [Bonk, Boop]\nfirst: *taps\nsecond: {clears: *taps}", "a.yaml");
    EXPECT_EQ(shared.At("second").At("clears").Items().at(1).AsText(), "Boop");
}

TEST_F(DataTest, ASavedNumberBeyondItsFieldIsRoundedIntoItAndElsewhereRefused) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    constexpr float mostFloat = std::numeric_limits<float>::max();
    const auto box = [](std::string_view marbles, std::string_view gold, DataFormat format) {
        ToyBox read;
        ReadValue(read, Value::ParseJson(fmt::format(R"({{"Marbles": {}, "Coins": {{"Gold": {}}}}})", marbles, gold)),
                  {format});
        return std::pair(read.marbles, read.coins.at(Metal::Gold));
    };
    const std::tuple<const char*, const char*, int, float> saved[] = {
        {"12.5", "1e39", 13, mostFloat},
        {"-0.4", "-1e39", 0, -mostFloat},
        {"99999999999", "2.5", most, 2.5f},
        {"-1e300", "1e300", least, mostFloat},
        {"7", "0", 7, 0},
    };
    for (const auto& [marbles, gold, wholeNumber, number] : saved)
        EXPECT_EQ(box(marbles, gold, DataFormat::Saved), std::pair(wholeNumber, number)) << marbles << " " << gold;
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("JSON:1: a saved number that is not a whole number in range is "
                                                      "read as 13")));

    // Elsewhere it is refused, saying what was expected and what was found.
    const auto refused = [&](const char* marbles, const char* gold) {
        return ErrorOf([&] { box(marbles, gold, DataFormat::Plain); });
    };
    const std::string whole = "expected a whole number from -2147483648 to 2147483647, found ";
    EXPECT_THAT(refused("99999999999", "0"), HasSubstr(whole + "one beyond that range"));
    EXPECT_THAT(refused("12.5", "0"), HasSubstr(whole + "one with a fraction"));
    EXPECT_THAT(refused("1", "-1e39"),
                HasSubstr("expected a number from -3.4028235e+38 to 3.4028235e+38, found one beyond that range"));
    EXPECT_THAT(refused("\"12\"", "0"), HasSubstr("expected a whole number, found a text"));
}

TEST_F(DataTest, DatesReadBackAsWritten) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T08:03:42.5Z", "9999-12-31T23:59:59.9999999Z"})
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
    for (const char* text : {"2026-02-29T00:00:00", "2026-01-01", "2026-01-01T12:00:00X"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    EXPECT_EQ(DateTime::ParseIso("1970-01-01T03:00:00+03:00")->ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::ParseGeneral("12/20/2026 08:03:42")->ToIso(), "2026-12-20T08:03:42");

    // Moving a moment stops at either end, so that it still reads back.
    const DateTime late = DateTime::FromCalendar({9999, 12, 31, 23, 0, 0}, DateTime::Kind::Utc);
    const DateTime last = DateTime::ParseIso("9999-12-31T23:59:59.9999999Z").value();
    EXPECT_EQ(late + TimeSpan::FromHours(24), last);
    EXPECT_EQ(late - TimeSpan{std::numeric_limits<int64_t>::min()}, last);
    EXPECT_EQ((late + TimeSpan::FromDays(1e6)).ToIso(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime() - TimeSpan::FromSeconds(1), DateTime());
    EXPECT_EQ(DateTime() + TimeSpan{std::numeric_limits<int64_t>::min()}, DateTime());
    EXPECT_EQ(late - TimeSpan::FromHours(1), DateTime::FromCalendar({9999, 12, 31, 22, 0, 0}));
}

// Whole up to the longest path that the system takes; past it, its end, from a slash where there is one, and whole
// characters of any script.
TEST(ShownPaths, AreWholeUpToTheBoundAndElseKeepTheirEnd) {
    std::string deep;
    while (deep.size() < Files::LongestPath - 4)
        deep += "/kept-games";
    deep.resize(Files::LongestPath - std::string_view("/a.json").size());
    const std::string cyrillic = "/" + std::string(2000, 'x') + "/" + [] {
        std::string name;
        for (int i = 0; i < 1500; ++i)
            name += "сохранение";
        return name;
    }();
    // A path is any bytes: one that ends in bytes that continue a character none began is still shown by its end.
    const std::string broken = "/" + std::string(2000, 'x') + "/" + std::string(Files::LongestPath, '\x80');
    const struct {
        std::string path, starts;
    } cases[] = {
        {"/home/mia/.local/share/tofkin/preferences.json (GameState.unreadable)", "/home/mia/"},
        {deep + "/a.json", "/kept-games"},
        {deep + "/ab.json", "…/kept-games/"},
        {deep + deep + "/preferences.json (GameState.unreadable)", "…/"},
        {cyrillic, "…"},
        {broken, "…\x80"},
    };
    for (const auto& [path, starts] : cases) {
        // Bytes of their own, with nothing after them, so that a read past the end is one.
        const std::vector<char> bytes(path.begin(), path.end());
        const std::string shown = Files::Shown({bytes.data(), bytes.size()});
        SCOPED_TRACE(shown.substr(0, 40));
        EXPECT_LE(shown.size(), Files::LongestPath);
        EXPECT_THAT(shown, testing::StartsWith(starts));
        if (!shown.starts_with("…")) {
            EXPECT_EQ(shown, path);
            continue;
        }
        const std::string end = shown.substr(std::string_view("…").size());
        EXPECT_THAT(path, testing::EndsWith(end));
        EXPECT_GT(end.size(), Files::LongestPath - 40);
        if (path == broken)
            continue;
        EXPECT_EQ(Utf8::Encode(Utf8::Decode(end)), end);
        EXPECT_EQ(Utf8::Decode(end).find(U'\uFFFD'), std::u32string::npos);
    }
}

TEST_F(DataTest, AFailedReplaceLeavesTheOldFile) {
    const auto file = dataFolder / "save";
    Files::Replace(file, "old", 3, Files::Access::OwnerOnly);
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    {
        const InTheWay::DiskFull full;
        EXPECT_THROW(Files::Replace(file, "new", 3), std::system_error);
    }
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder), {}), 1);

    // What would pass the bound that the file is read back with is never written.
    try {
        Files::Replace(file, "newer", 4);
        ADD_FAILURE() << "five bytes were written within a bound of four";
    } catch (const Files::PastTheBound& problem) {
        EXPECT_THAT(problem.what(), HasSubstr(file.string()));
    }
    EXPECT_EQ(Files::Read(file, 4), "old");
    Files::Replace(file, "news", 4);
    EXPECT_EQ(Files::Read(file, 4), "news");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder), {}), 1);
}

// The new bytes go under a name of their own, so that nothing a crash left beside the file is opened or in the way.
TEST_F(DataTest, WhatACrashLeftOfAReplaceIsNeverInTheWay) {
    namespace fs = std::filesystem;
    const fs::path file = dataFolder / "save", outside = dataFolder / "outside";
    const std::tuple<const char*, const char*, std::function<void(const fs::path&)>> leftovers[] = {
        {"a folder with a file in it", "save.part", [](const fs::path& at) { fs::create_directories(at / "in"); }},
        {"a read-only file", "save.part",
         [](const fs::path& at) {
             WriteFile(at, "cut");
             fs::permissions(at, fs::perms::owner_read);
         }},
        {"a link to a file outside", "save.part", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a file of this build", "save.part-3kq9zx", [](const fs::path& at) { WriteFile(at, "cut"); }},
    };
    for (const auto& [name, leftover, lay] : leftovers) {
        fs::remove_all(dataFolder);
        fs::create_directories(dataFolder);
        WriteFile(outside, "keep");
        lay(dataFolder / leftover);
        EXPECT_NO_THROW(Files::Replace(file, "new", 3, Files::Access::OwnerOnly)) << name;
        EXPECT_EQ(ReadFile(file), "new") << name;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600)) << name;
        EXPECT_EQ(ReadFile(outside), "keep") << name;
        // Removed where it can be, which a folder isn't: it is in nobody's way.
        EXPECT_EQ(fs::exists(fs::symlink_status(dataFolder / leftover)), fs::is_directory(dataFolder / leftover))
            << name;
        EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder), {}),
                  fs::is_directory(dataFolder / leftover) ? 3 : 2)
            << name;
    }
}

// The check makes a name of its own: nothing that already lies in the folder is opened, followed or in its way.
TEST_F(DataTest, TheWritableCheckTouchesNothingThatIsThere) {
    namespace fs = std::filesystem;
    const fs::path folder = dataFolder / "checked", outside = dataFolder / "outside";
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a link to a file outside", [&](const fs::path& probe) { fs::create_symlink(outside, probe); }},
        {"a folder", [](const fs::path& probe) { fs::create_directories(probe / "inside"); }},
        {"a read-only file",
         [](const fs::path& probe) {
             WriteFile(probe, "mine");
             fs::permissions(probe, fs::perms::owner_read);
         }},
    };
    for (const auto& [name, lay] : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteFile(outside, "keep");
        lay(folder / ".writable");
        EXPECT_EQ(Files::WhyNotWritable(folder), "") << name;
        EXPECT_EQ(ReadFile(outside), "keep") << name;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << name;
    }

    // Root writes into a folder whatever its permissions, but not into one that is immutable, nor into one that the
    // system keeps.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        const InTheWay::Immutable fixed(folder);
        if (geteuid() == 0 && !fixed) {
            // Root that may neither set the flag nor mount: the case is tried again where the test is root of its own.
            ASSERT_EQ(InTheWay::RunAgainAsRootOfItsOwn(), 0) << "where it is root, the case failed";
            return;
        }
        EXPECT_THAT(Files::WhyNotWritable(folder), HasSubstr(folder.string()));
    }
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_THAT(Files::WhyNotWritable("/proc/self"), HasSubstr("/proc/self"));
    WriteFile(outside, "in the way");
    EXPECT_THAT(Files::WhyNotWritable(outside / "tofkin"), HasSubstr("outside"));
}

}

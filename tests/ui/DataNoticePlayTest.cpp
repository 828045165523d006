#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"
#include "platform/data/DataNotices.h"
#include "platform/data/Files.h"
#include "platform/data/Preferences.h"
#include "serve/PromoServices.h"
#include "support/InTheWay.h"
#include "support/PlayTest.h"
#include "support/ReadFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Kind = Platform::DataNotices::Kind;

// A data folder that can't be written plays from what it holds, saves nothing, and says so once. Tests may run as
// root, who writes into any folder whatever its permissions, so each folder here is also blocked in a way that holds
// for root: a file where a folder should be, a path too long to use, or a folder made immutable.
class DataNoticePlayTest : public PlayTest {
protected:
    void TearDown() override {
        PlayTest::TearDown();
        std::error_code ignored;
        fs::permissions(options.dataFolder, fs::perms::owner_all, ignored);
    }

    void ExpectTheNotice(const std::string& title) {
        Lines(fmt::format("wait-for DataNotice/**/OkButton 30\n expect text DataNotice contains \"{}\"\n"
                          "expect text DataNotice contains \"{}\"\n tap DataNotice/**/OkButton\n wait-gone DataNotice",
                          title, options.dataFolder.string()));
    }

    Services::TemporaryFolder folder;
};

TEST_F(DataNoticePlayTest, ThePathOfAKeptSaveBreaksAfterItsSlashesInEveryLanguageAndSize) {
    // Where the game keeps its data by default, and a folder whose name is longer than a line; with hyphens in both.
    // The long one lies straight in the temporary folder, with what makes it unique at its end, so that the message
    // takes as many lines whatever that is.
    const Services::TemporaryFolder longFolder("a-rather-long-folder-name-with-hyphens-replaced-2");
    const std::string longName = longFolder.path.filename();
    const std::pair<const char*, fs::path> folders[] = {{"usual", folder.path / "home/grown-up/.local/share/tofkin"},
                                                        {"long", longFolder.path}};
    for (const auto& [name, dataFolder] : folders) {
        options.dataFolder = dataFolder;
        Lines("allow-error \"The saved game can't be read\"\n include common/returning-player.play\n quit");
        for (const char* size : {"540 960", "720 960"})
            for (const char* language : {"English", "Russian"}) {
                SCOPED_TRACE(fmt::format("{} {} {}", name, size, language));
                Lines(fmt::format("device size {}\n device language {}\n given Money._money.Soft \"plenty\"\n start\n"
                                  "wait-for DataNotice/**/OkButton 30\n wait 1",
                                  size, language));
                Shot(fmt::format("data-notice-path-{}-{}-{}.png", name, size[0] == '5' ? "tall" : "wide", language));
                auto& shown = *Find("DataNotice/**/Path")->GetComponent<Platform::Text>();
                const std::string whole = (dataFolder / "preferences.json").string();
                std::string path;
                for (const std::string& line : shown.DrawnLines()) {
                    if (path.size() >= whole.size())
                        continue;
                    // A line ends after a slash, or after a hyphen only within the name that is longer than a line.
                    const std::string_view segment = std::string_view(path).substr(path.rfind('/') + 1);
                    EXPECT_TRUE(
                        path.empty() || path.ends_with('/') ||
                        (path.ends_with('-') && segment.size() < longName.size() && longName.starts_with(segment)))
                        << path;
                    path += line;
                }
                EXPECT_THAT(path, testing::StartsWith(whole));
                // As large as a short path: a name that had to be cut would shrink it.
                const float drawn = shown.DrawnSize();
                const std::string text = shown.text;
                ASSERT_NE(text.find(whole), text.npos);
                shown.text.replace(text.find(whole), whole.size(), "/home/mia/tofkin/preferences.json");
                EXPECT_EQ(drawn, shown.DrawnSize());
                shown.text = text;
                Lines("tap DataNotice/**/OkButton\n wait-gone DataNotice\n quit");
            }
    }
}

TEST_F(DataNoticePlayTest, AFolderThatCantBeMadeStillPlays) {
    std::ofstream(folder.path / "file") << "in the way";
    options.dataFolder = folder.path / "file/tofkin";
    Lines("allow-error \"The game can't save\"\n allow-error \"not saved\"\n start");
    ExpectTheNotice("The game can't save");
    Lines("wait-for NameWindow 30\n type \"Mia\"\n tap DoneButton\n wait-for TutorHand\n"
          "forget\n away 5\n expect log \"not saved\"\n expect count DataNotice == 0");
}

// A path is shown whole up to the longest that the system takes: a folder of 300 characters, whose kept save is named
// with its file, or one of 1000 where a file stands in the way. One beyond that is shown by its end, which names what
// can't be written, also where its names are too long for a line. The message keeps its full size in every window and
// language, whatever the path, and has room for each kind's words; the path alone scrolls, to its end, under a finger
// and under the mouse wheel.
TEST_F(DataNoticePlayTest, APathIsShownWholeOrByItsEndAndOnlyThePathScrolls) {
    const auto longerThan = [&](size_t length, size_t name = 0) {
        std::string path = folder.path.string();
        for (int segment = 0; path.size() < length; ++segment)
            path += name > 0 ? "/" + std::string(name, static_cast<char>('a' + segment % 26))
                             : fmt::format("/kept-games-of-the-family-{:03}", segment);
        return path.substr(0, length);
    };
    std::ofstream(folder.path / "file") << "in the way";
    const std::string seen = longerThan(300 - std::string_view("/preferences.json").size());
    const std::string blocked = (folder.path / "file").string() + longerThan(1000).substr(folder.path.string().size());
    const std::string tooLong = longerThan(5000);
    const std::string unbroken = longerThan(5000, 250);
    const struct {
        const char* name;
        std::string dataFolder;
        bool setAside;
        bool scrolls;
    } cases[] = {{"300", seen, true, false},
                 {"1000", blocked, false, true},
                 {"5000", tooLong, false, true},
                 {"unbroken", unbroken, false, true}};
    for (const auto& [name, dataFolder, setAside, scrolls] : cases) {
        options.dataFolder = dataFolder;
        const std::string shown = setAside ? dataFolder + "/preferences.json" : dataFolder;
        for (const char* size : {"540 960", "800 600"})
            for (const char* language : {"English", "Russian"}) {
                SCOPED_TRACE(fmt::format("{} {} {}", name, size, language));
                // A save that can't be read is set aside anew for each start.
                if (setAside)
                    Lines("allow-error \"The saved game can't be read\"\n include common/returning-player.play\n quit\n"
                          "given Money._money.Soft \"plenty\"");
                else
                    Lines("allow-error \"The game can't save\"\n allow-error \"not saved\"");
                Lines(fmt::format("device size {}\n device language {}\n start\n wait-for DataNotice/**/OkButton 30\n"
                                  "wait 1",
                                  size, language));
                const std::string shot =
                    fmt::format("data-notice-path-{}-{}-{}", name, size[0] == '5' ? "tall" : "wide", language);
                Shot(shot + ".png");
                // A short message leaves the path of 300 room enough.
                auto& view = *Find("DataNotice/**/Words")->GetComponent<Platform::ScrollView>();
                EXPECT_EQ(view.IsEnabled(), scrolls);
                // The other kinds of notice come over the same path, each in a window of its own.
                if (std::string_view(size) == "800 600")
                    for (const auto kind : {Kind::CantSave, Kind::SetAside, Kind::Replaced, Kind::NotReplaced,
                                            Kind::ReplacedUntold, Kind::NotReplacedUntold})
                        if (kind != (setAside ? Kind::SetAside : Kind::CantSave))
                            Platform::DataNotices::Post(kind, shown);
                Lines("wait 1");
                const auto notices = Play::Targets::Find("DataNotice");
                EXPECT_EQ(notices.size(), std::string_view(size) == "800 600" ? 6u : 1u);
                for (const Ref<Node>& notice : notices) {
                    SCOPED_TRACE(notice->Path());
                    const auto& message = *notice->Find("Panel/Content/Message")->GetComponent<Platform::Text>();
                    const auto& path = *notice->Find("Panel/Content/Words/Path")->GetComponent<Platform::Text>();
                    EXPECT_EQ(message.DrawnSize(), message.size) << "the message keeps its size";
                    EXPECT_LE(message.DrawnHeight(), message.GetNode().GetRect().size.y);
                    EXPECT_EQ(path.DrawnSize(), path.size) << "and so does the path";
                    EXPECT_GE(path.GetNode().GetRect().size.y, 3 * path.DrawnHeight() / path.DrawnLines().size())
                        << "which shows three lines at least";
                    std::string whole;
                    for (const std::string& line : path.DrawnLines())
                        whole += line;
                    if (scrolls) {
                        EXPECT_EQ(shown.size() > PATH_MAX, whole.starts_with("…/")) << whole;
                        if (whole.starts_with("…"))
                            whole.erase(0, std::string_view("…").size());
                        EXPECT_THAT(whole.size(), testing::AllOf(testing::Gt(900u), testing::Lt(4096u)));
                        EXPECT_THAT(shown, testing::EndsWith(whole));
                    } else {
                        EXPECT_THAT(whole, testing::StartsWith(shown));
                    }
                    const auto& scroll = *notice->Find("Panel/Content/Words")->GetComponent<Platform::ScrollView>();
                    EXPECT_TRUE(scroll.IsEnabled() || !scrolls);
                }
                if (notices.size() > 1)
                    Shot(shot + "-every-kind.png");
                while (Play::Targets::Find("DataNotice").size() > 1)
                    Lines("tap DataNotice/**/OkButton\n wait 1");
                if (scrolls) {
                    EXPECT_EQ(view.NormalizedPosition().y, 1) << "it begins at the top";
                    Lines("wheel DataNotice/**/Words -40");
                    EXPECT_LT(view.NormalizedPosition().y, 1) << "the wheel takes it down";
                    Lines("wheel DataNotice/**/Words -200");
                    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-6) << "to the end, and no further";
                    Shot(shot + "-end.png");
                    Lines("wheel DataNotice/**/Words 200");
                    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-6) << "and back to the top";
                    Lines("repeat 2\n swipe DataNotice/**/Words 0 3000 0.5\n end\n wait 1.5");
                    EXPECT_LT(view.NormalizedPosition().y, 0.001) << "a finger takes it to the end";
                }
                Lines("tap DataNotice/**/OkButton\n wait-gone DataNotice\n quit");
            }
    }
}

// The notices of the cloud's copy say which game goes on, as grown from this computer's or not, and call the game
// "the game" only once, for what is kept rather than for the program that keeps it.
TEST_F(DataNoticePlayTest, TheCloudsNoticesSayWhichGameGoesOn) {
    const struct {
        Kind kind;
        const char* language;
        const char* words;
    } cases[] = {
        {Kind::Replaced, "English", "wasn't continued from the one on this computer, so play goes on from the cloud."},
        {Kind::NotReplaced, "English", "The cloud's game stays on the computer that played it. This file couldn't be"},
        {Kind::ReplacedUntold, "English", "There's no telling whether it was continued from the one on this computer."},
        {Kind::NotReplacedUntold, "English", "there's no telling whether the game in the cloud was continued from it"},
        {Kind::Replaced, "Russian",
         "Игра в облаке не является продолжением игры этого компьютера, поэтому продолжается"},
        {Kind::NotReplaced, "Russian", "Игра в облаке не является продолжением игры этого компьютера, а ту не удалось"},
        {Kind::ReplacedUntold, "Russian", "Неизвестно, является ли она продолжением игры этого компьютера."},
        {Kind::NotReplacedUntold, "Russian", "а продолжали ли с неё игру в облаке, неизвестно"},
    };
    options.dataFolder = folder.path / "tofkin";
    for (const auto& [kind, language, words] : cases) {
        SCOPED_TRACE(words);
        Lines(fmt::format("device language {}\n start", language));
        Platform::DataNotices::Post(kind, (folder.path / "PlayerPrefsSaveKey.replaced").string());
        Lines(fmt::format("wait-for DataNotice/**/OkButton 30\n expect text DataNotice contains \"{}\"", words));
        std::string message = Find("DataNotice/**/Message")->GetComponent<Platform::Text>()->text;
        std::ranges::transform(message, message.begin(), [](unsigned char c) { return std::tolower(c); });
        size_t count = 0;
        for (size_t at = message.find("the game"); at != message.npos; at = message.find("the game", at + 1))
            ++count;
        EXPECT_LE(count, 1u) << message;
        Lines("tap DataNotice/**/OkButton\n wait-gone DataNotice\n quit");
    }
}

// One too long to use is named by its end.
TEST_F(DataNoticePlayTest, AFolderTooLongToUseStillPlays) {
    std::string tooLong = folder.path.string();
    while (tooLong.size() <= PATH_MAX)
        tooLong += "/" + std::string(200, 'd');
    options.dataFolder = tooLong;
    Lines("allow-error \"The game can't save\"\n allow-error \"not saved\"\n start");
    Lines(fmt::format("wait-for DataNotice/**/OkButton 30\n expect text DataNotice contains \"The game can't save\"\n"
                      "expect text DataNotice contains \"…/{}\"\n tap DataNotice/**/OkButton\n wait-gone DataNotice\n"
                      "wait-for NameWindow 30",
                      std::string(200, 'd')));
}

// A save that has grown past what the game reads back is not written, and the parent is told why, with the file, rather
// than sent to look at the folder's permissions.
TEST_F(DataNoticePlayTest, ASaveGrownTooLargeToWriteSaysSo) {
    options.dataFolder = folder.path / "tofkin";
    const fs::path preferences = options.dataFolder / "preferences.json";
    // Just within the most that is read, so that whatever the game adds as it plays passes it.
    const std::string head = "{\"padding\":\"", tail = "\"}\n";
    const std::string whole =
        head + std::string(Platform::Preferences::MostFileBytes - 16 - head.size() - tail.size(), 'x') + tail;
    const std::pair<const char*, const char*> languages[] = {{"English", "has grown too large to be written"},
                                                             {"Russian", "стало слишком большим, чтобы его записать"}};
    for (const auto& [language, words] : languages) {
        SCOPED_TRACE(language);
        fs::create_directories(options.dataFolder);
        WriteFile(preferences, whole);
        Lines(fmt::format("device language {}\n allow-error \"not saved\"\n start\n"
                          "wait-for DataNotice/**/OkButton 30\n wait 1",
                          language));
        Shot(fmt::format("data-notice-too-large-{}.png", language));
        Lines(fmt::format("expect text DataNotice contains \"{}\"\n expect text DataNotice contains \"{}\"\n"
                          "tap DataNotice/**/OkButton\n wait-gone DataNotice\n quit",
                          words, preferences.string()));
        EXPECT_TRUE(ReadFile(preferences) == whole) << "the file that the game reads back was replaced";
    }
}

TEST_F(DataNoticePlayTest, AFolderThatCantBeWrittenKeepsItsSave) {
    options.dataFolder = folder.path / "tofkin";
    Lines("given Money._money.Soft 777\n include common/returning-player.play\n tap HungerButton\n quit");
    ASSERT_TRUE(fs::is_directory(options.dataFolder / "files"));
    const fs::path preferences = options.dataFolder / "preferences.json";
    const std::string saved = ReadFile(preferences);
    fs::permissions(options.dataFolder, fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes in a folder whatever its permissions, but not in one that is immutable.
    const InTheWay::Immutable fixed(options.dataFolder);
    if (geteuid() == 0 && !fixed) {
        // Root that may neither set the flag nor mount: the case is tried again where the test is root of its own.
        ASSERT_EQ(InTheWay::RunAgainAsRootOfItsOwn(), 0)
            << "where it is root, the case failed or the folder stayed open";
        return;
    }

    Lines("allow-error \"The game can't save\"\n allow-error \"not saved\"\n start\n wait 3");
    ExpectTheNotice("The game can't save");
    Lines("expect state Money._money.Soft == 777\n tap Back/Computer\n wait-for Games\n forget\n away 5\n"
          "expect log \"not saved\"\n expect count DataNotice == 0\n quit");
    EXPECT_EQ(ReadFile(preferences), saved);
}

}

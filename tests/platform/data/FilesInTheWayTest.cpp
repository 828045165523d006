#include "platform/data/DataNotices.h"
#include "platform/data/Files.h"
#include "platform/data/Localization.h"
#include "platform/data/Preferences.h"
#include "platform/data/Shipped.h"
#include "platform/desktop/SystemClock.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"
#include "support/InTheWay.h"
#include "support/ReadFile.h"

#include <climits>

using namespace Platform;
namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Notice = DataNotices::Notice;

namespace Platform::DataNotices {

void PrintTo(const Notice& notice, std::ostream* out) {
    *out << (notice.kind == Kind::CantSave         ? "can't save: "
             : notice.kind == Kind::TooLargeToSave ? "too large to save: "
             : notice.kind == Kind::SetAside       ? "set aside: "
                                                   : "replaced: ")
         << notice.where.substr(0, 120);
}

}

namespace {

// In the shipped table of texts.
constexpr const char* ShippedKey = "TX0023_SETTINGS_TOBBO";
constexpr const char* Toy = "children:\n  Ball: {}";

}

class FilesInTheWayTest : public EngineTest {
protected:
    void Empty() {
        for (const auto& entry : fs::directory_iterator(dataFolder))
            fs::remove_all(entry.path());
    }

    bool ToldOfShippedTexts() const {
        return std::ranges::any_of(
            logLines, [](const std::string& line) { return line.find("set aside for the shipped one") != line.npos; });
    }
};

// Whatever stands in place of a file that the game keeps in the data folder, the game neither waits on it nor reads it
// without end: it is an unreadable file.
TEST_F(FilesInTheWayTest, NothingButAFileIsRead) {
    std::optional<InTheWay::Fifo> fifo;
    struct Reader {
        const char* name;
        fs::path file;
        // Run once the obstacle lies in place of the file.
        std::function<void(bool isFolder)> copes;
    };
    const Reader readers[] = {
        {"the preferences", dataFolder / "preferences.json",
         [&](bool) {
             Restart();
             EXPECT_THAT(Preferences::All().Members(), testing::IsEmpty());
             EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't be read")));
             EXPECT_THAT(DataNotices::Take(),
                         ElementsAre(Notice{DataNotices::Kind::SetAside,
                                            (dataFolder / "preferences.json.unreadable").string()}));
             Preferences::SetInt("fresh", 1);
             EXPECT_TRUE(Preferences::Save());
             Restart();
             EXPECT_EQ(Preferences::GetInt("fresh"), 1);
         }},
        {"the clock's memory", dataFolder / "clock",
         [&](bool isFolder) {
             EXPECT_EQ(SystemClock(dataFolder / "clock").ManualChangeSeconds(), 0);
             // Made anew, where a file can be put in its place.
             EXPECT_EQ(fs::is_regular_file(fs::symlink_status(dataFolder / "clock")), !isFolder);
         }},
        {"the server's clock", dataFolder / "server-clock",
         [&](bool isFolder) {
             EXPECT_EQ(Time::LeadSeconds(), 0);
             Time::HearServerTime(clock.now.ToUnixSeconds() + 60);
             EXPECT_EQ(Time::LeadSeconds(), -60) << "it serves this run";
             EXPECT_EQ(fs::is_regular_file(fs::symlink_status(dataFolder / "server-clock")), !isFolder);
         }},
        {"the downloaded table of texts", dataFolder / "files/ServerLocalization/Localization.txt",
         [&](bool) {
             Restart();
             EXPECT_EQ(Localization::Get(ShippedKey), "Tobbo");
             EXPECT_TRUE(ToldOfShippedTexts());
         }},
        // Named in the window that ends the game, as any damaged file of its own is.
        {"a file that came with the game", dataFolder / "share/content/templates/toy.yaml",
         [&](bool) {
             const fs::path share = dataFolder / "share";
             fs::create_directories(share / "generated");
             WriteFile(share / Shipped::ListFile, ShippedListOf({{"content/templates/toy.yaml", Toy}}));
             engine.reset();
             engine.emplace(Engine::Options{.shareFolder = share, .dataFolder = dataFolder, .clock = &clock});
             EXPECT_THAT(ErrorOf([] { Template("toy").Instantiate(); }),
                         testing::MatchesRegex("templates/toy\\.yaml: it (can't be read: .+ stands there.*|is "
                                               "damaged: it holds more than its 20 bytes)"));
         }},
        {"the device's id", dataFolder / "device-id",
         [&](bool isFolder) {
             // A folder in its place can't be replaced, so the id made anew serves this run only.
             const std::string id = SystemInfo::DeviceId();
             EXPECT_EQ(id.size(), 32u);
             EXPECT_EQ(SystemInfo::DeviceId(), id);
             if (isFolder) {
                 EXPECT_THAT(TakeErrors(),
                             ElementsAre(HasSubstr("serves this run only"), HasSubstr("serves this run only")));
             }
         }},
    };
    for (const auto& [obstacle, lay, isFolder] : InTheWay::Obstacles(fifo))
        for (const auto& [name, file, copes] : readers) {
            SCOPED_TRACE(fmt::format("{} in place of {}", obstacle, name));
            Empty();
            Restart();
            fs::create_directories(file.parent_path());
            lay(file);
            copes(isFolder);
            EXPECT_FALSE(fifo && fifo->WasOpened()) << "the FIFO was opened";
            fifo.reset();
            logLines.clear();
        }
}

// A file or folder that can't be changed, renamed or removed.
TEST_F(FilesInTheWayTest, AFileThatCantBeMoved) {
    const fs::path preferences = dataFolder / "preferences.json";
    WriteFile(preferences, "not a save");
    if (const InTheWay::Immutable fixed(preferences); fixed) {
        // Nothing can be saved over it, so a parent is told so at the start, and not only when the child leaves.
        Restart();
        Preferences::All();
        EXPECT_THAT(DataNotices::Take(), ElementsAre(Notice{DataNotices::Kind::SetAside, preferences.string()},
                                                     Notice{DataNotices::Kind::CantSave, preferences.string()}));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't be read"), HasSubstr("can't save")));
        Preferences::SetInt("fresh", 1);
        EXPECT_FALSE(Preferences::Save());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
        EXPECT_THAT(DataNotices::Take(), testing::IsEmpty());
    } else {
        // Only root can fix a file in place: the case is tried again where the test is root of its own.
        ASSERT_EQ(InTheWay::RunAgainAsRootOfItsOwn(), 0) << "where it is root, the case failed or the file stayed free";
        return;
    }
    EXPECT_EQ(ReadFile(preferences), "not a save");
    fs::remove(preferences);

    // What a crash left of a save stands in the way of none that come later.
    const fs::path leftover = dataFolder / "preferences.json.part";
    WriteFile(leftover, "cut sh");
    const InTheWay::Immutable fixed(leftover);
    Restart();
    Preferences::All();
    Preferences::SetInt("fresh", 2);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(DataNotices::Take(), testing::IsEmpty());
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 2);

    // A save that can be read but not replaced, in a folder that takes other files: a parent is told of the file.
    const InTheWay::Immutable fixedSave(preferences);
    ASSERT_TRUE(fixedSave);
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 2);
    EXPECT_THAT(DataNotices::Take(), testing::IsEmpty());
    Preferences::SetInt("fresh", 3);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    EXPECT_THAT(DataNotices::Take(), ElementsAre(Notice{DataNotices::Kind::CantSave, preferences.string()}));
}

// A data folder whose path is too long to use, or that has a file in place of one of its folders.
TEST_F(FilesInTheWayTest, ADataFolderThatCantBeReached) {
    const fs::path own = dataFolder;
    // The fixture removes its own folder at the end.
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        dataFolder = own;
        Restart();
    });
    std::string tooLong = own.string();
    while (tooLong.size() <= PATH_MAX)
        tooLong += "/" + std::string(200, 'd');
    WriteFile(own / "file", "in the way");
    for (const fs::path& folder : {fs::path(tooLong), own / "file/tofkin"}) {
        SCOPED_TRACE(folder.string().substr(0, 100));
        dataFolder = folder;
        Restart();
        Preferences::All();
        EXPECT_THAT(DataNotices::Take(), ElementsAre(Notice{DataNotices::Kind::CantSave, folder.string()}));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("can't save")));
        EXPECT_EQ(Localization::Get(ShippedKey), "Tobbo");
        EXPECT_EQ(SystemClock(folder / "clock").ManualChangeSeconds(), 0);
        Preferences::SetInt("fresh", 1);
        EXPECT_FALSE(Preferences::Save());
        TakeErrors();
        logLines.clear();
    }
}

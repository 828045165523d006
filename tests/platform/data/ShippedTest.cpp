#include "platform/data/Shipped.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioManager.h"
#include "platform/data/Content.h"
#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/render/Picture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"
#include "support/InTheWay.h"
#include "support/ReadFile.h"

#include <fmt/format.h>

namespace {

using namespace Platform;
using testing::HasSubstr;

// 1×1 in the baked format: the header, one pixel, and the end.
const std::string Dot("qoif\0\0\0\1\0\0\0\1\4\0\xFF\x10\x20\x30\xFF\0\0\0\0\0\0\0\1", 27);

// A record that may name an entry of another file.
struct Shelf {
    static void Describe(Fields<Shelf>& fields) {
        fields.Add("Next", &Shelf::next);
        fields.Add("Size", &Shelf::size);
    }
    std::shared_ptr<Shelf> next;
    int size = 0;
};

// Plays a sound and shows a picture as it starts, and stops the sound as it goes, as parts of the game do.
struct Player : Component {
    static void Describe(Fields<Player>&) {}
    void Start() override {
        AudioManager::Play("Tap");
        Picture::Find("dot");
    }
    void OnDestroy() override { AudioManager::Stop("Tap"); }
};

// A share folder as the build leaves it: a few files of different kinds, and the list of them.
class ShippedTest : public EngineTest {
protected:
    ShippedTest()
        : files{{"content/templates/toy.yaml", "children:\n  Ball: {}\n  Drum: {}\n"},
                {"content/sounds/effects/Tap.ogg", ReadFile(Content::PathOf("sounds/effects/Tap.ogg"))},
                {"pictures/manifest.txt", "dot 1 1 0.5 0.5 0 0 0 0 1 0\nring 2 2 0.5 0.5 0 0 0 0 0 0\n"},
                {"pictures/dot.qoi", Dot}} {}

    // With `marked`, the folder is a test's own, as the build folder is a developer's.
    void MakeShare(const std::filesystem::path& contentFolder, bool marked = false) {
        std::filesystem::remove_all(share);
        std::filesystem::create_directories(share / "generated");
        if (contentFolder != share / "content")
            std::filesystem::create_directory_symlink(contentFolder, share / "content");
        for (const auto& [file, bytes] : files) {
            const auto path = file.starts_with("content/") ? contentFolder / file.substr(8) : share / file;
            std::filesystem::create_directories(path.parent_path());
            WriteFile(path, bytes);
        }
        WriteFile(share / Shipped::ListFile, ListOf());
        if (marked)
            MarkAsTests(share);
        StartOn(share);
    }

    // As the build writes it: a line for each file but the one left out, and one for the list itself.
    std::string ListOf(std::string_view leftOut = {}) const {
        auto listed = files;
        listed.erase(std::string(leftOut));
        return ShippedListOf(listed);
    }

    void StartOn(const std::filesystem::path& folder) {
        engine.reset();
        engine.emplace(Engine::Options{.shareFolder = folder, .dataFolder = dataFolder, .clock = &clock});
    }

    // What reading the file the way the game does throws, or "" when it reads.
    static std::string Fault(std::string_view file, FaultKind* kind = nullptr) {
        try {
            if (file == "content/templates/toy.yaml")
                Template("toy").Instantiate();
            else if (file == "content/sounds/effects/Tap.ogg")
                AudioClip::TryLoad("effects/Tap");
            else if (file == "pictures/dot.qoi")
                Picture::Find("dot").GetTexture()->Read();
            else
                Picture::Find("dot");
        } catch (const ContentError& fault) {
            if (kind)
                *kind = fault.kind;
            return fault.what();
        }
        return "";
    }

    const std::map<std::string, std::string> files;
    const std::filesystem::path share = dataFolder / "share";
};

// Each damage leaves the file as valid as it was, so that only the list tells.
TEST_F(ShippedTest, AFileCutShortAlteredOrNotListedIsNamedWhereverItIsRead) {
    const std::vector<std::pair<std::string, std::string>> kinds{
        {"content/templates/toy.yaml", "templates/toy.yaml"},
        {"content/sounds/effects/Tap.ogg", "sounds/effects/Tap.ogg"},
        {"pictures/manifest.txt", "pictures/manifest.txt"}};
    const auto withoutLastLine = [](const std::string& bytes) {
        return bytes.substr(0, bytes.rfind('\n', bytes.size() - 2) + 1);
    };
    // The same size: the case of the last letter changes.
    const auto altered = [](std::string bytes) {
        const auto letter = std::find_if(bytes.rbegin(), bytes.rend(), [](char c) { return std::isalpha(c); });
        *letter = static_cast<char>(*letter ^ 0x20);
        return bytes;
    };
    for (const auto& [file, name] : kinds) {
        SCOPED_TRACE(file);
        MakeShare(share / "content");
        EXPECT_EQ(Fault(file), "");

        MakeShare(share / "content");
        const std::string whole = ReadFile(share / file);
        WriteFile(share / file, withoutLastLine(whole));
        const std::string missing = fmt::format("{}: it is damaged: {} of its {} bytes are missing", name,
                                                whole.size() - withoutLastLine(whole).size(), whole.size());
        // So that the window tells a parent that it was cut short, as the line for support does.
        FaultKind kind = FaultKind::Malformed;
        EXPECT_EQ(Fault(file, &kind), missing);
        EXPECT_EQ(kind, FaultKind::CutShort);
        // And at every later read, which the verdict answers.
        kind = FaultKind::Malformed;
        try {
            Shipped::Read(share / file);
        } catch (const ContentError& fault) {
            kind = fault.kind;
        }
        EXPECT_EQ(kind, FaultKind::CutShort);

        MakeShare(share / "content");
        WriteFile(share / file, altered(ReadFile(share / file)));
        EXPECT_EQ(Fault(file, &kind), name + ": it is damaged: it is not as it came with the game");
        EXPECT_EQ(kind, FaultKind::Damaged);

        MakeShare(share / "content");
        WriteFile(share / Shipped::ListFile, ListOf(file));
        StartOn(share);
        EXPECT_EQ(Fault(file), name + ": it is not among the files that came with the game");
    }
}

// Whatever stands in place of a file of the game's, each of its readers names it, and none waits on it or reads it
// without end: not the content's, the sound library's, nor the pictures' or their list's.
TEST_F(ShippedTest, AnythingButAFileInItsPlaceIsNamed) {
    std::optional<InTheWay::Fifo> fifo;
    for (const auto& [obstacle, lay, isFolder] : InTheWay::Obstacles(fifo))
        for (const auto& [file, bytes] : files) {
            SCOPED_TRACE(fmt::format("{} in place of {}", obstacle, file));
            MakeShare(share / "content");
            std::filesystem::remove(share / file);
            lay(share / file);
            const std::string name = file.starts_with("content/") ? file.substr(8) : file;
            EXPECT_THAT(Fault(file), testing::MatchesRegex(fmt::format(
                                         "{}: it (can't be read: .+ stands there.*|is damaged: it holds more than "
                                         "its {} bytes)",
                                         name, bytes.size())));
            EXPECT_FALSE(fifo && fifo->WasOpened()) << "the FIFO was opened";
            fifo.reset();
        }
}

// A fault that the file's own reader finds names the line, and so comes first. A damage that no reader sees halts the
// engine at its next phase.
TEST_F(ShippedTest, AReaderNamesTheFaultItFindsAndTheEngineHaltsForTheRest) {
    MakeShare(share / "content");
    WriteFile(share / "content/templates/toy.yaml", "children:\n  Ball: {Nothing: {}}\n");
    EXPECT_THAT(Fault("content/templates/toy.yaml"), HasSubstr("templates/toy.yaml:2: "));

    MakeShare(share / "content");
    WriteFile(share / "content/templates/toy.yaml", "children:\n  Ball: {}\n");
    EXPECT_EQ(Content::ReadText("templates/toy.yaml"), "children:\n  Ball: {}\n");
    EXPECT_FALSE(engine->Fault());
    Step();
    ASSERT_TRUE(engine->Fault());
    EXPECT_EQ(engine->Fault()->what(),
              std::string("templates/toy.yaml: it is damaged: 11 of its 32 bytes are missing"));
    EXPECT_EQ(engine->Fault()->kind, FaultKind::CutShort);
    EXPECT_EQ(TakeErrors().size(), 1);
}

// A file that came whole and fails only through another that it includes, which was emptied or cut short, names that
// one; so does a record whose entry the damaged file lost.
TEST_F(ShippedTest, AFaultThatComesOfAnotherFilesDamageNamesThatFile) {
    auto withBox = files;
    withBox.emplace("content/templates/box.yaml", "needs: [Toy/Drum]\nchildren:\n  Toy: {template: toy}\n");
    const std::pair<std::string, std::string> damages[] = {
        {"", "templates/toy.yaml: it is damaged: 32 of its 32 bytes are missing"},
        {"children:\n  Ball: {}\n", "templates/toy.yaml: it is damaged: 11 of its 32 bytes are missing"},
    };
    for (const auto& [toy, fault] : damages) {
        SCOPED_TRACE(toy);
        MakeShare(share / "content");
        WriteFile(share / "content/templates/box.yaml", withBox.at("content/templates/box.yaml"));
        WriteFile(share / Shipped::ListFile, ShippedListOf(withBox));
        StartOn(share);
        EXPECT_TRUE(Template("box").Instantiate()->Find("Toy/Drum"));

        WriteFile(share / "content/templates/toy.yaml", toy);
        StartOn(share);
        EXPECT_EQ(ErrorOf([] { Template("box").Instantiate(); }), fault);
    }

    auto withShelves = files;
    withShelves.emplace("content/config/shelves.yaml", "low: {Size: 1}\nhigh: {Size: 2}\n");
    withShelves.emplace("content/config/room.yaml", "Next: 'config/shelves#high'\n");
    MakeShare(share / "content");
    std::filesystem::create_directories(share / "content/config");
    for (const auto& [file, bytes] : withShelves)
        WriteFile(share / file, bytes);
    WriteFile(share / Shipped::ListFile, ShippedListOf(withShelves));
    StartOn(share);
    RegisterTypes<Shelf>();
    EXPECT_EQ(Content::Load<Shelf>("config/room")->next->size, 2);

    WriteFile(share / "content/config/shelves.yaml", "low: {Size: 1}\n");
    StartOn(share);
    RegisterTypes<Shelf>();
    EXPECT_EQ(ErrorOf([] { Content::Load<Shelf>("config/room"); }),
              "config/shelves.yaml: it is damaged: 16 of its 31 bytes are missing");
}

// The build folder is a developer's, whose content is linked from the source tree.
TEST_F(ShippedTest, ContentLinkedFromTheSourceTreeIsReadAsEditedWhileTheBuildsOwnFilesAreChecked) {
    MakeShare(dataFolder / "source", true);
    WriteFile(dataFolder / "source/templates/toy.yaml", "children:\n  Kite: {}\n");
    WriteFile(dataFolder / "source/templates/new.yaml", "children:\n  Cart: {}\n");
    EXPECT_TRUE(Template("toy").Instantiate()->Find("Kite"));
    EXPECT_TRUE(Template("new").Instantiate()->Find("Cart"));
    Step();
    EXPECT_FALSE(engine->Fault());

    WriteFile(share / "pictures/manifest.txt", "dot 1 1 0.5 0.5 0 0 0 0 1 0\n");
    EXPECT_THAT(Fault("pictures/manifest.txt"), HasSubstr("pictures/manifest.txt: it is damaged"));

    // A file that the source tree no longer has is the concern of what asks for it.
    std::filesystem::remove(dataFolder / "source/templates/toy.yaml");
    StartOn(share);
    EXPECT_EQ(ErrorOf([] { Template("toy"); }), "there is no template 'toy'");
}

// As a packager may lay the folder out: a link is followed and checked like any other folder, and is no mark.
TEST_F(ShippedTest, ALinkedFolderIsCheckedUnlessTheShareFolderIsMarked) {
    MakeShare(dataFolder / "source");
    WriteFile(dataFolder / "source/templates/toy.yaml", "children:\n  Ball: {}\n  Kite: {}\n");
    EXPECT_EQ(Fault("content/templates/toy.yaml"),
              "templates/toy.yaml: it is damaged: it is not as it came with the game");

    MakeShare(share / "content");
    std::filesystem::rename(share / "pictures", dataFolder / "pictures");
    std::filesystem::create_directory_symlink(dataFolder / "pictures", share / "pictures");
    WriteFile(dataFolder / "pictures/manifest.txt", "dot 1 1 0.5 0.5 0 0 0 0 1 0\n");
    StartOn(share);
    EXPECT_THAT(Fault("pictures/manifest.txt"), HasSubstr("pictures/manifest.txt: it is damaged"));

    // Nor is a mark that is itself a link.
    MakeShare(share / "content");
    std::filesystem::remove(share / Shipped::ListFile);
    MarkAsTests(dataFolder / "elsewhere");
    std::filesystem::create_symlink(dataFolder / "elsewhere" / Shipped::DeveloperMark, share / Shipped::DeveloperMark);
    StartOn(share);
    EXPECT_EQ(Fault("content/templates/toy.yaml"), "generated/shipped.sha256: it is missing");
}

// A list that is lost, unreadable or damaged is named by every file that it would check, as a file that it names is
// named itself when it is missing.
TEST_F(ShippedTest, AMissingOrDamagedFileIsNamedItselfTheListIncluded) {
    const std::string list = ListOf();
    const auto own = [&] { return list.substr(list.rfind('\n', list.size() - 2) + 1); };
    std::string brokenLine = list.substr(0, list.find('\n') + 1) + "not a line\n";
    brokenLine += list.substr(list.find('\n') + 1, list.size() - own().size() - list.find('\n') - 1);
    const auto ownLine = [](const std::string& lines) {
        std::string digest;
        for (const char byte : Crypto::Sha256(lines))
            digest += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        return fmt::format("{} {} {}\n", digest, lines.size(), Shipped::ListFile);
    };
    brokenLine += ownLine(brokenLine);
    std::string altered = list;
    altered[0] = altered[0] == '0' ? '1' : '0';
    const auto replace = [&](const std::string& bytes) {
        return [&, bytes] { WriteFile(share / Shipped::ListFile, bytes); };
    };
    const std::vector<std::tuple<std::string, std::function<void()>, std::string>> cases{
        {"removed", [&] { std::filesystem::remove(share / Shipped::ListFile); }, "it is missing"},
        {"a folder",
         [&] {
             std::filesystem::remove(share / Shipped::ListFile);
             std::filesystem::create_directory(share / Shipped::ListFile);
         },
         "it can't be read: it is not a file"},
        {"without its last line", replace(list.substr(0, list.size() - own().size())),
         "it is damaged: the line that gives its own size and digest, its last, is missing"},
        {"cut in a line", replace(list.substr(0, list.find('\n') + 40)),
         "it is damaged: the line that gives its own size and digest, its last, is missing"},
        {"altered", replace(altered), "it is damaged: it is not as it came with the game"},
        {"with a broken line", replace(brokenLine), "2: the line is broken"},
    };
    for (const auto& [name, damage, problem] : cases)
        for (const auto& [file, bytes] : files) {
            SCOPED_TRACE(name + ", " + file);
            MakeShare(share / "content");
            damage();
            StartOn(share);
            EXPECT_EQ(Fault(file), std::string(Shipped::ListFile) + (problem[0] == '2' ? ":" : ": ") + problem);
        }

    for (const auto& [file, name] :
         std::map<std::string, std::string>{{"content/templates/toy.yaml", "templates/toy.yaml"},
                                            {"content/sounds/effects/Tap.ogg", "sounds/effects/Tap.ogg"},
                                            {"pictures/manifest.txt", "pictures/manifest.txt"},
                                            {"pictures/dot.qoi", "pictures/dot.qoi"}}) {
        SCOPED_TRACE(file);
        MakeShare(share / "content");
        std::filesystem::remove(share / file);
        // So that the window tells a parent that it can't be found, not that something in it is.
        FaultKind kind = FaultKind::Malformed;
        EXPECT_EQ(Fault(file, &kind), name + ": it is missing");
        EXPECT_EQ(kind, FaultKind::Absent);
    }
}

// Each part that meets the missing file as it starts, or as the game quits in order, asks the catalogue that is made
// of it: the catalogue is not made again, and the file is named once.
TEST_F(ShippedTest, AFileThatEveryPartMeetsIsNamedOnce) {
    auto listed = files;
    listed["content/sounds/sounds.yaml"] = "groups: {Tap: {}}\nplaylists: {}\n";
    for (const std::string file : {"content/sounds/effects/Tap.ogg", "pictures/manifest.txt"}) {
        SCOPED_TRACE(file);
        MakeShare(share / "content");
        WriteFile(share / "content/sounds/sounds.yaml", listed.at("content/sounds/sounds.yaml"));
        WriteFile(share / Shipped::ListFile, ShippedListOf(listed));
        std::filesystem::remove(share / file);
        StartOn(share);
        RegisterTypes<Player>();
        Build("children: {A: {Player: {}}, B: {Player: {}}, C: {Player: {}}}");
        Step(2);
        engine->Quit();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(
                                      file.substr(file.starts_with("content/") ? 8 : 0) + ": it is missing")));
        ASSERT_TRUE(engine->Fault());
        EXPECT_EQ(engine->Fault()->kind, FaultKind::Absent);
    }
}

// A test's own folder, marked as such, is read as it stands without a list.
TEST_F(ShippedTest, AMarkedFolderWithoutTheListIsReadUnchecked) {
    MakeShare(share / "content", true);
    WriteFile(share / "content/templates/toy.yaml", "children:\n  Kite: {}\n");
    std::filesystem::remove(share / Shipped::ListFile);
    StartOn(share);
    EXPECT_TRUE(Template("toy").Instantiate()->Find("Kite"));
    EXPECT_EQ(Fault("pictures/dot.qoi"), "");
}

}

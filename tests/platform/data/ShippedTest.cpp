#include "platform/data/Shipped.h"

#include "platform/audio/AudioClip.h"
#include "platform/data/Content.h"
#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/render/Picture.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace {

using namespace Platform;
using testing::HasSubstr;

// A share folder as the build leaves it: a few files of different kinds, and the list of them.
class ShippedTest : public EngineTest {
protected:
    ShippedTest() : tap(Files::Read(Content::PathOf("sounds/effects/Tap.ogg"))) {}

    void MakeShare(const std::filesystem::path& contentFolder) {
        std::filesystem::remove_all(share);
        std::filesystem::create_directories(share / "generated");
        if (contentFolder != share / "content") {
            std::filesystem::create_directories(share);
            std::filesystem::create_symlink(contentFolder, share / "content");
        }
        const std::map<std::string, std::string> files{
            {"content/templates/toy.yaml", "children:\n  Ball: {}\n  Drum: {}\n"},
            {"content/sounds/effects/Tap.ogg", tap},
            {"pictures/manifest.txt", "dot 1 1 0.5 0.5 0 0 0 0 1 0\nring 2 2 0.5 0.5 0 0 0 0 0 0\n"}};
        std::string list;
        for (const auto& [file, bytes] : files) {
            const auto path = file.starts_with("content/") ? contentFolder / file.substr(8) : share / file;
            std::filesystem::create_directories(path.parent_path());
            Files::Replace(path, bytes);
            std::string digest;
            for (const char byte : Crypto::Sha256(bytes))
                digest += fmt::format("{:02x}", static_cast<unsigned char>(byte));
            list += fmt::format("{} {} {}\n", digest, bytes.size(), file);
        }
        Files::Replace(share / Shipped::ListFile, list);
        StartOn(share);
    }

    void StartOn(const std::filesystem::path& folder) {
        engine.reset();
        engine.emplace(Engine::Options{.shareFolder = folder, .dataFolder = dataFolder, .clock = &clock});
    }

    // What reading the file the way the game does throws, or "" when it reads.
    static std::string Fault(std::string_view file) {
        try {
            if (file == "content/templates/toy.yaml")
                Template("toy").Instantiate();
            else if (file == "content/sounds/effects/Tap.ogg")
                AudioClip::TryLoad("effects/Tap");
            else
                Picture::Find("dot");
        } catch (const ContentError& fault) {
            return fault.what();
        }
        return "";
    }

    const std::string tap;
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
        const std::string whole = Files::Read(share / file);
        Files::Replace(share / file, withoutLastLine(whole));
        const std::string missing = fmt::format("{}: it is damaged: {} of its {} bytes are missing", name,
                                                whole.size() - withoutLastLine(whole).size(), whole.size());
        EXPECT_EQ(Fault(file), missing);

        MakeShare(share / "content");
        Files::Replace(share / file, altered(Files::Read(share / file)));
        EXPECT_EQ(Fault(file), name + ": it is damaged: it is not as it came with the game");

        MakeShare(share / "content");
        const std::string list = Files::Read(share / Shipped::ListFile);
        const size_t line = list.find(" " + file + "\n");
        const size_t begin = list.rfind('\n', line) == std::string::npos ? 0 : list.rfind('\n', line) + 1;
        Files::Replace(share / Shipped::ListFile, list.substr(0, begin) + list.substr(line + file.size() + 2));
        StartOn(share);
        EXPECT_EQ(Fault(file), name + ": it is not among the files that came with the game");
    }
}

// A fault that the file's own reader finds names the line, and so comes first. A damage that no reader sees halts the
// engine at its next phase.
TEST_F(ShippedTest, AReaderNamesTheFaultItFindsAndTheEngineHaltsForTheRest) {
    MakeShare(share / "content");
    Files::Replace(share / "content/templates/toy.yaml", "children:\n  Ball: {Nothing: {}}\n");
    EXPECT_THAT(Fault("content/templates/toy.yaml"), HasSubstr("templates/toy.yaml:2: "));

    MakeShare(share / "content");
    Files::Replace(share / "content/templates/toy.yaml", "children:\n  Ball: {}\n");
    EXPECT_EQ(Content::ReadText("templates/toy.yaml"), "children:\n  Ball: {}\n");
    EXPECT_FALSE(engine->Fault());
    Step();
    ASSERT_TRUE(engine->Fault());
    EXPECT_EQ(engine->Fault()->what(),
              std::string("templates/toy.yaml: it is damaged: 11 of its 32 bytes are missing"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(ShippedTest, ContentLinkedFromTheSourceTreeIsReadAsEditedWhileTheBuildsOwnFilesAreChecked) {
    MakeShare(dataFolder / "source");
    Files::Replace(dataFolder / "source/templates/toy.yaml", "children:\n  Kite: {}\n");
    Files::Replace(dataFolder / "source/templates/new.yaml", "children:\n  Cart: {}\n");
    EXPECT_TRUE(Template("toy").Instantiate()->Find("Kite"));
    EXPECT_TRUE(Template("new").Instantiate()->Find("Cart"));
    Step();
    EXPECT_FALSE(engine->Fault());

    Files::Replace(share / "pictures/manifest.txt", "dot 1 1 0.5 0.5 0 0 0 0 1 0\n");
    EXPECT_THAT(Fault("pictures/manifest.txt"), HasSubstr("pictures/manifest.txt: it is damaged"));
}

TEST_F(ShippedTest, AFolderWithoutTheListIsReadUncheckedAndABrokenListIsNamed) {
    MakeShare(share / "content");
    const std::string list = Files::Read(share / Shipped::ListFile);
    Files::Replace(share / "content/templates/toy.yaml", "children:\n  Kite: {}\n");
    std::filesystem::remove(share / Shipped::ListFile);
    StartOn(share);
    EXPECT_TRUE(Template("toy").Instantiate()->Find("Kite"));

    Files::Replace(share / Shipped::ListFile, list.substr(0, list.find('\n') + 40));
    StartOn(share);
    EXPECT_EQ(ErrorOf([] { Shipped::Read(Content::PathOf("templates/toy.yaml")); }),
              "generated/shipped.sha256:2: the line is broken");
}

}

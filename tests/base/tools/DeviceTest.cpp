/*
 * Checks what a device set-up component does as it is added: it logs the build and the device,
 * then applies the database row that fits the device model. Ship restarts the engine on a folder
 * with one chosen resource, so each case sees its own database or build file. The remaining tests
 * cover the parsing of build information and the naming of bundle files.
 */
#include "base/tools/device/Device.h"

#include "base/tools/device/BuildInfo.h"
#include "base/tools/resources/ResourceReader.h"
#include "platform/canvas/Text.h"
#include "platform/data/Files.h"
#include "platform/device/App.h"
#include "platform/device/SystemInfo.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

namespace {

using namespace Qel::BuildUtils;
using namespace Qel::Vendra::Platform;
using testing::Contains;
using testing::StartsWith;

struct DeviceTest : EngineTest {
    // Restarts on a share folder that holds only this resource.
    void Ship(const std::string& resource, std::string_view text) {
        // The resource is written before emplace replaces the engine, so the new one starts with
        // it in place. The quality levels are provided afterwards, to the new engine: index 0 is
        // Low and 1 is High.
        const auto file = dataFolder / "content/resources" / resource;
        std::filesystem::create_directories(file.parent_path());
        WriteFile(file, text);
        MarkAsTests(dataFolder);
        engine.emplace(Engine::Options{.shareFolder = dataFolder, .dataFolder = dataFolder, .clock = &clock});
        Content::Provide("config/quality", "levels: [{Name: Low}, {Name: High, AntiAliasing: 4}]");
    }
};

TEST_F(DeviceTest, TheBuildDescribesItselfAtStartUp) {
    Node::Create("Device")->AddComponent<PlatformInitializer>();
    EXPECT_EQ(BuildInfo::Current().BundleIdentifier, App::Identifier());
    EXPECT_GT(BuildInfo::Current().BuildTimestamp(), DateTime::FromCalendar({1970}));
    for (const std::string& start : std::vector<std::string>{
             "Build information:\n" + App::Version() + " #",
             "Device information:\nModelName = ", "System information:\n", "Device settings: ", "Quality level: 0"})
        EXPECT_THAT(logLines, Contains(StartsWith(start)));

    // The version label writes into the Text on its own node, so the Text is added first.
    const auto label = Node::Create("Label")->AddComponent<Text>();
    label->GetNode().AddComponent<VersionLabel>();
    EXPECT_EQ(label->text, "Version " + App::Version());
}

TEST_F(DeviceTest, TheFirstMatchingRowOfTheDatabaseIsApplied) {
    const struct {
        const char* model;
        int fps, level;
        bool antialiasing;
    } cases[] = {{"SLATE (2", 24, 0, false}, {"pad 7", 30, 1, true}, {"Odd", 0, 0, false}, {"My Pad 7", 60, 0, false}};
    for (const auto& [model, fps, level, antialiasing] : cases) {
        SCOPED_TRACE(model);
        Ship(Device::DefaultDeviceDatabasePath,
             "Note; ModelName;TargetFPS;QualityProfile;EnableAntialiasing;ShadowsType\n"
             ";;\n;Slate (2;24\n; Pad.* ;30;High;TRUE;rendered\n;Pad 7;15\n"
             ";Odd;fast;Unheard;yes");
        // The model has to be set before the component is added, because the database is applied
        // right then.
        SystemInfo::Current().deviceModel = model;
        Node::Create("Device")->AddComponent<PlatformInitializer>();
        EXPECT_EQ(engine->targetFrameRate, fps);
        EXPECT_EQ(Quality::CurrentLevel(), level);
        EXPECT_EQ(Device::Instance().Settings.EnableAntialiasing, antialiasing);
        EXPECT_EQ(Device::Instance().Settings.ShadowsType == ShadowsType::Rendered, antialiasing);
    }
    // A profile that names no level is logged as -1, while the current level stays 0.
    EXPECT_THAT(logLines, Contains("Quality level: -1"));

    // Level 1 is chosen so that a dump that left another level selected would show.
    Quality::SetLevel(1);
    const QualityLevelData dumped = QualityLevelData::CreateFromQualitySettings();
    EXPECT_EQ(Quality::CurrentLevel(), 1);
    ASSERT_EQ(dumped.Levels.size(), 2u);
    EXPECT_EQ(dumped.Levels[1].Name, "High");
    EXPECT_EQ(dumped.Levels[1].AntiAliasing, 4);
    EXPECT_THAT(logLines, Contains("Dump quality settings: Low"));
}

TEST_F(DeviceTest, BuildInformationIsReadLeniently) {
    EXPECT_EQ(BuildInfo().AsString(), "N/A #0 N/A");
    // Lines without an equals sign and unknown keys are skipped, and the later _buildNumber wins.
    // The value starts after the first equals sign, so a=b survives whole.
    Ship("BuildInfo.txt",
         "noise\n_buildNumber = 1\n_buildNumber=42\nbuildNumber=7\n_bundleVersion = a=b\n_buildDefines=A|B");
    BuildInfo& info = BuildInfo::Current();
    info.SetBuildTimestamp(DateTime::FromCalendar({2026, 3, 5, 9, 7}));
    EXPECT_EQ(info.AsString(), "a=b #42 5-Mar-2026 09:07  |  A, B");
    ReflectionUtils::TextMap dump;
    ReflectionUtils::DumpObjectToDictionary(info, dump);
    EXPECT_EQ(dump["_buildNumber"], "42");

    Qel::Vendra::ResourceReader reader;
    EXPECT_EQ(ErrorOf([&] { reader.OpenFile("Version"); }), "Text Asset didn't load properly! Version");
    // Even the Try form throws for an absolute path instead of reporting a missing file.
    EXPECT_THROW(reader.TryOpenFile("/etc/passwd"), DataError);
}

TEST_F(DeviceTest, BundlesAreNamedEvenInAFolderWithADot) {
    EXPECT_EQ(BundlesUtils::MakeBundleFileName("toys", "2", RuntimePlatform::Android), "toys.2.android.vendra3d");
    EXPECT_EQ(ErrorOf([] { BundlesUtils::PlatformString(RuntimePlatform::WebPlayer); }), "platform=WebPlayer");

    // The dot in the folder name must not be taken for a file extension. Each file holds its own
    // name, so the content shows that toys was renamed over the existing toys.vendra3d, while
    // notes.txt keeps its extension.
    const auto folder = dataFolder / "v1.2";
    std::filesystem::create_directory(folder);
    for (const char* name : {"toys", "toys.vendra3d", "notes.txt"})
        WriteFile(folder / name, name);
    BundlesUtils::AddFileExtensionToAssetBundles(folder);
    EXPECT_EQ(ReadFile(folder / "toys.vendra3d"), "toys");
    EXPECT_TRUE(exists(folder / "notes.txt"));
}

}

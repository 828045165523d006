/*
 * Tests levels, ages and the file helpers. LevelsTest runs a LevelController on a small level
 * table and feeds it experience through the pet's subject, recording what the controller
 * announces. AgeTest plays the full game, since growing up involves rooms and windows.
 * FileManagerTest needs just an engine and its data folder.
 */
#include "core/CoreTest.h"
#include "core/levels/LevelController.h"
#include "core/services/FileManager.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/data/Content.h"
#include "platform/device/Analytics.h"
#include "presentation/pet/AgeController.h"
#include "support/PlayTest.h"

using namespace Tofkin;
using testing::ElementsAre;

namespace {

struct LevelsTest : CoreTest {
    void Start() {
        // Levels 2 and 3 get round costs and the later rows state none. The override has to
        // precede Boot, which loads the configuration.
        Platform::Content::Override("config/levels", R"(Levels: [{LevelVal: 2, Experience: 100},
            {LevelVal: 3, Experience: 150}, {LevelVal: 4}, {LevelVal: 5}, {LevelVal: 6}, {LevelVal: 7},
            {LevelVal: 8}, {LevelVal: 9}])");
        Boot();
        levels = Build("{LevelController: {}}")->GetComponent<LevelController>();
        // Subscribing after Init keeps anything announced during the setup out of the records.
        levels->Init();
        levels->LvlChangedSubject.Subscribe(this, [this](int level) { reached.push_back(level); });
        levels->ExpChangedSubject.Subscribe(this, [this](float value) { shown.push_back(value); });
    }
    void Gain(float experience) { pet->Experience().Subject.OnNext(experience); }

    Ref<LevelController> levels;
    std::vector<int> reached;
    std::vector<float> shown;
};

// The bonus is in percent and applies to a gain, not to what is carried over. 90 stays on level 1;
// 30 counts as 33, giving 123, which is level 2 with 23 left; 300 counts as 330, giving 353, which
// pays 150 for level 3 and 150 for level 4 and leaves 53. Progress is announced once per gain,
// after all its levels.
TEST_F(LevelsTest, TheSurplusCarriesOverUnscaledUntilTheLastLevel) {
    Start();
    Gain(90);
    pet->Experience().AddBonus(10);
    Gain(30);
    Gain(300);
    EXPECT_THAT(reached, ElementsAre(2, 3, 4));
    EXPECT_THAT(shown, ElementsAre(90, 23, 53));
    EXPECT_EQ(pet->Experience().RewardCount(), 3);

    Gain(5000);
    Gain(5000);
    EXPECT_EQ(reached.back(), 9);
    // Gains that end on the last level announce no progress and leave nothing over.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(pet->Experience().Value, 0);
    EXPECT_EQ(levels->ToNextLevel(), 0);
}

TEST_F(LevelsTest, TheFirstLevelsReportTheirMinutesAcrossRestarts) {
    Start();
    // 90 minutes and 30 seconds, reported as 90.5. The time runs on from the level before, so
    // levels reached in the same gain report 0, and reports end at level 7 although the gain goes
    // further.
    Crash(90 * 60 + 30);
    Start();
    std::vector<std::string> reports;
    Platform::Analytics::Reported().Add(this, [&](const std::string& name, const auto&) { reports.push_back(name); });
    Gain(5000);
    EXPECT_EQ(reports.front(), "level_2_reached_time_90.5");
    EXPECT_EQ(reports.back(), "level_7_reached_time_0");
}

using AgeTest = PlayTest;

TEST_F(AgeTest, APotionGrowsThePetAndBringsTheRoomBack) {
    Lines("include common/returning-player.play\n tap HungerButton");
    // The fraction is dropped: 4.9 makes the pet 4.
    const Rewards::Reward potion{{{"Tofkin.Character.Age", 4.9f}}};
    Rewards::RewardFactory().ApplyReward(&potion);
    Lines(R"(wait 9.5
             expect visible Rooms/Grow
             expect hidden HungerButton
             wait 1
             expect visible Kitchen/**/Tobbo
             expect reachable HungerButton
             expect state CharacterParams.Experience.Age == 4)");
    EXPECT_EQ(Scenes::FindComponent<AgeController>()->CurrentSlot->Age, 4);
}

TEST_F(AgeTest, AGrownUpGetsNoOlder) {
    // A reward for level 3 is waiting with IncreasedAge set, so the window opens, yet the age has
    // to stay at 6.
    Lines(R"(given CharacterParams.Experience {"Level": 3, "Age": 6, "IncreasedAge": true, "_rewards": [3]}
             include common/returning-player.play
             wait-for RewardWindow 4
             expect state CharacterParams.Experience.Age == 6)");
}

using FileManagerTest = EngineTest;

TEST_F(FileManagerTest, EditsOnlyFilesThatExist) {
    using namespace FileManager;
    // The current path is a plain prefix, so note becomes new/a-note.
    SetCurrentPath(GetPersistentDataPath() + "/new/a-");
    const std::string file = GetRelativeFilePath("note");
    EXPECT_EQ(ErrorOf([&] { AppendFileContents(file, "x"); }), "File does not exist");
    EXPECT_EQ(ErrorOf([&] { CreateFile(""); }), "Invalid file name");

    CreateFile(file);
    AppendFileContents(file, "ёж");
    PrependFileContents(file, "1 ");
    EXPECT_EQ(ErrorOf([&] { CreateFile(file); }), "File already exists");
    // The refused second CreateFile must have left the contents alone, and the Cyrillic text must
    // survive both edits.
    EXPECT_EQ(GetFileContents(dataFolder / "new/a-note"), "1 ёж");
    DeleteFile(file);
    EXPECT_FALSE(GetFileExists(file));
}

}

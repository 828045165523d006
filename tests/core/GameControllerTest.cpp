#include "platform/data/Content.h"
#include "support/PlayTest.h"

#include <regex>

namespace {

using testing::ElementsAre;

// The container finds each controller of the house by the name of its node, so one whose node has been renamed, in the
// scene's list of what it needs too, is missing.
class GameControllerTest : public PlayTest {
protected:
    void Rename(const std::string& node, const std::string& name) {
        AllowError(node);
        OnEveryStart([=] {
            std::string scene = *Platform::Content::ReadText("scenes/GameScene.yaml");
            const std::string line = "\n  " + node + ":\n";
            ASSERT_NE(scene.find(line), std::string::npos);
            scene.replace(scene.find(line), line.size(), "\n  " + name + ":\n");
            scene = std::regex_replace(scene, std::regex("\\b" + node + "(?=[,\\]])"), name);
            Platform::Content::Provide("scenes/GameScene", scene);
        });
    }

    std::vector<std::string> LinesAbout(const std::string& text) const {
        std::vector<std::string> lines;
        std::ranges::copy_if(record.log, std::back_inserter(lines),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return lines;
    }
};

TEST_F(GameControllerTest, TheRestOfTheStartGoesOnWithoutAMissingController) {
    Rename("TableController", "Table");
    // The bathroom starts after the table.
    Lines(R"(given CharacterParams.Purity.Value 0
             include common/returning-player.play
             tap PurityButton
             tap Bathroom/Back/Washbasin
             wait-for Inventory/Cleaner)");
    EXPECT_THAT(LinesAbout("TableController"), ElementsAre("error: Can't find game object \"TableController\" for "
                                                           "Tofkin.Environment.Kitchen.TableController"));
}

TEST_F(GameControllerTest, AMissingControllerIsReportedOnceThoughManyUseIt) {
    // Several components use it, some in every frame.
    Rename("FingerFollowController", "FingerFollow");
    Lines(R"(include common/returning-player.play
             tap HungerButton
             wait 5)");
    EXPECT_THAT(LinesAbout("FingerFollowController"),
                ElementsAre("error: Can't find game object \"FingerFollowController\" for "
                            "Tofkin.FingerFollowHandler.FingerFollowController"));
}

}

/*
 * Runs small scenes for a set time and checks where their components have got to: a tilt-driven
 * rotation, hardware key events, a fading image and a follower. The scenes are built from text,
 * after the fixture has registered the base types and the scene object. Checks made partway tell a
 * gradual movement from a jump.
 */
#include "base/components/SceneComponents.h"

#include "base/BaseTypes.h"
#include "base/di/Container.h"
#include "platform/canvas/Image.h"
#include "platform/device/SystemInfo.h"
#include "support/EngineTest.h"

namespace {

class SceneComponentsTest : public EngineTest {
protected:
    SceneComponentsTest() {
        Qel::RegisterBaseTypes();
        VendraDI::SceneObjectBuilder::Create().RegisterSceneObject<Qel::Paralax::ParalaxValueController>("Tilt");
    }
};

TEST_F(SceneComponentsTest, TheParallaxFollowsTheTiltAndRestsNearIt) {
    const auto rig =
        Build("children: {Tilt: {ParalaxValueController: {}}, Rig: {ParalaxController: {_deltaValue: 10}}}")
            ->Find("Rig");
    // Brings the angle into -180 to 180, so that a turn stored as 355 reads as -5.
    const auto turn = [&] { return std::remainder(rig->LocalEuler().y, 360.0f); };
    Platform::SystemInfo::Current().acceleration.x = 0.9f;
    Run(0.25);
    EXPECT_NEAR(turn(), -5, 0.5);
    Run(2);
    EXPECT_NEAR(turn(), -9.2, 0.3);
    Platform::SystemInfo::Current().acceleration.x = 0;
    Run(2);
    EXPECT_NEAR(turn(), -0.8, 0.3);
}

TEST_F(SceneComponentsTest, EachKeyRaisesItsOwnEventOnce) {
    const auto keys =
        Build("AndroidHardwareButtonManager: {}")->GetComponent<Qel::Vendra::AndroidHardwareButtonManager>();
    std::string heard;
    keys->BackButtonDown.Add(this, [&] { heard += 'B'; });
    keys->HomeButtonDown.Add(this, [&] { heard += 'H'; });
    keys->MenuButtonDown.Add(this, [&] { heard += 'M'; });
    for (const auto key : {Platform::Key::Menu, Platform::Key::Escape, Platform::Key::Home}) {
        // The key isn't released, and the second frame brings no new press, so an event raised for
        // a held key would add a second letter.
        Platform::Input::InjectKey(key, true);
        Step(2);
    }
    EXPECT_EQ(heard, "MBH");
}

TEST_F(SceneComponentsTest, TheFaderComesQuicklyAndGoesSlowly) {
    const auto node =
        Build(R"({Image: {color: "#00000000"}, Fader: {_bear: Bear}, children: {Bear: {active: false}}})");
    const auto fader = node->GetComponent<Qel::UI::Fader>();
    // A reference, so the later checks see the colour as the fader changes it.
    const Color& color = node->GetComponent<Platform::Image>()->color;
    fader->Show(true);
    Run(0.15);
    EXPECT_EQ(color.a, 1);
    EXPECT_TRUE(node->Find("Bear")->IsActiveSelf());
    fader->Hide();
    Run(0.5);
    EXPECT_THAT(color.a, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    EXPECT_FALSE(node->Find("Bear")->IsActiveSelf());
}

TEST_F(SceneComponentsTest, AFollowerSwingsAroundTheOrigin) {
    // A straight path to the goal would cut inside the circle, at (5, 5) only 7.07 from the
    // origin. The follower keeps its own distance of 10, not the target's 9.5.
    const auto follower = Build(R"(children:
  Target: {position: [0, 9.5]}
  Follower: {position: [10, 0], FollowTargetAutoOffset: {_character: Target}})")
                              ->Find("Follower");
    Step();
    EXPECT_NEAR(glm::length(follower->Position()), 10, 1e-3);
    EXPECT_GT(follower->Position().y, 1);
    Run(1);
    EXPECT_LT(glm::distance(follower->Position(), Vec3(0, 10, 0)), 1e-3);
}

}

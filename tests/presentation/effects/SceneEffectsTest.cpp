/*
 * Checks effects that write to global shader values, materials, the camera or a node's transform.
 * The tests build one node with the component, let frames or seconds pass, and read the result
 * where the component wrote it.
 */
#include "app/GameTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "presentation/effects/NodeEffects.h"
#include "presentation/effects/ShaderEffects.h"
#include "support/EngineTest.h"

using namespace Tofkin::SceneEffects;
namespace Shader = Platform::Shader;

namespace {

class SceneEffectsTest : public EngineTest {
protected:
    SceneEffectsTest() { Tofkin::RegisterGameTypes(); }
};

TEST_F(SceneEffectsTest, TheTintStopsOneStepShortOfTheChosenColour) {
    const auto night = Build(R"(NightTimeController:
  _TimeOfDayColorParameters: [{Name: dusk, Daytime: night, DayColor: "#000000", DayColorMultiply: true}])")
                           ->GetComponent<NightTimeController>();
    // An unknown name changes nothing, so the current entry keeps the name null.
    night->ChangeTimeOfDayByName("noon");
    EXPECT_EQ(night->CurrentTimeOfDay.Name, "null");
    night->ChangeTimeOfDayByType(DaytimeType::night);
    Run(3);
    // The tint settles at 0.99 and does not reach full alpha.
    EXPECT_NEAR(Shader::GetGlobalColor("_ColorToApply").a, 0.99f, 1e-4);
    EXPECT_TRUE(Shader::IsKeywordEnabled("COLOR_MULTIPLY"));
    night->SetEnabled(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("COLOR_MULTIPLY"));
}

TEST_F(SceneEffectsTest, TheBendMovesOnAfterBeingDisabledHalfWay) {
    // Both limits are 2, so the random bend has only one value it can aim for.
    const auto node = Build("RandomizeDistortion: {_HorizontalDistortionLimits: [2, 2]}");
    Run(5.5);
    node->SetActive(false);
    EXPECT_TRUE(Shader::IsKeywordEnabled("DISTORTION_OFF"));
    node->SetActive(true);
    Run(2);
    // The bend is about half way after the pause, so disabling has neither finished it nor stopped
    // it for good.
    EXPECT_NEAR(Shader::GetGlobalFloat("distortionAmountX"), 1, 0.1);
    Run(5);
    EXPECT_NEAR(Shader::GetGlobalFloat("distortionAmountX"), 2, 0.05);
}

TEST_F(SceneEffectsTest, TheViewKeepsItsWidthUpToTheCap) {
    // Width stays the same when tan(fov / 2) times the aspect does: tan(27.5) * 640/960 and
    // tan(24.83) * 720/960 are both about 0.347. At 540 this would take about 63 degrees, so the
    // cap of 58 applies.
    for (const auto& [width, expected] : {std::pair{540, 58.0f}, {640, 55.0f}, {720, 49.66f}}) {
        Platform::Screen::SetSize(width, 960);
        const auto node = Build("{Camera: {}, FOVController: {}}");
        Step();
        EXPECT_NEAR(node->GetComponent<Platform::Camera>()->fieldOfView, expected, 0.02) << width;
    }
}

TEST_F(SceneEffectsTest, TheFirstShakeIsIdleAndTheNextEndsAtRest) {
    const auto node = Build("{position: [1, 2, 3], CamShake: {}}");
    // The second shake is still away from its place after 0.9 seconds and ends by 1.1, exactly
    // where the node was built.
    for (const bool moves : {false, true}) {
        node->GetComponent<CamShake>()->shakecamera();
        Run(0.9);
        EXPECT_EQ(node->LocalPosition() != Vec3(1, 2, 3), moves);
    }
    Run(0.2);
    EXPECT_EQ(node->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(SceneEffectsTest, MaterialsFollowTheirDrivers) {
    const auto node = Build(R"(
SpriteRenderer: {}
UVAnimationMulti: {_animatedNode: Dial, _attribute: RotateZ, _posXScale: 0.02}
UVScrollElectricFloor: {_Speed: 10, _OffsetXSpeed: 1.25}
RenderOrder: {IndexShift: 3}
children: {Dial: {rotation: -60}})");
    Run(1);
    const auto& material = node->GetComponent<Platform::Renderer>()->OwnMaterial();
    EXPECT_EQ(material.textureScale, Vec2(0.25f));
    // A rotation of -60 counts as 300, and 300 * 0.02 = 6. In a grid of four by four cells that is
    // column 2 and row 1, so the offset is (2 * 0.25, 1 * 0.25).
    EXPECT_EQ(material.textureOffset, Vec2(0.5f, 0.25f)) << "300 degrees are the seventh cell";
    EXPECT_NEAR(material.GetFloat("_Offset_uv_X"), 0.25, 0.05);
    // The shift of 3 is added to a queue of 2000.
    EXPECT_EQ(material.renderQueue, 2003);

    Build("{SpriteRenderer: {}, UVAnimation: {}}");
    // Two frames but one error, so the complaint is not repeated each frame.
    Step(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Animated node not set!")));
}

TEST_F(SceneEffectsTest, AConstraintCopiesOnlyItsAxes) {
    const auto node = Build(R"(children:
  Leader: {position: [1, 2, 3]}
  Shadow: {position: [7, 8, 9], AP_transform_constrain: {Constrain_to: Leader, X_axis: true, Z_axis: true}})");
    Step();
    // Y_axis is not set, so the shadow keeps its own 8 and takes 1 and 3 from the leader.
    EXPECT_EQ(node->Find("Shadow")->Position(), Vec3(1, 8, 3));
}

}

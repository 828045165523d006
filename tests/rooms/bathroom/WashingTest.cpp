/*
 * Drives the bathroom through play scripts and checks what washing leaves behind: the pet's
 * purity, the coins, the dirt and suds still there, the sounds and the animations. Each test
 * enters through GoTo, which sets the starting purity and remembers the coins, so ExpectEarned has
 * a meaning only after it. Scripts sent through Lines act on one running game, so a finger pressed
 * in one call can still be down in the next. Tests that loop over cases quit at the end of each
 * pass, so that the next GoTo starts from its own values.
 */
#include "base/di/Container.h"
#include "core/state/GameStateProvider.h"
#include "presentation/pet/FingerFollowController.h"
#include "rooms/bathroom/FaceObjectsPlace.h"
#include "rooms/bathroom/SoapsudsPlace.h"
#include "rooms/bathroom/WathTools.h"
#include "support/PlayTest.h"

using namespace Tofkin;
using namespace Tofkin::Bathroom;

namespace {

// The corners of washing. Its main road is in common/washing.play.
class WashingTest : public PlayTest {
protected:
    // Both purity values get the same number, and they are given before the included script brings
    // in the returning player. The coins are remembered after the furniture is tapped, so that
    // what is earned from there on can be measured.
    void GoTo(const std::string& furniture, int purity) {
        Lines(fmt::format("given CharacterParams.Purity.Value {0}\n given CharacterParams.PurityFace.Value {0}\n"
                          "include common/returning-player.play\n tap PurityButton\n tap Bathroom/Back/{1}\n"
                          "remember coins Money._money.Soft\n wait 0.5",
                          purity, furniture));
    }

    static GameStateProvider& Pet() { return *SceneObject::Builder().Resolve<GameStateProvider>().Get(); }
    static std::vector<Ref<FaceObject>> Dirt() { return Scenes::FindComponents<FaceObject>(); }
    static int Suds() { return Scenes::FindComponent<SoapsudsPlace>()->Count(); }

    void ExpectEarned(int coins) { Lines(fmt::format("expect state Money._money.Soft == $coins + {}", coins)); }
};

TEST_F(WashingTest, TheFaceIsSharedBetweenTheToolsWhichPayForWhatTheyRestore) {
    // The halves add up to the given purity, with the odd point on the brush's side: 33 splits
    // into 17 and 16. Each half can rise to 50, so the brush restores 33 points and the cleaner
    // 34. The coins fit one for every five points, rounded up for each tool: 33 and 34 give 7
    // each, while at 79 the missing 10 and 11 give 2 and 3. The dirt fits ten points a piece, also
    // rounded up: 34 missing points make 4 pieces.
    const struct {
        int purity, brushHalf, cleanerHalf;
        size_t dirt;
        int coins;
    } cases[] = {{33, 17, 16, 4, 7 + 7}, {79, 40, 39, 2, 2 + 3}, {100, 50, 50, 0, 0}};
    for (const auto& face : cases) {
        SCOPED_TRACE(face.purity);
        GoTo("Washbasin", face.purity);
        EXPECT_EQ(Pet().PurityFace().ValueBrush, face.brushHalf);
        EXPECT_EQ(Pet().PurityFace().ValueCleaner, face.cleanerHalf);
        EXPECT_EQ(Dirt().size(), face.dirt);
        Lines(R"(press Inventory/Cleaner
                 until count FaceZone/*/Dirt == 0
                 move FaceZone/*/Dirt 0.2
                 wait 0.7
                 end
                 release
                 press Inventory/Brush
                 rub-over Wath/**/Muzzle 5
                 release)");
        EXPECT_EQ(Pet().PurityFace().Value, 100);
        ExpectEarned(face.coins);
        Quit();
    }
}

TEST_F(WashingTest, DirtStaysIfTheCleanerLeavesEarlyAndCountsOnceHoweverOftenItIsTouched) {
    GoTo("Washbasin", 0);
    const Ref<Node> place = Find("CheekRight");
    // A second collider makes every contact twice.
    Scenes::FindNode("Cleaner(Clone)/Probe", Inactive::Include)->AddComponent<Platform::SphereCollider>()->center.z =
        -1;

    // A touch of 0.2 seconds frightens the dirt but doesn't remove it; once the cleaner is gone it
    // is crawling again within a second.
    Lines(
        "press Inventory/Cleaner\n move CheekRight 0.02\n wait 0.2\n expect animation CheekRight frightened\n release");
    Lines("wait 1\n expect animation CheekRight crawling");
    // The finger moves away but isn't lifted, so the next move to the cheek continues this same
    // drag.
    Lines("press Inventory/Cleaner\n move CheekRight 0.02\n wait 0.2\n move 950,1500 0.02\n wait 1");
    EXPECT_EQ(place->ChildCount(), 1);
    EXPECT_EQ(Pet().PurityFace().Value, 0);

    // Staying long enough removes one piece for ten points. If the doubled contact counted twice,
    // the purity would be 20.
    Lines("move CheekRight 0.02\n wait 2");
    EXPECT_EQ(Dirt().size(), 4u);
    EXPECT_EQ(Pet().PurityFace().Value, 10);
}

TEST_F(WashingTest, TheBrushRestsWhileTheCleanerIsHeldAndDoesNothingAtTheCounter) {
    GoTo("Washbasin", 0);
    const Ref<Node> brush = Find("Inventory/Brush");
    const Vec3 home = brush->Position();
    Lines("press Inventory/Cleaner\n move 950,1500");
    Press(brush, 1);
    RubAround("Wath/**/Muzzle", 1, 1);
    EXPECT_EQ(brush->Position(), home);
    Release(1);
    Release();

    // Now the brush does leave its place, so the unchanged purity is due to where it is rubbed and
    // not to a drag that never began.
    Lines("press Inventory/Brush\n repeat 3\n move 400,750 0.3\n move 680,750 0.3\n end");
    EXPECT_NE(brush->Position(), home);
    EXPECT_EQ(Pet().PurityFace().Value, 0);
}

TEST_F(WashingTest, AToolCanBeTakenFromTheHandWhenItsJobIsDone) {
    GoTo("Washbasin", 0);
    const auto brush = Scenes::FindComponent<Brush>();
    const Vec3 home = brush->StartTutorPos();
    std::vector<bool> uses;
    // Both handlers hold locals by reference, so they must not be called after this test's body
    // has ended.
    brush->Use.Add(this, [&](bool held) { uses.push_back(held); });
    // The drag is ended from inside the brush's own event, while the finger is still down. Use
    // must still report exactly one start and one end.
    brush->Complete.Add(this, [&] {
        brush->SetEnabled(false);
        brush->OnEndDrag({});
    });
    Lines("press Inventory/Brush\n rub-over Wath/**/Muzzle 6");
    EXPECT_THAT(uses, testing::ElementsAre(true, false));
    EXPECT_LT(glm::distance(brush->StartTutorPos(), home), 0.001f);
    EXPECT_FALSE(SoundExtensions::IsPlaying(Sound::SFX0036_CleanBrush));
    ExpectEarned(10);
}

TEST_F(WashingTest, LeavingInMidDragSilencesTheToolAndFreesThePet) {
    const struct {
        const char *furniture, *tool, *state;
        Sound sound;
    } cases[] = {{"Washbasin", "Cleaner", "vac", Sound::SFX0035_CleanVac},
                 {"Washbasin", "Brush", "brush", Sound::SFX0036_CleanBrush},
                 {"Bathtub", "Shower", "shower", Sound::SFX0037_Water}};
    for (const auto& [furniture, tool, state, sound] : cases) {
        SCOPED_TRACE(tool);
        GoTo(furniture, 0);
        const std::string use = fmt::format("press Inventory/{}\n rub-over 540,1050 0.6\n", tool);
        Lines(use);
        EXPECT_TRUE(SoundExtensions::IsPlaying(sound));
        // A second finger leaves the room, because the first one is still holding the tool.
        Press("BackButton", 1);
        Release(1);
        Wait(0.5);
        EXPECT_FALSE(SoundExtensions::IsPlaying(sound));
        EXPECT_FALSE(Scenes::FindComponent<FingerFollowController>()->IsDragBlocked);
        // The tool's animation must be over on the next visit, and using the tool again must bring
        // it back.
        Lines(fmt::format("release\n tap Bathroom/Back/{0}\n wait 0.5\n expect not animation Tobbo {1}\n"
                          "{2} expect animation Tobbo {1}\n release",
                          furniture, state, use));
        Quit();
    }
}

TEST_F(WashingTest, OnlySudsThatCleanGiveExperienceAndCoins) {
    GoTo("Bathtub", 40);
    const float experience = Pet().Experience().Value;
    Lines("include common/soaping.play");
    EXPECT_GT(Suds(), 10);
    EXPECT_EQ(Pet().Experience().Value, experience + 6);
    ExpectEarned(8);

    Lines("tap BackButton\n tap Bathroom/Back/Bathtub\n wait 0.5\n expect hidden Soapsud");
    Lines("expect not animation Tobbo soaped");
}

TEST_F(WashingTest, SoapHeldStillMakesOneSudAndRinsingThatPaysNothing) {
    GoTo("Bathtub", 0);
    Wait(3);
    // The finger rests on one point for 1.5 seconds, so a second sud would mean that time alone
    // makes foam.
    Lines("press Inventory/Soap\n move 450,1000 0.02\n wait 1.5\n release");
    EXPECT_EQ(Suds(), 1);

    // The foam stays, so he showers but isn't done; and he showers again when it is picked up again.
    Lines(R"(repeat 2
             press Inventory/Shower
             move 720,1400 0.2
             wait 0.3
             expect animation Tobbo shower
             release
             wait 0.9
             expect animation Tobbo soaped
             end
             drag Inventory/Shower 300,1400 1
             wait-until animation Tobbo finish_shower)");
    EXPECT_EQ(Suds(), 0);
    ExpectEarned(0);
}

}

/*
 * Plays the real game through scripted touches and checks how the pet's animation, gaze, mood and
 * dirt respond. Begin runs a script that brings the game up and then finds the pet; tests either
 * raise animation flags directly or touch the screen, and read back the body's current state. Much
 * rests on timing, so the waits are chosen to fall before or after a particular change. Character
 * values are set through the game's own state, so the effects travel the same way as in play.
 */
#include "core/state/GameStateProvider.h"
#include "platform/data/Content.h"
#include "platform/render/Renderer.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "presentation/pet/FingerFollowController.h"
#include "support/PlayTest.h"

using namespace Tofkin;
using testing::ElementsAre;

namespace {

// The animator layer whose state paths start with Body_anim, the one that Doing reads.
constexpr int BodyLayer = 2;

class PetTest : public PlayTest {
protected:
    // Needed before State, Flag, Doing or Poke, because the pet is empty until the script has run.
    // The given lines go ahead of the include, so the returning player starts with them.
    void Begin(const std::string& given = "") {
        Lines(given + "\ninclude common/returning-player.play\nwait 1");
        pet = Scenes::FindComponent<CharacterAnimationController>();
    }

    GameStateProvider& State() const { return *pet->GameStateProvider; }
    bool Flag(const std::string& name) const { return pet->Handler[name]; }
    // The size of the literal counts its closing zero, so it is 10: nine letters and one more for
    // the dot. Body_anim.idle becomes idle.
    std::string Doing() const { return pet->Animator()->CurrentStatePath(BodyLayer).substr(sizeof "Body_anim"); }
    // Waits until the body is in the state, for at most the given seconds; the name goes along as
    // the label of the wait.
    void Reach(const std::string& state, double seconds) {
        WaitUntil(
            state, [&] { return Doing() == state; }, seconds);
    }
    // Returns what the pet does next.
    std::string Poke(const std::string& part) {
        Tap(PlaceOf("Touch" + part));
        // Long enough for the answer to have begun and short enough for it to be still running
        // when it is read.
        Wait(0.3);
        return Doing();
    }

    Ref<CharacterAnimationController> pet;
};

// Names two allowed states and records each call instead of acting on it, so a needless change in
// between would be seen.
class HintGate : public AnimationAllowState {
public:
    HintGate() { _states = {"Body_anim.idle", "Body_anim.thinking"}; }
    std::vector<bool> changes;

private:
    void SetAllowed(bool allowed) override { changes.push_back(allowed); }
};

TEST_F(PetTest, EveryFlagThatTheGameSetsLeadsThroughItsStatesAndBack) {
    struct Case {
        std::string flag;
        std::vector<std::string> states;
        // For a state that lasts: the flag whose change ends it.
        std::string ender = "";
    };
    // Talking appears twice because two different flags can end it, and start_sleep passes through
    // two states before the pet is idle again.
    const Case cases[] = {
        {"Eating", {"eating"}},
        {"NotHungry", {"not_hungry"}},
        {"Thinking", {"thinking"}},
        {"Fitting", {"fitting"}},
        {"Decoration", {"decoration"}},
        {"Shaking", {"shaking"}},
        {"Finish_shower", {"finish_shower"}},
        {"Turn_on_light", {"turn_on_light"}},
        {"Turn_off_light", {"turn_off_light"}},
        {"Start_game", {"start_game"}},
        {"Start_grow", {"grow"}},
        {"start_sleep", {"start_sleep", "wake_up"}},
        {"Sleep", {"sleep"}, "Sleep"},
        {"Is_soaped", {"soaped"}, "Is_soaped"},
        {"Taking_shower", {"shower"}, "Taking_shower"},
        {"Brush", {"brush"}, "Brush"},
        {"Vac", {"vac"}, "Vac"},
        {"Listening", {"listen"}, "Listening"},
        {"Talking", {"talk"}, "StopTalking"},
        {"Talking", {"talk"}, "Reset_listening"},
    };
    Begin();
    // The cases share one pet, so a case that did not find its way back to idle would upset the
    // next.
    for (const auto& [flag, states, ender] : cases) {
        SCOPED_TRACE(flag);
        pet->Handler[flag] = true;
        for (const std::string& state : states)
            Reach(state, 4);
        if (!ender.empty()) {
            // A lasting state must hold by itself, well past the length of a passing one.
            Wait(5);
            EXPECT_EQ(Doing(), states.back());
            // Turns the flag over instead of setting it: one that is still up, like the flag that
            // began the state, goes down, and one that is down, like StopTalking, goes up.
            pet->Handler[ender] = !Flag(ender);
        }
        Reach("idle", 10);
        // Looks again a little later, since a flag left standing would send the pet straight back
        // into the state.
        Wait(0.5);
        EXPECT_EQ(Doing(), "idle");
    }
}

TEST_F(PetTest, TirednessWinsOverSadnessAndTheCriticalValueCounts) {
    Begin();
    // A value of 30 already counts as low and 31 does not. With both at 30, tiredness wins.
    for (const auto& [fatigue, happiness, mood] :
         {std::tuple{31, 31, "Idle"}, {31, 30, "Sad"}, {30, 30, "Tired"}, {30, 90, "Tired"}}) {
        State().Fatigue().SetDebugValue(fatigue);
        State().Happiness().SetDebugValue(happiness);
        // Checks the three flags together, so that exactly one mood is up at a time.
        for (const std::string flag : {"Idle", "Sad", "Tired"})
            EXPECT_EQ(Flag(flag), flag == mood) << flag << " at " << fatigue << ", " << happiness;
    }
}

TEST_F(PetTest, ComplainsOfHungerAndDirtInTurnButNotWhileFollowing) {
    Begin("given CharacterParams.Hunger.Value 10\ngiven CharacterParams.Purity.Value 10");
    std::vector<std::string> complaints;
    // Counts entries into the states, so a complaint that begins and ends within one long wait is
    // still noticed.
    for (const std::string need : {"hungry", "dirty"})
        pet->Handler.AddEnterHandler("Body_anim." + need, {this, [&, need] { complaints.push_back(need); }});

    // Both needs are low from the start, yet 20 seconds of following bring no complaint.
    pet->Handler["Follow"] = true;
    Wait(20);
    EXPECT_THAT(complaints, ElementsAre());
    pet->Handler["Follow"] = false;
    // Long enough for three complaints, which shows that the two needs take turns and that the
    // first comes round again.
    Wait(42);
    EXPECT_THAT(complaints, ElementsAre("hungry", "dirty", "hungry"));
}

TEST_F(PetTest, EachBodyPartHasTwoAnswersAndALongOneThatNoTapInterrupts) {
    const std::array<std::string, 4> parts[] = {
        {"Head", "bonk", "silly-face", "dizzy"},        {"Nose", "boop", "snuffle", "sneeze"},
        {"EarLeft", "flick-left", "wiggle", "fly"},     {"EarRight", "flick-right", "wiggle", "fly"},
        {"Belly", "giggle", "wobble", "laugh"},         {"PawLeft", "five-left", "cheer", "pat-a-cake"},
        {"PawRight", "five-right", "cheer", "kung-fu"}, {"FootLeft", "hop-left", "plop", "dance"},
        {"FootRight", "hop-right", "plop", "dance"},
    };
    Begin();
    for (const auto& [part, first, second, longOne] : parts) {
        // The fourth poke in a row brings the long answer, and the fifth falls within it and
        // changes nothing.
        for (const std::string& answer : {first, second, first, longOne, longOne})
            EXPECT_EQ(Poke(part), answer) << part;
        Reach("idle", 5);
        Wait(0.5);
        EXPECT_EQ(Doing(), "idle") << part;
    }

    // After three pokes on the belly a fourth would bring laugh. The one on the nose breaks the
    // row, so a short answer follows.
    for (const char* part : {"Belly", "Belly", "Belly", "Nose"})
        Poke(part);
    EXPECT_EQ(Poke("Belly"), "wobble") << "another part starts the count again";
}

TEST_F(PetTest, AStillFingerEndsTheStrokeAndASceneLoadDoesNotEndStroking) {
    Begin("given CharacterParams.Happiness.Value 40");
    Platform::Content::Provide("scenes/Blank", "children: {}");
    // Loaded beside the room, so the pet stays; the strokes below show that it still responds.
    Scenes::Load("Blank", Scenes::Mode::Additive);
    Step(3);

    // Half a second after the movement stops it still counts as a stroke, and happiness has risen
    // from 40 past 45.
    Lines("press 540,700\nmove 540,800 0.2\nwait 0.5");
    EXPECT_TRUE(Flag("Loving"));
    EXPECT_FALSE(Flag("Follow"));
    EXPECT_GT(State().Happiness().Value, 45);
    // About 1.1 seconds after the last movement the stroke is over. The finger is still down, so
    // the pet now follows it.
    Wait(0.6);
    EXPECT_FALSE(Flag("Loving"));
    EXPECT_TRUE(Flag("Follow"));

    Lines("release\nwait 0.4");
    EXPECT_FALSE(Flag("Follow"));
    EXPECT_EQ(Doing(), "idle") << "lifting the finger is no tap";
}

TEST_F(PetTest, InTheTutorialStrokingStopsOnceThePetIsWhollyHappy) {
    Begin("given CharacterParams.Happiness.Value 70");
    State().GameState().TuttorialComplete = false;
    // Strokes from 70 up to 100, the point at which the tutorial allows no more.
    Lines("rub 540,700 1.5");
    EXPECT_NEAR(State().Happiness().Value, 100, 0.01);

    // Lowers the value again to show that the stop lasts: further rubbing leaves it no higher than
    // 50.
    State().Happiness().SetDebugValue(50);
    Lines("wait 0.5\nrub 540,700 1.5");
    EXPECT_LE(State().Happiness().Value, 50);
    // Once the tutorial is over, a shorter rub on the same pet works again.
    State().GameState().TuttorialComplete = true;
    Lines("rub 540,700 0.5");
    EXPECT_GT(State().Happiness().Value, 55);
}

TEST_F(PetTest, LooksAtEmptySpaceThatIsTouchedUnlessAsleep) {
    Begin();
    const auto face = [&] {
        return Scenes::FindNode("Skeleton/Size/Root/Centre/Hips/Chest/Head/Face")->LocalPosition();
    };
    Lines("press 1026,1200\nwait 0.4");
    // The gaze runs from -1 to 1 across a screen of 1080 by 1920: (1026 - 540) / 540 = 0.9, and
    // (1200 - 960) / 960 = 0.25.
    EXPECT_NEAR(pet->Animator()->GetFloat("x_finger"), 0.9, 0.01);
    EXPECT_NEAR(pet->Animator()->GetFloat("y_finger"), 0.25, 0.01);
    EXPECT_GT(face().x, 0.1);

    // Waits out the first gaze before the short tap, so what is seen afterwards comes from the tap
    // alone.
    Lines("release\nwait 0.5\npress 1026,1200\nrelease\nwait 0.1");
    EXPECT_TRUE(Flag("Follow")) << "even a short tap holds its gaze";
    Wait(0.25);
    EXPECT_FALSE(Flag("Follow"));
    // A touch on the pet itself is no empty space, so it does not draw the gaze.
    Lines("press TouchBelly@0,0\nwait 0.1");
    EXPECT_FALSE(Flag("Follow"));
    // Lifts the finger so that the next press counts as a new touch.
    Release();

    State().Fatigue().SetSleeping(true);
    Lines("press 1026,1200\nmove 1026,1300 0.2");
    EXPECT_FALSE(Flag("Follow"));
}

TEST_F(PetTest, IsNotLeftStaringAfterARoomChange) {
    Begin();
    // Changes rooms with two taps on buttons. These touches must not leave the pet following a
    // finger that is gone.
    Lines("tap HungerButton\nwait 1.1\ntap HappinessButton\nwait 1");
    EXPECT_FALSE(Flag("Follow"));
}

TEST_F(PetTest, AnAllowStateHoldsFromOneAllowedStateIntoTheNext) {
    Begin();
    const Ref<HintGate> gate = pet->GetNode().AddComponent<HintGate>();
    // Gives the new component a frame before the first flag is raised.
    Step();
    pet->Handler["Thinking"] = true;
    Wait(0.5);
    // The pet went from idle to thinking, both on the list, and the gate did not close in between.
    // Eating is not on it, so the next change is false.
    EXPECT_THAT(gate->changes, ElementsAre(false, true));
    pet->Handler["Eating"] = true;
    Wait(0.5);
    EXPECT_THAT(gate->changes, ElementsAre(false, true, false));
}

TEST_F(PetTest, DirtFollowsTheNeedsExceptInTheWardrobe) {
    Begin("given CharacterParams.Purity.Value 25\ngiven CharacterParams.PurityFace.ValueBrush 10");
    const auto fur = pet->GetComponentInChildren<Platform::Renderer>()->SharedMaterial();
    // Purity of 25 out of 100 leaves three quarters of the dirt showing.
    EXPECT_NEAR(fur->GetFloat("_ClothesVisibility"), 0.75, 0.02);
    EXPECT_NEAR(fur->GetFloat("_Nose_Dirt_Visibility"), 0.8, 0.02);
    // Cleaned before the move, so the zero expected in the wardrobe cannot be dirt that was merely
    // not updated: there, purity 0 would otherwise show in full.
    State().Purity().SetDebugValue(100);
    EXPECT_NEAR(fur->GetFloat("_ClothesVisibility"), 0, 0.001);

    Lines("tap Back/Wardrobe\nwait-for Tobbo_customization");
    State().Purity().SetDebugValue(0);
    EXPECT_NEAR(fur->GetFloat("_ClothesVisibility"), 0, 0.001);
}

TEST_F(PetTest, IsSilentBehindAWindowAndHeardAgainAfterIt) {
    // Looks the controller up at each call, because this test does not use Begin and pet stays
    // empty. Forget clears the record first, so only sounds from these three seconds count.
    const auto giggles = [this] {
        Forget();
        Scenes::FindComponent<CharacterAnimationController>()->Handler["Giggle"] = true;
        Wait(3);
        return std::ranges::count(record.sounds, "SFX0003_Giggle") > 0;
    };
    // The settings window stays open over the room, and the same giggle that is silent now must be
    // heard once it has closed.
    Lines("include common/returning-player.play\n tap PurityButton\n tap SettingsButton");
    EXPECT_FALSE(giggles());
    Lines("back\n wait-gone Settings");
    EXPECT_TRUE(giggles());
}

}

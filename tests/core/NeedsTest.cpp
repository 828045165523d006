/*
 * Tests how the pet's needs change: by direct changes through their subjects, by action rows, by
 * ticks while the game runs and by catching up on time away. Play and StartNeeds boot the core,
 * mark the tutorial as done and start the timer; Run lets time pass with the engine running, Away
 * with it paused, and Crash with no engine at all. Most expected values are a start of 100 less
 * one delta for each full minute.
 */
#include "base/state/LocalPlayerPrefs.h"
#include "core/CoreTest.h"
#include "core/state/SaveController.h"
#include "platform/data/Content.h"

namespace {

using namespace Tofkin;
using namespace testing;
using Qel::State::LocalPlayerPrefs;

class NeedsTest : public CoreTest {
protected:
    // A returning player's start, with round numbers in place of the shipped ones.
    void Play() {
        Platform::Content::Override("config/needs", R"(
TimeParametrs:
  - {Type: Tofkin.Character.Hunger, Time: 60, Delta: -2, DeltaBackground: -1, DeltaSleeping: -0.5}
  - {Type: Tofkin.Character.Fatigue, Time: 60, DeltaBackground: -1, DeltaSleepingBackground: 2}
)");
        StartNeeds();
    }

    void StartNeeds() {
        Boot();
        // Time doesn't touch the needs during the tutorial, so it has to be marked as done. The
        // needs are registered before the timer starts.
        State().TuttorialComplete = true;
        for (const auto& need : Needs())
            timeParams->RegisterParametr(need);
        timeParams->StartTimer();
    }

    void Away(double seconds) {
        engine->SetPaused(true);
        clock.Advance(seconds);
        engine->SetPaused(false);
    }

    void SleepAt(float fatigue) {
        pet->Fatigue().SetDebugValue(fatigue);
        pet->Fatigue().SetSleeping(true);
    }
};

// A new pet starts at 100, so -130 stops at 0. Adding 1 to 99.5 stops at 100, and the change of 0
// that follows reports the maximum a second time.
TEST_F(NeedsTest, ChangesAreClampedBeforeAnyoneHearsOfThem) {
    Boot();
    std::vector<float> seen;
    int full = 0;
    pet->FatigueSubject().Subscribe(this, [&] { seen.push_back(pet->Fatigue().Value); });
    pet->Fatigue().OnMaxValue.Add(this, [&] { ++full; });
    for (const float change : {-130.0f, 99.5f, 1.0f, 0.0f})
        pet->FatigueSubject().OnNext(change);
    EXPECT_THAT(seen, ElementsAre(0, 99.5, 100, 100));
    EXPECT_EQ(full, 2);
}

TEST_F(NeedsTest, TheBodyCannotGetDirtyInTheBath) {
    Boot();
    pet->Purity().SetDebugValue(50);
    rooms->ChangeState(EnviromentEnum::Bath);
    pet->PuritySubject().OnNext(-20);
    pet->PuritySubject().OnNext(5);
    // The loss of 20 is ignored in the bath and the gain of 5 counts; otherwise this would be 35.
    EXPECT_EQ(pet->Purity().Value, 55);
}

TEST_F(NeedsTest, TheFaceHasTwoHalves) {
    Boot();
    const auto& face = pet->PurityFace();
    const auto values = [&] { return std::vector{face.Value, face.ValueBrush, face.ValueCleaner}; };
    pet->PurityFaceSubject().OnNext(-10);
    // A change to the whole face is shared equally by its halves, 5 each.
    EXPECT_THAT(values(), ElementsAre(90, 45, 45));
    pet->PurityFaceBrushSubject().OnNext(15);
    // The brushed half stops at its limit of 50, but the whole takes the full 15 and stands at 105
    // until the next change to it, here one of 0, brings it to 100.
    EXPECT_THAT(values(), ElementsAre(105, 50, 45));
    pet->PurityFaceSubject().OnNext(0);
    EXPECT_THAT(values(), ElementsAre(100, 50, 45));
}

TEST_F(NeedsTest, ExperienceTakesItsBonusAndStopsAtTheLastLevel) {
    Boot();
    pet->Experience().AddBonus(25);
    pet->Experience().Subject.OnNext(200);
    pet->Experience().IsLastLevel = true;
    pet->Experience().Subject.OnNext(8);
    // 25 percent on 200 gives 250; the 8 gained on the last level is ignored.
    EXPECT_EQ(pet->Experience().Value, 250);
}

TEST_F(NeedsTest, ActionsApplyTheirRowsBetweenStartAndReset) {
    Platform::Content::Override("config/needs", R"(
ActionParametrs:
  - {Action: MinigameEnd, Type: Tofkin.Character.Age, Delta: 1}
  - {Action: MinigameEnd, Type: Tofkin.Character.Fatigue, Delta: -10}
  - {Action: BearSwipe, Type: Tofkin.Character.Fatigue, Delta: -1}
)");
    Boot();
    ActionsHandler& actions = *container->Resolve<ActionsHandler>().Get();
    for (int scene = 0; scene < 2; ++scene) {
        for (const auto& need : Needs())
            actions.RegisterParametr(need);
        // Sent before Start, this action must do nothing. The one after Start takes 10, so two
        // rounds lead from 100 to 80, which also shows that Reset drops the registrations instead
        // of doubling them.
        actions.Subject.OnNext(ActionEnum::MinigameEnd);
        actions.Start();
        actions.Subject.OnNext(ActionEnum::MinigameEnd);
        actions.Reset();
    }
    EXPECT_EQ(pet->Fatigue().Value, 80);
    // Age isn't among the registered needs, so its row is reported, once in each round.
    EXPECT_THAT(logLines, Contains(Character::BadConfigMessage).Times(2));
}

TEST_F(NeedsTest, TicksFollowWhetherThePetSleeps) {
    Play();
    // Two full minutes at -2 each; the odd second keeps the test clear of the tick's edge. The
    // minute asleep then costs 0.5.
    Run(121);
    EXPECT_EQ(pet->Hunger().Value, 96);
    SleepAt(40);
    Run(60);
    EXPECT_EQ(pet->Hunger().Value, 95.5);
}

TEST_F(NeedsTest, AnAbsenceCountsOnceAlsoAcrossACrash) {
    Play();
    engine->Quit();
    // 3700 seconds hold 61 full minutes, at -1 each in the background. The two crashes that follow
    // take no time, so the same absence must not be charged again, with or without a save in
    // between.
    Crash(3700);
    Play();
    EXPECT_EQ(pet->Hunger().Value, 39);

    Crash(); // before any save
    Play();
    EXPECT_EQ(pet->Hunger().Value, 39);

    // Init of the rooms writes the game.
    rooms->Init();
    Crash(); // after one
    Play();
    EXPECT_EQ(pet->Hunger().Value, 39);
}

TEST_F(NeedsTest, TimePlayedBeforeACrashIsNotTimeAway) {
    Play();
    // Leaves a time stamp from before the play. The absence must be counted from the later save:
    // two ticks of 2 while playing, then ten minutes at 1.
    Away(0);
    Run(121);
    SaveController::SaveState();
    Crash(600);
    Play();
    EXPECT_EQ(pet->Hunger().Value, 100 - 2 * 2 - 10);
}

TEST_F(NeedsTest, QuittingFromTheBackgroundKeepsTheTimeSpentThere) {
    Play();
    engine->SetPaused(true);
    clock.Advance(600);
    engine->Quit();
    Crash(600);
    Play();
    // 600 seconds in the background and 600 after the quit make 20 minutes.
    EXPECT_EQ(pet->Hunger().Value, 80);
}

TEST_F(NeedsTest, TimeAwayIsSplitIntoSleepAndWaking) {
    Play();
    int awoke = 0;
    pet->Fatigue().Awoke.Add(this, [&] { ++awoke; });
    SleepAt(40);
    // The 60 missing points come back at 2 a minute, which takes 30 minutes.
    EXPECT_EQ(timeParams->GetSleepingBackgroundSeconds(), 1800);

    Away(1000);
    // 16 full minutes at 2 each, too few to wake up.
    EXPECT_EQ(pet->Fatigue().Value, 72);
    EXPECT_TRUE(pet->Sleeping());

    SleepAt(40);
    Away(3000);
    // Of the 50 minutes, 30 fill the need to 100 and 20 are spent awake at -1. Hunger has no rate
    // for sleeping in the background, so it has lost just those 20 over both absences.
    EXPECT_EQ(pet->Fatigue().Value, 80);
    EXPECT_EQ(pet->Hunger().Value, 80);
    EXPECT_FALSE(pet->Sleeping());
    EXPECT_EQ(awoke, 1);
}

TEST_F(NeedsTest, AClockThatWentBackOrABadStampChangesNothing) {
    Play();
    SleepAt(40);
    for (const std::string& stamp : {Time::LocalNow().AddSeconds(3600).ToGeneral(), std::string("yesterday")}) {
        engine->SetPaused(true);
        // Replaces the stamp that the pause wrote before the return reads it: first one an hour
        // ahead, then one that is no date. The second alone is logged as an error.
        LocalPlayerPrefs::SetString("TimeKey", stamp);
        engine->SetPaused(false);
        EXPECT_EQ(pet->Fatigue().Value, 40);
        EXPECT_TRUE(pet->Sleeping());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a date")));
}

TEST_F(NeedsTest, NothingPassesDuringTheTutorial) {
    Boot();
    Away(9000);
    EXPECT_EQ(pet->PotionParamsSum(), 500);
    EXPECT_FALSE(LocalPlayerPrefs::HasKey("TimeKey"));
}

TEST_F(NeedsTest, ShippedRatesLeaveThePetNeedyAfterADayAndRestedAfterANap) {
    StartNeeds();
    Away(3 * 3600);
    for (const auto& need : pet->Parametrs())
        EXPECT_THAT(need->Value, AllOf(Gt(60), Lt(95))) << need->TypeName();
    Away(21 * 3600);
    for (const auto& need : pet->Parametrs())
        EXPECT_LE(need->Value, 30) << need->TypeName();
    SleepAt(0);
    Away(300);
    EXPECT_GT(pet->Fatigue().Value, 95);
    EXPECT_FALSE(pet->Sleeping());
}

TEST_F(NeedsTest, DurationsReadAsHoursAndMinutes) {
    const std::pair<float, const char*> cases[] = {
        {5400, "1 h 30 min"}, {7200, "2 h "}, {119, "1 min"}, {45.5f, "45.5 s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeUtils::TimeFormater::GetPerfectTimeString(seconds), text);
}

}

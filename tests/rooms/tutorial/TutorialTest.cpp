/*
 * Follows a new player from the opening to the end of the tutorial, including stops, skips and
 * refusals on the way. The Tutorial tests replay Lessons through Learn, which copies the guiding
 * hand from the first lesson up to a given number. They then check the level, the food and the
 * needs that remain. The Opening tests work on the plain fixture and cover what comes before the
 * main scene: the film, the permission alerts and the video. Several tests stop and start the game
 * more than once, so what one run saves is part of the next run's conditions.
 */
#include "platform/canvas/Text.h"
#include "platform/device/Prompts.h"
#include "platform/render/Screen.h"
#include "platform/video/VideoPlayer.h"
#include "support/PlayTest.h"

namespace {

class Tutorial : public PlayTest {
protected:
    // Holds the finger down and goes back to the hand again and again until the given condition is
    // met, then lets go. The hand is looked up anew on each round, so the finger keeps up with it
    // as it moves.
    static std::string Follow(const std::string& until) {
        return "press TutorHand@0,0\n move 540,1100 0.2\n until " + until + "\n move TutorHand@0,0 0.1\n end\n release";
    }

    // What a child does who only ever copies the hand, one lesson an entry.
    static inline const std::vector<std::string> Lessons = {
        "press TutorHand@0,0\n until visible HungerButton\n if visible TutorHand\n move TutorHand@0,0 0.2\n end\n"
        "wait 0.05\n end\n release",
        "tap TutorHand@0,0",
        "drag Plates/*/Food Kitchen/**/Mouth",
        "tap TutorHand@0,0",
        "tap TutorHand@0,0",
        Follow("log \"[BrushTutor] PlayTutorialStep\""),
        Follow("visible BackButton"),
        "tap TutorHand@0,0",
        "tap TutorHand@0,0",
        Follow("visible Inventory/Shower"),
        Follow("visible FatigueButton"),
        "tap TutorHand@0,0",
        "tap TutorHand@0,0",
    };

    // It begins at the first lesson each time, even after an earlier stop. Zero does nothing, and
    // the number must not exceed the size of Lessons. Learn(2) ends just before the feeding
    // lesson, whose entry is the third.
    void Learn(size_t lessons) {
        for (size_t i = 0; i < lessons; ++i)
            Lines("wait 0.5\n" + Lessons[i]);
    }
};

TEST_F(Tutorial, AfterAStopAtAnyLessonCopyingTheHandStillLeadsToLevelTwo) {
    // Each stop leaves what the last room change saved, on top of the stops before it.
    for (const size_t lessons : {2, 5, 8, 10, 12}) {
        SCOPED_TRACE(lessons);
        Lines("include common/new-player.play");
        Learn(lessons);
        // Even after 12 of the 13 lessons the level must still be 1; the last entry is what leads
        // to level two.
        Lines("expect state CharacterParams.Experience.Level == 1\n quit\n forget");
    }
    Lines("include common/new-player.play");
    Learn(Lessons.size());
    Lines(R"(expect visible Rooms/Playroom
             expect state CharacterParams.Experience.Level == 2
             expect state ItemsParams.FoodParams.AvailableEat.count == 0)");
}

// Food is saved as it comes, so a stop dead in the feeding lesson leaves the lesson's portion in the save.
TEST_F(Tutorial, TheFeedingLessonGivesOnePortionAfterAStopDead) {
    // The second run finds the first one's portion in the save. Had the lesson simply added
    // another, the count would be 2.
    for (int run = 0; run < 2; ++run) {
        Lines("include common/new-player.play");
        Learn(2);
        Lines("wait-for Plates/*/Food\n expect state ItemsParams.FoodParams.AvailableEat.count == 1\n kill");
    }
    Lines("include common/new-player.play");
    Learn(Lessons.size());
    Lines("expect state CharacterParams.Experience.Level == 2\n expect state ItemsParams.FoodParams.AvailableEat.count "
          "== 0");
}

TEST_F(Tutorial, OneStrokeThatMakesTheRingLookFullEndsTheFirstLesson) {
    // Happiness must end at 99 or more but below 100, so the lesson has to accept a ring that
    // merely looks full instead of waiting for the exact maximum.
    Lines(R"(include common/new-player.play
             press Playroom/**/TouchBelly@0,0
             rub-over Playroom/**/TouchBelly@0,0 3
             release
             wait-for HungerButton 4
             expect state CharacterParams.Happiness.Value < 100
             expect state CharacterParams.Happiness.Value >= 99)");
}

TEST_F(Tutorial, SkippingLeavesAWorkingHouseAtLevelOne) {
    for (const size_t lessons : {0, 2, 4, 8}) {
        SCOPED_TRACE(lessons);
        // The flag is set back on each pass because the pass before ended by skipping the
        // tutorial.
        Lines("given TuttorialComplete false\n forget\n include common/new-player.play");
        Learn(lessons);
        // The same state is expected wherever the skip comes, from before the first lesson to
        // after the eighth. The visits to the bathtub and the washbasin check that the rooms work,
        // and the restart checks that the player isn't asked for a name again.
        Lines(R"(tap SkipButton
                 expect visible Rooms/Playroom
                 expect hidden TutorHand
                 expect log tutorial_skip
                 expect state CharacterParams.Experience.Level == 1
                 expect state CharacterParams.Experience.Value == 0
                 expect state CharacterParams.Hunger.Value == 100
                 expect state CharacterParams.PurityFace.Value == 100
                 expect state ItemsParams.FoodParams.AvailableEat.count == 0
                 tap PurityButton
                 tap Bathroom/Back/Bathtub
                 tap BackButton
                 tap Bathroom/Back/Washbasin
                 wait-for Inventory/Brush
                 restart
                 wait-for SettingsButton
                 expect hidden NameWindow
                 quit)");
    }
}

TEST_F(Tutorial, TheWordsUnderSkipStandAsFarInAsTheSideButtonsOnEveryScreen) {
    // Canvas units between the screen's edge and a side button of the main interface.
    constexpr float SideMargin = 18;
    for (const char* size : {"540 960", "720 960"}) {
        for (const char* language : {"English", "Russian"}) {
            SCOPED_TRACE(fmt::format("{} {}", size, language));
            Lines(fmt::format("device size {}\n device language {}\n include common/new-player.play", size, language));
            const Ref<Node> label = WaitFor("SkipButton/Label");
            const auto& text = *label->GetComponent<Platform::Text>();
            const Platform::Rect rect = Play::Targets::ScreenRect(*label);
            // Turns canvas units into screen pixels. A label 200 units wide that covers 100 pixels
            // gives 0.5, and the margin of 18 units is then 9 pixels.
            const float pixelsPerUnit = rect.size.x / label->GetRect().size.x;
            // The words can be narrower or wider than the label's own rectangle, so their width is
            // worked out from the text. The outline adds to both sides, and the whole is scaled to
            // the font size really drawn: (296 + 2 * 2) * 30 / 40 makes 225 units.
            const float drawnWidth = (text.PreferredSize().x + 2 * text.outline) * text.DrawnSize() / text.size;
            // Half the width goes to each side of the centre, which holds as long as the words are
            // centred in the label.
            const float left = rect.Center().x - drawnWidth * pixelsPerUnit / 2;
            const float right = rect.Center().x + drawnWidth * pixelsPerUnit / 2;
            EXPECT_GE(left, SideMargin * pixelsPerUnit);
            EXPECT_LE(right, Platform::Screen::Size().x - SideMargin * pixelsPerUnit);
            Lines("quit");
        }
    }
}

using Opening = PlayTest;

TEST_F(Opening, AFilmThatWasCutShortPlaysAgain) {
    Lines(R"(start
             wait-for Arrival/**/Tobbo
             restart
             wait-for Landing/Rocket)");
}

TEST_F(Opening, OnlyARefusalForGoodEndsTheAsking) {
    Lines(R"(device permission android.permission.WRITE_EXTERNAL_STORAGE Refused Refused
             device permission android.permission.RECORD_AUDIO RefusedForever
             device permission android.permission.POST_NOTIFICATIONS RefusedForever
             start)");
    // The alerts must come in exactly this order and number: a missing one leaves its wait unmet,
    // and an extra one would still be in the way of the main scene.
    const auto answer = [this](std::initializer_list<const char*> alerts) {
        for (const char* alert : alerts)
            Lines(fmt::format("wait-until alert \"{}\"\n expect not scene Root\n press-alert", alert));
        Lines("wait-until scene GameScene");
        EXPECT_EQ(Platform::Alerts::Showing(), nullptr);
    };
    answer({"save data locally", "cannot store data", "cannot operate fully", "talk to the character",
            "Go to Application Settings", "push-notifications"});

    Lines(R"(kill
             device language Russian
             device permission android.permission.WRITE_EXTERNAL_STORAGE Refused Granted
             start)");
    // Two alerts are left on this start. The permissions refused for good aren't asked for again,
    // while the one that was merely refused is, until it is granted.
    answer({"из файла дополнений", "не сможет запуститься"});
}

TEST_F(Opening, AVideoThatCannotBePlayedIsPassedOver) {
    Lines("given-setting app.firstScene Video\n start");
    const auto player = Scenes::FindComponent<Platform::VideoPlayer>();
    EXPECT_EQ(player->file.filename(), "vidlo_logo_eng.mp4");
    // Preparing the player again with a file that doesn't exist makes the video fail after its
    // scene has opened. The game must log it and go on to the main scene.
    player->file = "missing.mp4";
    player->Prepare();
    Lines("wait 0.5\n expect log \"Video:\"\n expect not scene Video\n wait-until scene GameScene");
}

}

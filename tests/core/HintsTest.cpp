/*
 * Plays the real game through scripts to test its hints: the bubble over the pet, the glow on
 * things in a room, and the reminders scheduled for when the player is away. Begin puts a test's
 * starting values ahead of the returning player's start; after that the tests move time on, pause
 * or quit, and look at the scene or at the scheduled notifications.
 */
#include "core/hints/ParametrHintController.h"
#include "core/hints/StateHintController.h"
#include "platform/canvas/Image.h"
#include "platform/device/Notifications.h"
#include "platform/render/SpriteRenderer.h"
#include "support/PlayTest.h"
#include "ui/hud/SmallViews.h"

namespace {

using namespace Tofkin;
using Platform::Notifications::Scheduled;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;

class HintsTest : public PlayTest {
protected:
    void Begin(const std::string& givens) { Lines(givens + "\ninclude common/returning-player.play"); }

    // Reads the rim strength from the material of the first sprite found under the node; 0 means
    // no glow.
    static float Glow(const Node& node) {
        return node.GetComponentInChildren<Platform::SpriteRenderer>()->SharedMaterial()->GetFloat("_RimFactor");
    }
};

TEST_F(HintsTest, TheBubbleShowsTheMostUrgentNeedUnlessItIsHeldBack) {
    Begin("given-content config/need-hints TimeInterval 2\n"
          R"(given CharacterParams {"Happiness":{"Value":5},"Fatigue":{"Value":30}})");
    // Two intervals of 2 seconds pass with the bubble held back, so a hidden bubble can't be put
    // down to bad timing. Once it is allowed, Fatigue at 30 wins over Happiness at 5: urgency is
    // not simply the lowest value.
    const auto hints = Scenes::FindComponent<ParametrHintController>();
    hints->CanShowBubbleCommon = false;
    Lines("wait 4\n expect hidden NeedBubble");
    hints->CanShowBubbleCommon = true;
    const auto view = WaitFor("NeedBubble")->GetComponentInChildren<ParametrHintView>();
    EXPECT_TRUE(view->Sprite->picture == view->Fatigue);
}

TEST_F(HintsTest, ThingsGlowInTurnAndNoneIsLeftGlowing) {
    Begin("");
    Lines("tap PurityButton");
    const auto hints = Scenes::FindComponents<StateHint>();
    ASSERT_GE(hints.size(), 2u);
    const Node &first = hints[0]->GetNode(), &second = hints[1]->GetNode();
    // The waits land inside the first thing's glow and then inside the second's, by which time the
    // first must be back at exactly 0.
    Wait(9.1);
    EXPECT_GT(Glow(first), 0.2f);
    EXPECT_EQ(Glow(second), 0);
    Wait(2.7);
    EXPECT_EQ(Glow(first), 0);
    EXPECT_GT(Glow(second), 0.2f);
    Shot("state-hint.png");
    WaitUntil("the next round", [&] { return Glow(first) > 0.2f; });
    // Leaves the room in the middle of a glow and comes back, which must not leave the first thing
    // lit.
    Lines("tap HappinessButton\n tap PurityButton");
    EXPECT_EQ(Glow(first), 0);
}

TEST_F(HintsTest, RemindersKeepOutOfTheQuietHours) {
    Begin("");
    // The last reminder is due in three days, at this time of day; nothing fires from 20:00 to 9:00.
    for (const auto& [hour, delay] : {std::pair{19, 0}, {20, 13}, {23, 10}, {3, 6}, {8, 1}, {9, 0}}) {
        // Whole hours from now to the wanted hour, wrapped to stay positive: from 22 to 3 is (3 -
        // 22 + 24) % 24 = 5.
        const int ahead = (hour - TimeSpan{Time::LocalNow().ticks}.Hours() + 24) % 24;
        Away(ahead * 3600.0);
        Pause();
        // The delay moves a reminder on to 9:00: 13 hours from 20:00, 6 from 3:00, and none from
        // 19:00 or 9:00.
        EXPECT_NEAR((Scheduled().back().fireTime - Time::LocalNow()).TotalHours(), 72 + delay, 0.001) << hour;
        Resume();
    }
}

TEST_F(HintsTest, AReminderNamesTheMostImportantNeedThatWillBeCriticalByThen) {
    // Six hours take 21.6 from a cub who is awake, and one who sleeps has rested by then.
    for (const auto& [fatigue, sleeping, reminders] : {std::tuple{50, false, 3u}, {55, false, 2u}, {20, true, 2u}}) {
        Begin(fmt::format(R"(given CharacterParams {{"Fatigue":{{"Value":{0},"Sleeping":{1},"InBed":{1}}},)"
                          R"("Hunger":{{"Value":100}},"Happiness":{{"Value":100}},"Purity":{{"Value":100}}}})",
                          fatigue, sleeping));
        Pause();
        ASSERT_EQ(Scheduled().size(), reminders) << fatigue;
        EXPECT_THAT(Scheduled().front().text, HasSubstr(reminders == 3 ? "sleepy" : "tummy"));
        Quit();
    }
}

TEST_F(HintsTest, BeforeTheNeedsRunOnlyTheFixedReminderIsScheduled) {
    // Before the game has loaded, and at the naming step of the first run, where the needs are held.
    for (const char* leave : {"start\n wait-until scene Empty", "given-pref Movie 1\n start\n wait-for NameWindow"}) {
        Lines(fmt::format("{}\n pause\n expect notifications == 1\n resume\n quit", leave));
        ASSERT_FALSE(HasFailure()) << leave;
    }
}

TEST_F(HintsTest, AQuitFromTheBackgroundKeepsWhatThePauseScheduled) {
    Begin("");
    Pause();
    const auto scheduled = [] {
        std::vector<std::pair<std::string, DateTime>> all;
        for (const auto& each : Scheduled())
            all.emplace_back(each.text, each.fireTime);
        return all;
    };
    const auto byThePause = scheduled();
    ASSERT_THAT(byThePause, Contains(Field(&std::pair<std::string, DateTime>::first, HasSubstr("tummy"))));
    clock.Advance(5 * 3600);
    std::vector<std::pair<std::string, DateTime>> byTheQuit;
    // Looks at the list while the engine is quitting. Five hours have passed since the pause, so
    // scheduling anew at this point would show up as different times.
    Platform::Engine::Current().Quitting.Add(Action::Unowned([&] { byTheQuit = scheduled(); }));
    Quit();
    EXPECT_EQ(byTheQuit, byThePause);
}

}

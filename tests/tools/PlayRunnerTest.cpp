/*
 * Tests the script runner and its driver on a small booth instead of the real game. The fixture
 * registers two components and includes the booth's script before each test body. The tests then
 * run lines and look at what these leave behind: log lines, preferences, the stored game, the
 * device and the clock. Lines that should fail go through FailureOf, which turns the exception
 * into text to compare.
 */
#include "app/StoredGame.h"
#include "platform/audio/AudioManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/data/Preferences.h"
#include "platform/device/App.h"
#include "platform/device/Prompts.h"
#include "platform/input/Input.h"
#include "play/SavedData.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

using namespace Platform;
using testing::AllOf;
using testing::HasSubstr;

namespace RunnerFixture {

// Counts its taps in the preferences, logs an error on the fifth, and quits on the back key.
class TapCounter : public Component {
    // The count is read back from the preferences at each tap rather than kept in a field, so it
    // goes on from what an earlier run saved.
    void Start() override {
        GetComponent<Button>()->onClick.Add(this, [this] {
            const int taps = Preferences::GetInt("taps") + 1;
            Preferences::SetInt("taps", taps);
            GetComponentInChildren<Text>()->text = fmt::format("{} taps", taps);
            // Only the step to exactly five logs the error, so a sixth tap is quiet again.
            if (taps == 5)
                Log::Error("the fifth tap");
        });
    }
    void Update() override {
        if (Input::WasKeyPressed(Key::Escape))
            App::Quit();
    }
};

// Makes the end of a drag visible to a script, by logging the name of the node under the pointer.
// It doesn't move the coin itself.
class DraggedCoin : public Component, public IDragHandler, public IEndDragHandler {
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override {
        Log::Info("dropped on {}", event.hit.node ? event.hit.node->Name() : "nothing");
    }
};

}

class PlayRunnerTest : public PlayTest {
protected:
    // Lines looks for files from tests/playthroughs/, so this path leads to
    // tests/tools/fixture/booth.play.
    PlayRunnerTest() {
        RegisterTypes<RunnerFixture::TapCounter, RunnerFixture::DraggedCoin>();
        Lines("include ../tools/fixture/booth.play");
    }

    // Gives "" when the lines hold, which contains none of the expected words, so a line that
    // passes by mistake fails its test too.
    std::string FailureOf(const std::string& lines) {
        return ErrorOf([&] { Lines(lines); });
    }
};

// The counter shows 3 after four taps: those by name, by the path of a label and by screen
// position count, and the one 200 off its middle misses.
TEST_F(PlayRunnerTest, FingersGoThroughHitTesting) {
    Lines(R"(
        start
        tap Counter
        tap Screen/**/Label
        tap 540,1560
        tap Counter@0,-200    # beside it
        expect text Counter "3 taps"
        tap Peeking
        tap Ball
        drag Coin Slot
        expect log "dropped on Slot"
        expect count Co* == 3
    )");
    // Covered is left out because a tap on it would land on the lid, as the next test shows.
    EXPECT_THAT(Diagnose("runner"), AllOf(HasSubstr("Peeking"), Not(HasSubstr("Covered")), HasSubstr("Screenshot: /")));
}

TEST_F(PlayRunnerTest, ALineThatDoesNotHoldSaysWhy) {
    Start();
    const std::pair<const char*, const char*> cases[] = {
        {"tap Covered", "lands on Screen/Lid"},
        {"tap Lid", "nothing there takes pointer events"},
        {"tap Far", "off the screen"},
        {"tap Inside", "Screen/Shut is inactive"},
        {"tap Counters", "but there is Screen/Counter(Clone)"},
        {"wait-for Covered 1", "lands on Screen/Lid"},
        {"wait-gone Lid 1", "still visible"},
        {"expect visible Faded", "transparent"},
        {"expect hidden Lid", "Screen/Lid is visible"},
        {"expect text Counter \"1 tap\"", "\"0 taps\""},
        {"expect sound CubGiggle", "so far are \"Default\""},
        {"expect not scene Booth", "Booth"},
        {"expect quit", "the game runs"},
        {"given-pref late 1", "not running"},
        {"until visible Far\nwait 0\nend", "after 200 rounds"},
        {"repeat 5\ntap Counter\nend", "lines:2: tap Counter\nthe game logged\n  error: the fifth tap"},
    };
    for (const auto& [lines, why] : cases)
        EXPECT_THAT(FailureOf(lines), HasSubstr(why)) << lines;
}

TEST_F(PlayRunnerTest, ASlipAnywhereIsFoundBeforeAnythingRuns) {
    for (const char* slip : {"tapp Counter", "tap", "tap Counter twice", "wait soon", "expect pref a = 1", "repeat 2",
                             "end", "type \"open", "include missing.play", "device language Klingon"}) {
        EXPECT_THAT(FailureOf(std::string("start\n") + slip), HasSubstr("lines:2: ")) << slip;
        EXPECT_FALSE(IsRunning());
    }
}

// The first tap takes 3 to 4, but the kill loses it, so the next run finds 3 again. The loop then
// taps to 4, 5 and 6, and the fifth tap logs the error that the script allows. Leaving by the back
// key saves, so the restart finds 6.
TEST_F(PlayRunnerTest, OnlyWhatWasSavedOutlivesARun) {
    Lines(R"(
        given-device-pref taps 3
        given-pref Greeting "hello # there"
        start
        tap Counter
        kill
        start
        expect pref taps == 3
        expect pref Greeting == "hello # there"
        until pref taps >= 6
            tap Counter
        end
        allow-error "fifth"
        back
        expect quit
        restart 3600
        expect pref taps == 6
    )");
    // The restart comes 3600 seconds later, and that hour shows on the driver's clock.
    EXPECT_EQ(clock.now.ToCalendar().hour, 13);
}

TEST_F(PlayRunnerTest, SeesAndScriptsTheDevice) {
    Lines("device language Russian\ndevice permission Camera Granted\nstart\ndevice network off\nrestart");
    EXPECT_EQ(SystemInfo::Current().language, SystemLanguage::Russian);
    EXPECT_FALSE(SystemInfo::Current().internetReachable);
    EXPECT_FALSE(Permissions::IsGranted("Camera"));

    // Played from here so that the script finds the sound before `forget` and no longer after it.
    AudioManager::Play("CubYay");
    // The booth has no parental gate to ask.
    App::SetGate({});
    // The address is opened only by the button's handler, so finding it later proves that
    // press-alert ran the handler.
    Alerts::Show({"Hello", "Visit us", "Ok", {this, [] { App::OpenUrl("https://a.example/"); }}});
    // Read before the script, so that the difference is the 100 seconds away. The tolerance leaves
    // room for the little time that the other lines take.
    const double before = Time::RealNow();
    Lines(R"(
        expect playlist Default
        expect animation Ball Idle
        expect not animation Ball Jump
        expect sound CubYay
        forget
        expect not sound CubYay
        expect alert "Visit"
        press-alert
        expect url "a.example"
        away 100
    )");
    EXPECT_NEAR(Time::RealNow() - before, 100, 0.1);
}

TEST_F(PlayRunnerTest, GivenEditsTheStoredGameAndRefusesUnknownNames) {
    Lines("given Money._money.Soft 77\ngiven Name Bruno\nstart");
    // Read from storage rather than from the running game, to show that the edits were really
    // stored.
    const Value stored = Tofkin::StoredGame::Read();
    EXPECT_EQ(Play::SavedData::At(stored, "Money._money.Soft").AsInt(), 77);
    EXPECT_EQ(stored.At("Name").AsText(), "Bruno");
    // The misspelt name is refused at its own line, with Money offered in the message, and the
    // start after it isn't reached.
    EXPECT_THAT(FailureOf("quit\ngiven Mony 1\nstart"), AllOf(HasSubstr("lines:2: given Mony"), HasSubstr(" Money")));
    EXPECT_FALSE(IsRunning());
}

// More than five taps means that the fifth was passed, so its error has to be allowed. The count
// lasts over the monkey's restarts because it is kept in the preferences.
TEST_F(PlayRunnerTest, TheMonkeyFindsButtonsAndStartsTheGameAgain) {
    Lines(R"(
        allow-error "fifth"
        start
        monkey 60
        expect pref taps > 5
    )");
}

/*
 * Checks the gate that stands between a child and the links meant for parents. The first two tests
 * walk through it with scripts, once from the settings and once from the ad consent that appears
 * before the game. The last one opens the gate directly, reads from its instruction which shape is
 * asked for, and tries several gestures on it.
 */
#include "platform/canvas/Text.h"
#include "support/PlayTest.h"
#include "ui/UiController.h"
#include "ui/parents/ParentControllWindow.h"

using namespace Tofkin;

using ParentsTest = PlayTest;

TEST_F(ParentsTest, TheSettingsOpenSupportAndThePrivacyPolicyOnlyThroughTheGate) {
    // Each link is checked as absent before the gate is passed, so an early opening can't go
    // unnoticed. After a wrong answer the policy stays shut, but the next tap brings a fresh gate
    // that can be passed.
    Lines(R"(include common/returning-player.play
        tap SettingsButton
        tap SupportButton
        wait-for ParentalGate/**/Instruction
        expect not url "support"
        include common/gate-pass.play
        expect url "tofkin.example/support"
        expect not url "privacy"
        tap PrivacyButton
        include common/gate-wrong.play
        expect not url "privacy"
        tap PrivacyButton
        include common/gate-pass.play
        expect url "tofkin.example/privacy")");
}

TEST_F(ParentsTest, BeforeTheGameHasLoadedTheGateStandsOnItsOwnInTheParentsLanguage) {
    // The ad network asks for consent before the game's scenes load.
    Lines(R"(device language Russian
        serve account
        serve promo
        given TuttorialComplete true
        given MovieShown true
        given-pref Movie 1
        start
        wait-for AdConsent/Panel/Vendor
        tap AdConsent/Panel/Vendor
        wait-for ParentalGate/**/Instruction
        expect text ParentalGate/**/Instruction contains "удерживайте"
        expect not scene Root
        include common/gate-pass.play
        expect url "tofkin.example/legal/privacy"
        tap AdConsent/Panel/Accept
        wait-for HungerButton 30)");
}

TEST_F(ParentsTest, TheGateOpensOnlyForTheNamedButtonHeldToTheEnd) {
    Lines("include common/returning-player.play");
    // The gate asks for 2 seconds, so 2.2 is enough and 1 is not. Sliding off the shape fails even
    // though the finger stays down long enough, and closing the window counts as a failure too.
    const std::pair<std::string, std::string> cases[] = {
        {"hold {named} 2.2", "passed"},
        {"hold {named} 1", "failed"},
        {"hold {other} 2.2", "failed"},
        {"press {named}\n move 540,100 0.3\n wait 2.2\n release", "failed"},
        {"tap ParentalGate/**/CloseButton", "failed"},
    };
    for (const auto& [gesture, expected] : cases) {
        std::string outcome;
        const auto gate = Scenes::FindComponent<Ui::UiController>()->ShowParentWindow();
        // Both actions append to one string, so a gate that reports twice, or both ways, gives
        // something like "passedfailed" and misses the expected word.
        gate->SetSucceedAction({gate, [&] { outcome += "passed"; }});
        gate->SetWrongAction({gate, [&] { outcome += "failed"; }});
        Lines("wait 0.5");

        const std::string instruction = Scenes::FindNode("Instruction")->GetComponent<Platform::Text>()->text;
        EXPECT_THAT(instruction, testing::HasSubstr("2 seconds"));
        const auto names = [&](const char* word) { return instruction.find(word) != std::string::npos; };
        // The shape asked for may differ from one gate to the next, so it is read from the text.
        // Without "star" or "heart" it has to be the ball.
        const std::string named = names("star") ? "Star" : names("heart") ? "Heart" : "Ball";
        // Gestures without placeholders pass through unchanged, as fmt ignores arguments that
        // aren't used. The other shape is Ball when Star is named and Star otherwise, so it never
        // equals the named one.
        Lines(fmt::format(fmt::runtime(gesture), fmt::arg("named", "Content/" + named),
                          fmt::arg("other", named == "Star" ? "Content/Ball" : "Content/Star")));
        // Leaves time for a late second report and for the gate to close itself, which the last
        // check needs.
        Lines("wait 2.5");
        EXPECT_EQ(outcome, expected) << gesture;
        EXPECT_FALSE(gate);
    }
}

#pragma once

#include "platform/data/Numbers.h"
#include "play/Driver.h"
#include "play/Script.h"
#include "play/Targets.h"
#include "support/Checkout.h"

#include <cstdlib>
#include <gmock/gmock.h>

// A test that plays the real game, for a player who has to react to what it sees. It may look at the scenes, but acts
// only through the driver. Only game-tests can use it.
//     Lines("include common/returning-player.play\n tap Games");
//     for (const Ref<Node>& card : Play::Targets::Find("Cards/Card")) Tap(card);
class PlayTest : public testing::Test, public Play::Driver {
protected:
    PlayTest() {
        options.shotFolder = Platform::Engine::DefaultShareFolder().parent_path().parent_path() / "shots";
        // TOFKIN_PLAY_SEED plays on another seed, to show that a test holds whatever the game draws.
        if (const char* seed = std::getenv("TOFKIN_PLAY_SEED"); seed && *seed) {
            const auto number = Platform::ParseNumber<uint64_t>(seed);
            if (!number)
                throw std::invalid_argument(fmt::format("TOFKIN_PLAY_SEED is not a number: {}", seed));
            options.seed = *number;
        }
    }

    // Carries out lines of a script. The files that they name are looked for in tests/playthroughs/.
    void Lines(const std::string& text) { _script.Run(text, "lines", CheckoutFile("tests/playthroughs")); }

    void TearDown() override {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        if (HasFailure())
            fmt::print("On seed {}. {}", options.seed,
                       Diagnose(fmt::format("{}.{}", test.test_suite_name(), test.name())));
        else if (IsRunning())
            Quit();
    }

private:
    Play::Script _script{*this};
};

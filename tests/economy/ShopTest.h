#pragma once

#include "base/di/Container.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "support/PlayTest.h"

// The real game, in which a test makes the call that another feature would, and then plays the windows by touch.
class ShopTest : public PlayTest {
protected:
    using Balance = std::pair<int, int>;

    template <class T> static T& The() { return *SceneObject::Builder().Resolve<T>().Get(); }
    static Tofkin::GameState::GameState& State() { return The<Tofkin::GameStateProvider>().GameState(); }
    static const Tofkin::ConfigProvider& Configs() { return The<Tofkin::ConfigProviderProxy>().ConfigProvider(); }

    void StartWith(int coins, int crystals, const std::string& givens = {}) {
        Lines(fmt::format("given Money._money.Soft {}\n given Money._money.Hard {}\n {}\n"
                          "include common/returning-player.play",
                          coins, crystals, givens));
    }

    // A case that fails is told, and the next one starts a game of its own.
    void Each(const char* what, const std::function<void()>& play) {
        try {
            play();
        } catch (const std::exception& failure) {
            const std::string_view told = failure.what();
            ADD_FAILURE() << what << ": " << told.substr(0, told.find('\n'));
            if (IsRunning())
                Kill();
        }
    }

    // Coins, then crystals.
    static Balance Money() {
        using enum Tofkin::Currencies;
        return {State().Money.GetMoneyVal(Soft), State().Money.GetMoneyVal(Hard)};
    }
};

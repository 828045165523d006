#pragma once

#include "base/di/Container.h"
#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/needs/TimeParamsController.h"
#include "core/state/GameStateProvider.h"
#include "support/EngineTest.h"

// A test of the game's rules without its scenes: the container, the shipped configuration, empty rooms and a game
// state.
class CoreTest : public EngineTest {
protected:
    // Wakes the core and loads the saved game, or a new one. Override configuration before this.
    void Boot();
    // Stops dead, lets time pass and leaves a new engine ready for Boot.
    void Crash(double secondsAway = 0);

    Tofkin::GameState::GameState& State() const { return pet->GameState(); }
    const Tofkin::ConfigProvider& Configs() const;
    std::vector<Ref<Tofkin::Character::Parametr>> Needs() const;
    // Whether the call writes the game to storage.
    bool Saves(const std::function<void()>& call);

    Ref<VendraDI::Container> container;
    Ref<Tofkin::GameStateProvider> pet;
    Ref<Tofkin::EnvironmentStateController> rooms;
    Ref<Tofkin::TimeUtils::TimeParamsController> timeParams;
};

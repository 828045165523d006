#pragma once

#include "minigames/birds/BirdsController.h"
#include "play/Driver.h"
#include "play/Targets.h"

// A player who feeds the chicks and pops the balloons.
class BirdsPlayer {
public:
    using BirdsController = Tofkin::Minigames::BirdsController;

    explicit BirdsPlayer(Play::Driver& driver) : _driver(driver) {}

    void Watch() { game = _driver.WaitFor("BirdsGame")->GetComponent<BirdsController>(); }
    // Taps whatever shows, but only after looking at it for that long, and one thing at a time.
    void PlayUntil(const std::function<bool()>& done, double reaction) {
        for (const auto start = Time::Now(); !done() && !game->IsGameOver(); _driver.Step(3)) {
            if (Time::Now() - start > 400)
                throw Play::Failure("the game goes on and on");
            for (const Ref<Node>& target : Play::Targets::Find("Touch")) {
                _driver.Wait(reaction);
                if (const auto place = target ? Play::Targets::ReachOf(*target).place : std::nullopt)
                    _driver.Tap(*place);
            }
        }
    }

    Ref<BirdsController> game;

private:
    Play::Driver& _driver;
};

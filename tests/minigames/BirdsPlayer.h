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
    // Taps whatever shows, but only after looking at it for that long, and one thing at a time. What flies in front of
    // it is waited out, as a child waits for a balloon to pass a chick.
    void PlayUntil(const std::function<bool()>& done, double reaction) {
        for (const auto start = Time::Now(); !done() && !game->IsGameOver(); _driver.Step(3)) {
            if (Time::Now() - start > 400)
                throw Play::Failure("the game goes on and on");
            for (const Ref<Node>& target : Play::Targets::Find("Touch")) {
                _driver.Wait(reaction);
                for (const auto looked = Time::Now(); target && !Play::Targets::WhyHidden(*target); _driver.Step(1)) {
                    if (const auto place = Play::Targets::ReachOf(*target).place) {
                        _driver.Tap(*place);
                        break;
                    }
                    if (Time::Now() - looked > 2)
                        break;
                }
            }
        }
    }

    Ref<BirdsController> game;

private:
    Play::Driver& _driver;
};

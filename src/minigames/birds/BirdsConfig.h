#pragma once

#include "platform/Platform.h"

namespace Config::Minigames::Birds {

struct BirdsLevel {
    static void Describe(Fields<BirdsLevel>& fields);

    float GameSpeedMultiplier = 0;
    int BirdStepCount = 0;
    int BirdScore = 0;
    int BalloonSoftReward = 0;
    int CompletionReward = 0;
    int CompletionTime = 0;
    int BirdWeight = 0;
    int BalloonWeight = 0;
    int BalloonStepCount = 0;
    int RedBalloonWeight = 0;
    int GreenBalloonWeight = 0;
    int BombBalloonWeight = 0;
};

// The bounds of a hole's pause, in seconds.
struct HolePause {
    static void Describe(Fields<HolePause>& fields);

    float Min = 0;
    float Max = 0;
};

// A shake of the camera.
struct ShakeParams {
    static void Describe(Fields<ShakeParams>& fields);

    float Duration = 0;
    Vec3 Strength;
    int Vibrato = 0;
    float Randomness = 0;
};

// Times are in seconds at normal speed.
struct BirdsConfig {
    static void Describe(Fields<BirdsConfig>& fields);

    // Becomes a copy of `config` that runs `multiplier` times as fast.
    void UpdateConfig(const BirdsConfig& config, float multiplier);

    float GameStepTime = 0;
    float ImmortalTime = 0;
    float SweetFlightTime = 0;
    float RewardTime = 0;
    float BirdShowTime = 0;
    float BirdAwaitTime = 0;
    float BirdEatTime = 0;
    float BirdHideTime = 0;
    float BirdSadHideTime = 0;
    float BarChangeTime = 0;
    float BalloonShowTime = 0;
    float BalloonFlightTime = 0;
    float BalloonTearTime = 0;
    float BoxFallTime = 0;
    float CoinFlightTime = 0;
    std::vector<HolePause> HolePauses;

    // These don't change with the speed.
    int FatalMistakesCount = 0;
    float SweetFlightTimeParameter = 0;
    float EndGamePause = 0;
    float TutorialSweetTime = 0;
    float TutorialBirdTime = 0;
    Birds::ShakeParams ShakeParams;
    std::vector<BirdsLevel> Levels;
};

}

namespace Tofkin::Minigames {
using ::Config::Minigames::Birds::BirdsConfig;
using ::Config::Minigames::Birds::BirdsLevel;
}

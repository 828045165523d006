/*
 * Holds the labyrinth's timings, scores and allowed mistakes as plain data, with every number
 * starting at 0.
 */
#pragma once

#include "platform/Platform.h"

namespace Config::Minigames::Labyrinth {

struct LabyrinthSublevel {
    static void Describe(Fields<LabyrinthSublevel>& fields);

    int CoinScore = 0;
    int KeyScore = 0;
    int CompletionScore = 0;
    // Mistakes allowed.
    int MistakesCount = 0;
};

struct LabyrinthLevel {
    static void Describe(Fields<LabyrinthLevel>& fields);

    std::vector<LabyrinthSublevel> Sublevels;
};

struct LabyrinthConfig {
    static void Describe(Fields<LabyrinthConfig>& fields);

    // Seconds.
    float CoinFlightTime = 0;
    float BarChangeTime = 0;
    // Entry 0 is level 1: the controller subtracts 1 from LevelIndex and SubLevelIndex.
    std::vector<LabyrinthLevel> Levels;
};

}

#pragma once

#include "platform/Platform.h"

namespace Tofkin::Minigames {

// What is remembered of one minigame.
struct MinigameRecord {
    static void Describe(Fields<MinigameRecord>& fields);

    bool IsTutorialCompleted = false;
    int MaxScore = 0;
};

namespace Memory {
struct MemoryParams : MinigameRecord {};
}
struct BirdsParams : MinigameRecord {};
struct LabyrinthParams : MinigameRecord {};

struct MinigamesParams {
    static void Describe(Fields<MinigamesParams>& fields);

    // Each coin won in a minigame is credited as this many.
    float SoftMultiplier = 1;
    Memory::MemoryParams MemoryParams;
    Minigames::BirdsParams BirdsParams;
    Minigames::LabyrinthParams LabyrinthParams;
};

}

/*
 * Registers the labyrinth's settings with Fields, three records deep: the config holds levels, a
 * level holds sublevels, and a sublevel holds the scores and the mistakes allowed. Each string
 * repeats its member's name, so the two should change together.
 */
#include "minigames/labyrinth/LabyrinthConfig.h"

namespace Config::Minigames::Labyrinth {

void LabyrinthSublevel::Describe(Fields<LabyrinthSublevel>& fields) {
    fields.Add("CoinScore", &LabyrinthSublevel::CoinScore);
    fields.Add("KeyScore", &LabyrinthSublevel::KeyScore);
    fields.Add("CompletionScore", &LabyrinthSublevel::CompletionScore);
    fields.Add("MistakesCount", &LabyrinthSublevel::MistakesCount);
}

void LabyrinthLevel::Describe(Fields<LabyrinthLevel>& fields) {
    fields.Add("Sublevels", &LabyrinthLevel::Sublevels);
}

void LabyrinthConfig::Describe(Fields<LabyrinthConfig>& fields) {
    fields.Add("CoinFlightTime", &LabyrinthConfig::CoinFlightTime);
    fields.Add("BarChangeTime", &LabyrinthConfig::BarChangeTime);
    fields.Add("Levels", &LabyrinthConfig::Levels);
}

}

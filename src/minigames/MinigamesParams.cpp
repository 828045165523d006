/*
 * Registers by name the fields of a game's record and of the set that holds them; the games' own
 * record types add no fields and inherit MinigameRecord's Describe.
 */
#include "minigames/MinigamesParams.h"

namespace Tofkin::Minigames {

void MinigameRecord::Describe(Fields<MinigameRecord>& fields) {
    fields.Add("IsTutorialCompleted", &MinigameRecord::IsTutorialCompleted);
    fields.Add("MaxScore", &MinigameRecord::MaxScore);
}

void MinigamesParams::Describe(Fields<MinigamesParams>& fields) {
    fields.Add("SoftMultiplier", &MinigamesParams::SoftMultiplier);
    fields.Add("MemoryParams", &MinigamesParams::MemoryParams);
    fields.Add("BirdsParams", &MinigamesParams::BirdsParams);
    fields.Add("LabyrinthParams", &MinigamesParams::LabyrinthParams);
}

}

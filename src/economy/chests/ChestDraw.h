#pragma once

#include "economy/chests/ChestConfig.h"

namespace Config::TofkinConfig {
struct EatConfig;
}
namespace Tofkin::Eat {
class Eatable;
}

// What a chest holds, and which of it the child gets.
namespace Tofkin::Chests {

namespace Chest = ::Config::TofkinConfig::Chest;

// Any plain food of the stores open at that level or of the next to open; null when there is none.
std::shared_ptr<Eat::Eatable> SelectEat(const ::Config::TofkinConfig::EatConfig& config, int level);

// The contents of a random or timed chest: one item of each kind, of which the roll (0 to 99) marks one as the Prize.
// The least likely take the lowest rolls, and the likeliest whatever the chances leave over. The food may be null.
std::shared_ptr<Chest::ChestPrize> DrawContents(const Chest::RandomChest& settings, const Eat::Eatable* food, int roll);

// The first item marked as the Prize, or else any; null for an empty chest.
std::shared_ptr<Chest::ChestItem> SelectPrize(const Chest::ChestPrize& chest);

}

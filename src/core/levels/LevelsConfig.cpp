/*
 * Describes the level table to the configuration loader and answers questions about it. Rows are
 * found by their LevelVal, not by their position; MaxLevelIndex alone is a position. Check demands
 * one row for each level from 2 to the last, which is what lets ToNextLevel call Get on its way
 * down without running into a gap.
 */
#include "core/levels/LevelsConfig.h"

#include "core/config/Checks.h"

#include <algorithm>

namespace Tofkin::Config {

void Level::Describe(Fields<Level>& fields) {
    AddPositive(fields, "LevelVal", &Level::LevelVal);
    fields.Add("Experience", &Level::Experience);
    fields.Add("Money", &Level::Money);
    fields.Add("Currency", &Level::Currency);
    fields.Add("StickersBoosters", &Level::StickersBoosters);
    fields.Add("LevelHardCurrencyValue", &Level::LevelHardCurrencyValue);
    fields.Add("ShowLevelMax", &Level::ShowLevelMax);
    fields.Add("IncreaseAge", &Level::IncreaseAge);
    fields.Add("IsLastLevelInInterval", &Level::IsLastLevelInInterval);
    fields.Add("ChestIcons", &Level::ChestIcons);
}

void LevelsConfig::Describe(Fields<LevelsConfig>& fields) {
    fields.Add("Levels", &LevelsConfig::Levels);
    fields.Add("MaxLevelIndex", &LevelsConfig::MaxLevelIndex);
    fields.Add("ExpSliderTime", &LevelsConfig::ExpSliderTime);
    fields.Add("Miliseconds", &LevelsConfig::Miliseconds);
    fields.Add("Velocity", &LevelsConfig::Velocity);
    fields.Add("Acceleration", &LevelsConfig::Acceleration);
    fields.Add("GetChestsAndroid", &LevelsConfig::GetChestsAndroid);
    fields.Add("GetChestsIos", &LevelsConfig::GetChestsIos);
    fields.Add("Rewards", &LevelsConfig::Rewards);
    fields.Add("ColorTextReceived", &LevelsConfig::ColorTextReceived);
    fields.Add("ColorTextNonReceived", &LevelsConfig::ColorTextNonReceived);
    fields.Check(&LevelsConfig::Check);
}

const Level* LevelsConfig::Find(int level) const {
    const auto row = std::ranges::find(Levels, level, &Level::LevelVal);
    return row == Levels.end() ? nullptr : &*row;
}

const Level& LevelsConfig::Get(int level) const {
    if (const Level* row = Find(level))
        return *row;
    throw std::out_of_range(fmt::format("The configuration has no row for level {}", level));
}

// With five rows, an index of -1 or 5 falls back to row 4, the last one. An empty table makes at()
// throw.
const Level& LevelsConfig::MaxLevel() const {
    return Levels.at(MaxLevelIndex >= 0 && MaxLevelIndex < std::ssize(Levels) ? MaxLevelIndex : Levels.size() - 1);
}

// Level 1 never counts as the last. From level 4, row 5 is asked first; if its Experience is 0 and
// row 4 has 40, the answer is 40. When the rows down to 2 hold no value, it is 25.
int LevelsConfig::ToNextLevel(int level) const {
    if (level > 1 && level >= MaxLevel().LevelVal)
        return 0;
    for (int next = level + 1; next >= 2; --next)
        if (const int experience = Get(next).Experience; experience > 0)
            return experience;
    return 25;
}

std::vector<int> LevelsConfig::GetBorderLevelValues() const {
    std::vector<int> borders;
    for (const Level& level : Levels)
        if (level.IsLastLevelInInterval && level.LevelVal < MaxLevel().LevelVal)
            borders.push_back(level.LevelVal);
    return borders;
}

void LevelsConfig::Check() const {
    // The test for an empty table keeps MaxLevel from throwing; the loop then reports the absent
    // row 2. Rows above the last level are not checked.
    const int last = Levels.empty() ? 2 : std::max(2, MaxLevel().LevelVal);
    for (int level = 2; level <= last; ++level)
        Require(std::ranges::count(Levels, level, &Level::LevelVal) == 1,
                fmt::format("'Levels' needs exactly one row for level {}", level));
    // The acceleration matters only when the bar does not run on fixed time steps.
    Require(ExpSliderTime || Acceleration > 0, "'Acceleration' must be greater than 0");
}

}

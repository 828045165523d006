#pragma once

#include "economy/money/Currencies.h"
#include "platform/Platform.h"
#include "platform/render/Picture.h"

namespace Tofkin::GettingLevel {

// The rows of the level-reward window.
NAMED_ENUM(Categories, StickerBoosters, Food, CustomizationItems, EnvironmentItems, AgeIncrease);

}

namespace Tofkin::Config {

// What it takes to reach a level, and what that brings.
struct Level {
    static void Describe(Fields<Level>& fields);

    std::string ToString() const { return fmt::format("Level {}", LevelVal); }

    int LevelVal = 0;
    // Needed from the level below; 0 means the same as the nearest lower row that has a value.
    int Experience = 0;
    int Money = 0;
    Currencies Currency = Currencies::Hard;
    // Sticker packs.
    int StickersBoosters = 0;
    // What skipping this level adds to the price of a locked item, in crystals.
    int LevelHardCurrencyValue = 0;
    int ShowLevelMax = 0;
    bool IncreaseAge = false;
    // Closes a stage of the level map.
    bool IsLastLevelInInterval = false;
    // For the level map; entries may be empty.
    std::vector<Platform::Picture> ChestIcons = std::vector<Platform::Picture>(2);
};

struct LevelsConfig {
    static void Describe(Fields<LevelsConfig>& fields);

    // Null when the level has no row.
    const Level* Find(int level) const;
    // Throws when the level has no row.
    const Level& Get(int level) const;
    const Level& MaxLevel() const;
    // The experience that leads from that level to the next; 0 at the last.
    int ToNextLevel(int level) const;
    // The levels below the last that close a stage of the map.
    std::vector<int> GetBorderLevelValues() const;

    std::vector<Level> Levels;
    // Of the last reachable level; out of range means the last row.
    int MaxLevelIndex = -1;
    // The experience bar takes Miliseconds for each step; otherwise it accelerates, in percent and seconds.
    bool ExpSliderTime = false;
    float Miliseconds = 0;
    float Velocity = 0;
    float Acceleration = 0;
    // Whether levels bring chests.
    bool GetChestsAndroid = false;
    bool GetChestsIos = false;
    std::vector<GettingLevel::Categories> Rewards;
    Color ColorTextReceived{0, 0, 0, 0};
    Color ColorTextNonReceived{0, 0, 0, 0};

private:
    void Check() const;
};

}

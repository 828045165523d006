#pragma once

#include "platform/Platform.h"
#include "platform/render/Picture.h"

namespace Tofkin::Config::Memory {

struct MemoryLevel {
    static void Describe(Fields<MemoryLevel>& fields);

    // How many cards show each picture.
    std::vector<int> Symbols;
    int Mistakes = 0;
    // For clearing the board.
    int Points = 0;
    int SoftMoney = 0;
    // After this many turns of other cards, the reward moves on to another picture.
    int SymbolMistakes = 0;
    // For each group, and for that of the reward picture.
    int SymbolPoints = 0;
    int SymbolMoney = 0;
    // Above 0, the deal has a card that allows this many more mistakes.
    int PlusCard = 0;
};

// The columns and rows of cards for a run of levels, both ends included.
struct MemoryInterval {
    static void Describe(Fields<MemoryInterval>& fields);

    bool ContainsLevel(int level) const { return StartLevel <= level && level <= EndLevel; }

    int StartLevel = 0;
    int EndLevel = 0;
    int Width = 0;
    int Height = 0;
};

// The face of a plus card.
struct SpritePlus {
    static void Describe(Fields<SpritePlus>& fields);

    Platform::Picture Sprite;
    int Value = 1;
};

// Times are in seconds, the angle in degrees.
struct MemoryConfig {
    static void Describe(Fields<MemoryConfig>& fields);

    // The first that holds that level, or null.
    const MemoryInterval* IntervalOf(int level) const;

    float FadeInDuration = 2;
    float CoinDuration = 1;
    float CardUnrevealDuration = 0;
    float CardDisappearDuration = 0;
    float CardRotationInterval = 0.1f;
    float CardRotationDuration = 0.5f;
    float CardRotationAngle = 30;
    float MinicardFadeInDuration = 0.1f;
    float ScoreDuration = 0.2f;
    float MoneyDuration = 0.2f;
    float MoneyPulseDuration = 0.3f;
    float MoneyPulseScale = 1.5f;
    // The cards' faces.
    std::vector<Platform::Picture> Images;
    std::vector<SpritePlus> SpritesPlus;
    std::vector<MemoryLevel> MemoryLevels;
    std::vector<MemoryInterval> Intervals;
};

}

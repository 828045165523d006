/*
 * Maps the settings of the memory game to named fields and checks that each level can be dealt.
 * MemoryConfig::Describe registers CheckLevels after the fields it reads. The controller relies on
 * those checks when it looks up a grid, indexes the pictures and picks a face for the plus card,
 * so a rule loosened here needs a matching guard there.
 */
#include "minigames/memory/MemoryConfig.h"

#include "core/config/Checks.h"

#include <algorithm>
#include <numeric>

namespace Tofkin::Config::Memory {

namespace {

void CheckLevels(const MemoryConfig& config) {
    Require(!config.MemoryLevels.empty(), "the memory game needs a level");
    // Levels are known by their position from 0, the number that the intervals and the messages
    // use.
    for (int index = 0; const MemoryLevel& level : config.MemoryLevels) {
        const auto require = [&](bool holds, const char* problem) {
            Require(holds, fmt::format("memory level {} {}", index, problem));
        };
        const MemoryInterval* grid = config.IntervalOf(index);
        // The plus card takes a place too: groups of 2, 2 and 3 with a plus card make 8 cards.
        const int cards = std::accumulate(level.Symbols.begin(), level.Symbols.end(), level.PlusCard > 0 ? 1 : 0);
        // Has to come before the next check, which reads through the pointer.
        require(grid, "lies in no interval");
        require(cards <= grid->Width * grid->Height, "has more cards than its grid holds");
        // The empty list is ruled out first, since the minimum of an empty range is undefined.
        require(!level.Symbols.empty() && std::ranges::min(level.Symbols) >= 2, "needs groups of two cards or more");
        // A group's position is also its picture's index, so 3 groups need Images 0 to 2.
        require(level.Symbols.size() <= config.Images.size(), "has more groups than there are pictures");
        // Several faces may share a value; the controller picks one of them at random.
        require(level.PlusCard <= 0 || std::ranges::count(config.SpritesPlus, level.PlusCard, &SpritePlus::Value) > 0,
                "has a plus card without a picture");
        ++index;
    }
}

}

void MemoryLevel::Describe(Fields<MemoryLevel>& fields) {
    fields.Add("Symbols", &MemoryLevel::Symbols);
    AddPositive(fields, "Mistakes", &MemoryLevel::Mistakes);
    fields.Add("Points", &MemoryLevel::Points);
    fields.Add("SoftMoney", &MemoryLevel::SoftMoney);
    fields.Add("SymbolMistakes", &MemoryLevel::SymbolMistakes);
    fields.Add("SymbolPoints", &MemoryLevel::SymbolPoints);
    fields.Add("SymbolMoney", &MemoryLevel::SymbolMoney);
    fields.Add("PlusCard", &MemoryLevel::PlusCard);
}

void MemoryInterval::Describe(Fields<MemoryInterval>& fields) {
    fields.Add("StartLevel", &MemoryInterval::StartLevel);
    fields.Add("EndLevel", &MemoryInterval::EndLevel);
    // The controller divides by the width to find a card's row, and by both sizes to fit the cards
    // to the board.
    AddPositive(fields, "Width", &MemoryInterval::Width);
    AddPositive(fields, "Height", &MemoryInterval::Height);
}

void SpritePlus::Describe(Fields<SpritePlus>& fields) {
    fields.Add("Sprite", &SpritePlus::Sprite);
    fields.Add("Value", &SpritePlus::Value);
}

void MemoryConfig::Describe(Fields<MemoryConfig>& fields) {
    fields.Add("FadeInDuration", &MemoryConfig::FadeInDuration);
    fields.Add("CoinDuration", &MemoryConfig::CoinDuration);
    fields.Add("CardUnrevealDuration", &MemoryConfig::CardUnrevealDuration);
    fields.Add("CardDisappearDuration", &MemoryConfig::CardDisappearDuration);
    fields.Add("CardRotationInterval", &MemoryConfig::CardRotationInterval);
    fields.Add("CardRotationDuration", &MemoryConfig::CardRotationDuration);
    fields.Add("CardRotationAngle", &MemoryConfig::CardRotationAngle);
    fields.Add("MinicardFadeInDuration", &MemoryConfig::MinicardFadeInDuration);
    fields.Add("ScoreDuration", &MemoryConfig::ScoreDuration);
    fields.Add("MoneyDuration", &MemoryConfig::MoneyDuration);
    fields.Add("MoneyPulseDuration", &MemoryConfig::MoneyPulseDuration);
    fields.Add("MoneyPulseScale", &MemoryConfig::MoneyPulseScale);
    fields.Add("Images", &MemoryConfig::Images);
    fields.Add("SpritesPlus", &MemoryConfig::SpritesPlus);
    fields.Add("MemoryLevels", &MemoryConfig::MemoryLevels);
    fields.Add("Intervals", &MemoryConfig::Intervals);
    fields.Check(CheckLevels);
}

const MemoryInterval* MemoryConfig::IntervalOf(int level) const {
    const auto found =
        std::ranges::find_if(Intervals, [&](const auto& interval) { return interval.ContainsLevel(level); });
    // Points into Intervals, so it is good only while that vector stays as it is.
    return found == Intervals.end() ? nullptr : &*found;
}

}

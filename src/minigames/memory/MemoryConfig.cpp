#include "minigames/memory/MemoryConfig.h"

#include "core/config/Checks.h"

namespace Tofkin::Config::Memory {

void MemoryLevel::Describe(Fields<MemoryLevel>& fields) {
    fields.Add("Symbols", &MemoryLevel::Symbols);
    fields.Add("Mistakes", &MemoryLevel::Mistakes);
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
}

}

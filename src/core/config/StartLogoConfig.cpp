/*
 * Describes how the loading screen's pictures and hints load, and localizes the hint text. Both
 * kinds of entry share the flags of StartLogoBase, and the config as a whole is refused when its
 * interval or its lists could not be used.
 */
#include "core/config/StartLogoConfig.h"

#include "core/config/Checks.h"
#include "platform/data/Localization.h"

using Tofkin::AddPositive;

namespace Config::TofkinConfig::StartLogo {

void StartLogoBase::Describe(Fields<StartLogoBase>& fields) {
    // The flags are independent: an entry with Active false and First true is kept for the very
    // first start and out of the random choice.
    fields.Add("Active", &StartLogoBase::Active);
    fields.Add("First", &StartLogoBase::First);
}

void StartLogoImage::Describe(Fields<StartLogoImage>& fields) {
    fields.Base<StartLogoBase>();
    fields.Add("Sprite", &StartLogoImage::Sprite);
}

void StartLogoHint::Describe(Fields<StartLogoHint>& fields) {
    fields.Base<StartLogoBase>();
    fields.Add("Text", &StartLogoHint::Text);
}

std::string StartLogoHint::LocalizedText() const {
    return Localization::Get(Text);
}

void StartLogoConfig::Describe(Fields<StartLogoConfig>& fields) {
    AddPositive(fields, "TimeInterval", &StartLogoConfig::TimeInterval);
    fields.Add("Sprites", &StartLogoConfig::Sprites);
    fields.Add("Hints", &StartLogoConfig::Hints);
    fields.Check([](const StartLogoConfig& config) {
        // Both lists must have an entry: one sprite and no hints is refused just like two empty
        // lists. Only the size counts, not the Active flags.
        Tofkin::Require(!config.Sprites.empty() && !config.Hints.empty(), "'Sprites' and 'Hints' each need an entry");
    });
}

}

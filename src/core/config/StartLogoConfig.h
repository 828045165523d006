#pragma once

#include "platform/Platform.h"
#include "platform/data/Localization.h"
#include "platform/render/Picture.h"

namespace Config::TofkinConfig::StartLogo {

struct StartLogoBase {
    static void Describe(Fields<StartLogoBase>& fields);

    // May be chosen at random.
    bool Active = true;
    // Shown on the very first start.
    bool First = false;
};

struct StartLogoImage : StartLogoBase {
    static void Describe(Fields<StartLogoImage>& fields);

    Platform::Picture Sprite;
};

struct StartLogoHint : StartLogoBase {
    static void Describe(Fields<StartLogoHint>& fields);

    std::string LocalizedText() const;

    TextKey Text;
};

// What the loading screen shows.
struct StartLogoConfig {
    static void Describe(Fields<StartLogoConfig>& fields);

    // Seconds between hints.
    float TimeInterval = 0;
    std::vector<StartLogoImage> Sprites;
    std::vector<StartLogoHint> Hints;
};

}

#pragma once

#include "platform/core/Math.h"
#include "platform/data/Enum.h"

namespace Platform {

NAMED_ENUM(SystemLanguage, Unknown, English, Russian, Arabic, Belarusian, Chinese, French, German, Italian, Japanese,
           Korean, Polish, Portuguese, Spanish, Turkish, Ukrainian);

// The language of a locale name such as "ru_RU.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

// What the device says about itself. The desktop host fills it in before the first scene; a test just assigns.
struct SystemInfo {
    static SystemInfo& Current();
    // Random, made on first use and kept in the data folder; it tells nothing about the computer.
    static std::string DeviceId();

    SystemLanguage language = SystemLanguage::English;
    // As the system names it: "pt_BR.UTF-8".
    std::string locale = "en_US";
    bool internetReachable = true;
    // In g, along the screen's axes: a desktop stands upright.
    Vec3 acceleration{0, -1, 0};

    std::string deviceModel = "Desktop";
    std::string deviceName = "Desktop";
    std::string operatingSystem = "Linux";
    std::string processorType = "Unknown";
    int processorCount = 1;
    int memoryMegabytes = 0;
    float dotsPerInch = 96;
    std::string graphicsName = "None";
    std::string graphicsVendor = "None";
    std::string graphicsVersion = "None";
    int maxTextureSize = 0;
};

NAMED_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

// How the screen is turned. A window never really turns, so this only keeps account of what was asked for.
class Orientation {
public:
    static Orientation& Current();

    // Never AutoRotation.
    ScreenOrientation Get() const { return _turned; }
    // AutoRotation leaves the screen as it stands, free to turn.
    void Set(ScreenOrientation orientation);
    bool IsAutoRotating() const { return _autoRotating; }

    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = false;
    bool autorotateToLandscapeRight = false;

private:
    ScreenOrientation _turned = ScreenOrientation::Portrait;
    bool _autoRotating = false;
};

}

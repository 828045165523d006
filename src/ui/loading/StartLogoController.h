#pragma once

#include "base/di/Dependency.h"

namespace Platform {
class Image;
class Slider;
class Text;
}
namespace Config::TofkinConfig::StartLogo {
struct StartLogoHint;
}

namespace Tofkin {

class ConfigProviderProxy;

class StartLogoView : public Component {
public:
    static void Describe(Fields<StartLogoView>& fields);

    Ref<Platform::Image> Image;
    Ref<Platform::Text> Hint;
    Ref<Platform::Slider> Slider;
};

// Fills the logo screen with a picture and changing hints, never the same one twice in a row, even across starts.
class StartLogoController : public DependencyObject {
public:
    void Init(Ref<StartLogoView> logoView);
    // Chooses the next hint, and remembers it.
    const ::Config::TofkinConfig::StartLogo::StartLogoHint& SetHint();
    // Remember what is showing, by its indices in the configuration, for the next start.
    static void SetPrefs(int spriteIndex, int hintIndex);
    static void SetPrefsHint(int hintIndex);

    // Push the load's progress, 0 to 1, to move the bar.
    Subject<float> Progress;
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
};

}

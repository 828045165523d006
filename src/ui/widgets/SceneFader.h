#pragma once

#include "platform/Platform.h"

namespace Tofkin::Ui::Interfaces {

// Covers the screen while a scene loads.
class IFader {
public:
    virtual ~IFader() = default;
    // With `transparentFader` it covers at once.
    virtual void FadeIn(bool transparentFader) = 0;
    virtual void FadeOut() = 0;

    Event<> FadeInComplete;
    Event<> FadeOutComplete;
};

}

namespace Tofkin::UI::Faders {

// Fades the image on its node, over a second each way.
class SceneFader : public Component, public Ui::Interfaces::IFader {
public:
    void FadeIn(bool transparentFader) override { Fade(1, transparentFader ? 0 : 1, FadeInComplete); }
    void FadeOut() override { Fade(0, 1, FadeOutComplete); }

private:
    void Fade(float alpha, float seconds, const Event<>& complete);
};

}

namespace Tofkin {
using UI::Faders::SceneFader;
using Ui::Interfaces::IFader;
}

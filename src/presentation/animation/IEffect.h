#pragma once

#include "platform/Platform.h"

namespace Qel::Wozzle::Animation {

// Plays once and then says so.
class IEffect {
public:
    virtual ~IEffect() = default;
    virtual void Play(Action onAnimationEnd) = 0;
};

}

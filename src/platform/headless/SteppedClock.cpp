#include "platform/headless/SteppedClock.h"

#include <fmt/format.h>
#include <random>

namespace Platform {

void SteppedClock::Restart() {
    manualChangeSeconds = 0;
    _bootId = NewBootId();
}

// Unlike the game's chance, a boot's name needs no seed: it only has to differ from every other, in other runs too.
std::string SteppedClock::NewBootId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

}

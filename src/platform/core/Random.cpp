/*
 * Draws numbers from one 64-bit state: Fraction scales Bits, both forms of Range scale Fraction,
 * and InsideUnitSphere draws from Range. Each draw moves the state on, so the order of calls
 * decides what every later call gets.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"

namespace Platform {

Random& Random::Shared() {
    struct SharedSource {
        Random source{Engine::IsRunning() ? Engine::Current().GetOptions().seed : 1};
    };
    return Global<SharedSource>().source;
}

// SplitMix64.
uint64_t Random::Bits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double Random::Fraction() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    // The offset is cut to a whole number before min is added, so negative ranges round the same
    // way: Range(-2, 2) at 0.3 gives 1.2, then 1, then -1. The width is a double because max - min
    // can overflow an int.
    return static_cast<int>(min + static_cast<int64_t>(Fraction() * (static_cast<double>(max) - min)));
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + Fraction() * (static_cast<double>(max) - min));
}

Vec3 Random::InsideUnitSphere() {
    // Points in the cube but outside the sphere are thrown away, which keeps the rest evenly
    // spread but makes the number of draws vary.
    for (;;)
        if (const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::length(point) <= 1)
            return point;
}

}

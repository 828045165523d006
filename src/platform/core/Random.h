#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace Platform {

// A source of chance that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    // The engine's source, seeded for this run.
    static Random& Shared();
    // A new source of its own, seeded from this one.
    Random Fork() { return Random(Bits()); }

    uint64_t Bits();
    // In [0, 1).
    double Fraction();
    // From min up to but without max; min when the two are equal.
    int Range(int min, int max);
    // From min to max, both included.
    float Range(float min, float max);
    Vec3 InsideUnitSphere();

private:
    uint64_t _state;
};

}

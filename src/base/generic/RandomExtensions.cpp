/*
 * Draws random numbers and coin flips from a given generator, and offers most of these draws on
 * the engine's shared one. The RandomUtils half only forwards, so checks and arithmetic belong in
 * the first half.
 */
#include "base/generic/RandomExtensions.h"

#include <limits>

namespace Qel::Generic {

namespace Extensions::RandomExtensions {

int Next(Random& r) {
    return r.Range(0, std::numeric_limits<int>::max());
}

int Next(Random& r, int max) {
    // A modulo by 0 is undefined. A negative max passes: -5 gives 0 to 4, just as 5 does.
    if (max == 0)
        throw std::invalid_argument("There is no random number below 0");
    return Next(r) % max;
}

float NextFloat(Random& r) {
    return static_cast<float>(r.Fraction());
}

bool NextBool(Random& r) {
    return r.Fraction() >= 0.5;
}

float Range(Random& r, float min, float max) {
    return min + (max - min) * NextFloat(r);
}

int Range(Random& r, int min, int max) {
    if (min > max)
        throw std::out_of_range(fmt::format("There is no random number from {} up to {}", min, max));
    return r.Range(min, max);
}

// `prob` runs for the total and again for the pick, so it must give a number the same weight both
// times.
int Range(Random& r, int min, int max, const std::function<int(int)>& prob) {
    // iota must not start above its end, hence the test. From 5 up to 8 with weights 0, 2 and 1, a
    // draw of 1 falls on index 1, which is 6.
    const int index = min < max ? ElementIndex(r, std::views::iota(min, max), prob) : -1;
    return index < 0 ? -1 : min + index;
}

}

namespace RandomUtils {

namespace Draw = Extensions::RandomExtensions;

int Next() {
    return Draw::Next(Random());
}

int Next(int max) {
    return Draw::Next(Random(), max);
}

float NextFloat() {
    return Draw::NextFloat(Random());
}

int Range(int min, int max) {
    return Draw::Range(Random(), min, max);
}

int Range(int min, int max, const std::function<int(int)>& prob) {
    return Draw::Range(Random(), min, max, prob);
}

float Range(float min, float max) {
    return Draw::Range(Random(), min, max);
}

}

}

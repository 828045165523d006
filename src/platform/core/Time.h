#pragma once

#include "platform/data/DateTime.h"

#include <cstdint>

namespace Platform {

// The calendar clock of the device.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    // Local time minus universal time.
    virtual TimeSpan ZoneOffset() const = 0;
    // How many seconds ahead somebody has set the clock by hand.
    virtual int64_t ManualChangeSeconds() const = 0;
};

// Frame time is in seconds and stands still within a frame.
namespace Time {

constexpr float FixedDelta = 0.02f;
// A longer frame counts as this much, so that a stall doesn't throw everything across the screen.
constexpr double LongestFrame = 1.0 / 3;

// Scaled game time since the start.
double Now();
// The scaled length of this frame; FixedDelta within a fixed step.
float Delta();
// Unscaled time since the start, stalls and pauses included.
double RealNow();
float RealDelta();
int64_t Frame();
float Scale();
void SetScale(float scale);

const IClock& Clock();
DateTime UtcNow();
DateTime LocalNow();

}

}

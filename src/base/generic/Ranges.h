#pragma once

#include "platform/core/Random.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Platform {
class XmlElement;
}

// Both ranges put their bounds in order when made. As text they are "(1;5)", "1;5", "1-5" or just "7"; a negative
// bound needs the semicolon. Parse throws std::invalid_argument for anything else.
namespace Qel::Generic {

// Both bounds belong to it.
class FloatRange {
public:
    FloatRange() = default;
    FloatRange(float lower, float upper) : _lower(std::min(lower, upper)), _upper(std::max(lower, upper)) {}
    static FloatRange Parse(std::string_view text);

    float Lower() const { return _lower; }
    float Upper() const { return _upper; }
    float Middle() const { return (_lower + _upper) * 0.5f; }
    float Distance() const { return _upper - _lower; }

    // Goes on beyond the bounds for t outside 0..1.
    float Lerp(float t) const { return _lower + Distance() * t; }
    float GetRandom(Platform::Random& generator = Platform::Random::Shared()) const;
    bool Contains(float v) const { return _lower <= v && v <= _upper; }
    bool Intersect(const FloatRange& range) const { return _upper >= range._lower && _lower <= range._upper; }
    float Clamp(float v) const { return std::clamp(v, _lower, _upper); }
    bool operator==(const FloatRange&) const = default;

    std::string ToString() const;
    // In XML it is the text of its element.
    void ReadXml(const Platform::XmlElement& element);
    void WriteXml(Platform::XmlElement& element) const;

private:
    float _lower = 0;
    float _upper = 0;
};

struct Range {
    Range(int lower, int upper) : Lower(std::min(lower, upper)), Upper(std::max(lower, upper)) {}
    static Range Parse(std::string_view text);

    // Below Upper; Lower when the two are equal.
    int Random(Platform::Random& generator = Platform::Random::Shared()) const;

    int Lower;
    int Upper;
};

}

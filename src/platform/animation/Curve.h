#pragma once

#include "platform/data/Fields.h"

namespace Platform {

// A value that changes smoothly over time: cubic pieces between keys, level before the first and after the last.
//
// In content it is `{0: 0, 0.3: 1.2, 1: 1}`, which eases through the keys without overshooting them, or
// `{ease: linear, 0: 0, 1: 1}` (or `step`), or a list of `[time, value, inTangent, outTangent]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        // Slopes, in value per unit of time. An infinite one holds the earlier value until the later key.
        float inTangent = 0;
        float outTangent = 0;
    };
    NAMED_MEMBER_ENUM(Shape, smooth, linear, step);

    Curve() = default;
    // Puts the keys in order of time.
    explicit Curve(std::vector<Key> keys);
    // Through the keys' times and values, with tangents chosen for the shape.
    Curve(std::vector<Key> keys, Shape shape);

    const std::vector<Key>& Keys() const { return _keys; }
    // 0 when there are no keys.
    float Evaluate(float time) const;
    // Gives a key one slope on both sides, between those of the lines to its neighbours: weight -1 takes the line
    // from the key before, 1 the line to the key after, and 0 their mean.
    void SmoothTangents(size_t index, float weight);
    // For a smooth curve that repeats: passes through its ends without slowing down, if it goes on the same way.
    void JoinEnds();

private:
    float Slope(size_t from) const;

    std::vector<Key> _keys;
};

template <> struct Serial<Curve> { static void Read(Curve& target, const Value& value, const Reading& reading); };

}

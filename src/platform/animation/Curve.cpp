/*
 * Evaluates keyed cubic curves and reads them from content. The constructors sort the keys, which
 * Slope and Evaluate rely on, and the one with a shape then derives tangents from the lines
 * between neighbours. Infinite tangents mark a step.
 */
#include "platform/animation/Curve.h"

#include "platform/data/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// The harmonic mean keeps a cubic piece between its two keys.
float SlopeWithoutOvershoot(float before, float after) {
    // Slopes of 1 and 3 give 1.5. If they differ in sign or one is zero the key becomes flat,
    // which also keeps the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}

// Keys at the same time keep their order, and Evaluate takes the last of them from that time on.
Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve::Curve(std::vector<Key> keys, Shape shape) : Curve(std::move(keys)) {
    for (size_t i = 0; i < _keys.size(); ++i) {
        Key& key = _keys[i];
        // The outer sides of the end keys get 0, so a smooth curve starts and ends flat.
        key.inTangent = i > 0 ? Slope(i - 1) : 0;
        key.outTangent = i + 1 < _keys.size() ? Slope(i) : 0;
        if (shape == Shape::smooth)
            key.inTangent = key.outTangent = SlopeWithoutOvershoot(key.inTangent, key.outTangent);
        else if (shape == Shape::step)
            key.inTangent = key.outTangent = INFINITY;
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key later than the time, so exactly on a key that key is already the earlier
    // one, and the span below is above zero.
    const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (after == _keys.begin())
        return after->value;
    const Key& from = after[-1];
    if (after == _keys.end() || std::isinf(from.outTangent) || std::isinf(after->inTangent))
        return from.value;

    const float span = after->time - from.time;
    const float t = (time - from.time) / span;
    // What the tangents add to the plain ease. From 0 to 1 over one second with both slopes 1, t =
    // 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = t * (1 - t) * span * ((1 - t) * from.outTangent - t * after->inTangent);
    return from.value + (after->value - from.value) * t * t * (3 - 2 * t) + bend;
}

void Curve::SmoothTangents(size_t index, float weight) {
    Key& key = _keys.at(index);
    if (_keys.size() < 2)
        return;
    // An end key has one neighbour, so both slopes come from the same line.
    const float before = Slope(index > 0 ? index - 1 : 0);
    const float after = Slope(std::min(index, _keys.size() - 2));
    key.inTangent = key.outTangent = std::lerp(before, after, (weight + 1) / 2);
}

void Curve::JoinEnds() {
    if (_keys.size() >= 2)
        _keys.front().outTangent = _keys.back().inTangent = SlopeWithoutOvershoot(Slope(_keys.size() - 2), Slope(0));
}

// Needs a key after this one. Keys at the same time count as level, which avoids dividing by zero.
float Curve::Slope(size_t from) const {
    const float span = _keys[from + 1].time - _keys[from].time;
    return span > 0 ? (_keys[from + 1].value - _keys[from].value) / span : 0;
}

void Serial<Curve>::Read(Curve& target, const Value& value, const Reading&) {
    std::vector<Curve::Key> keys;
    if (value.IsList()) {
        for (const Value& key : value.Items()) {
            const auto& numbers = key.Items();
            if (numbers.size() != 4)
                key.Fail("expected [time, value, inTangent, outTangent]");
            keys.push_back({numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat(), numbers[3].AsFloat()});
        }
        target = Curve(std::move(keys));
        return;
    }
    auto shape = Curve::Shape::smooth;
    for (const auto& [name, member] : value.Members()) {
        if (name == "ease")
            ReadValue(shape, member);
        else if (const auto time = ParseNumber<float>(name); time && std::isfinite(*time))
            keys.push_back({*time, member.AsFloat()});
        else
            member.Fail("expected a time or \"ease\", not \"" + name + "\"");
    }
    // The shape is applied after all members are read, and the keys are sorted here, so both may
    // be written in any order.
    target = Curve(std::move(keys), shape);
}

}

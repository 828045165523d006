#pragma once

#include "base/generic/Collections.h"
#include "platform/core/Random.h"
#include "platform/data/Enum.h"

#include <algorithm>
#include <functional>

// Random numbers, picks and shuffles.
//
// A weight is an int. A candidate that weighs 0 or less is never picked, and a negative weight also takes share from
// the candidates after it. With no pick, an index is -1 and an element is T{}.
namespace Qel::Generic::Extensions {

// These draw from the generator that they are given.
namespace RandomExtensions {

using Platform::Random;

// From 0 to 2147483646.
int Next(Random& r);
// That, modulo max. Throws std::invalid_argument for 0.
int Next(Random& r, int max);
// Rounding can make it 1.
float NextFloat(Random& r);
bool NextBool(Random& r);
// Rounding can make it max. The bounds may come in either order.
float Range(Random& r, float min, float max);
// Below max; min when the two are equal. Throws std::out_of_range when min is above max.
int Range(Random& r, int min, int max);
int Range(Random& r, int min, int max, const std::function<int(int)>& prob);

template <class R, class Prob> int ElementIndex(Random& r, R&& elements, Prob prob) {
    int total = 0;
    for (const auto& element : elements)
        total += std::invoke(prob, element);
    if (total <= 0)
        return -1;
    int left = Range(r, 0, total);
    int index = 0;
    for (const auto& element : elements) {
        if ((left -= std::invoke(prob, element)) < 0)
            return index;
        ++index;
    }
    return -1;
}

template <class R> std::ranges::range_value_t<R> Element(Random& r, R&& elements) {
    const auto count = static_cast<int>(std::ranges::distance(elements));
    if (count == 0)
        return {};
    return *std::ranges::next(std::ranges::begin(elements), Range(r, 0, count));
}

template <class R, class Prob> std::ranges::range_value_t<R> Element(Random& r, R&& elements, Prob prob) {
    const int index = ElementIndex(r, elements, prob);
    if (index < 0)
        return {};
    return *std::ranges::next(std::ranges::begin(elements), index);
}

template <Platform::NamedEnum E> E Enum(Random& r) {
    return Element(r, Platform::EnumValues<E>());
}

// The members are weighed in ascending order, negative ones last.
template <Platform::NamedEnum E, class Prob> E Enum(Random& r, Prob prob) {
    auto members = Platform::EnumValues<E>();
    std::ranges::sort(members, {}, [](E member) { return static_cast<unsigned>(member); });
    return Element(r, members, prob);
}

}

// The rest of this file draws from the engine's shared generator.
inline namespace EnumerableExtensions {

template <class R> auto RandomElement(R&& elements) {
    return RandomExtensions::Element(Platform::Random::Shared(), elements);
}
template <class R, class Prob> auto RandomElement(R&& elements, Prob prob) {
    return RandomExtensions::Element(Platform::Random::Shared(), elements, prob);
}
template <class R, class Prob> int RandomIndex(R&& elements, Prob prob) {
    return RandomExtensions::ElementIndex(Platform::Random::Shared(), elements, prob);
}

}

inline namespace ListExtensions {

// Swaps each element with any of them, which makes some orders a little likelier than others.
template <class List> void Shuffle(List& list) {
    const auto count = static_cast<int>(std::ssize(list));
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[RandomExtensions::Next(Platform::Random::Shared(), count)]);
}

// The same from startIndex up to but without endIndex, as far as the list reaches.
template <class List> void Shuffle(List& list, int startIndex, int endIndex) {
    const int start = std::max(startIndex, 0);
    const int end = std::min(endIndex, static_cast<int>(std::ssize(list)));
    for (int i = start; i < end; ++i)
        std::swap(list[i], list[RandomExtensions::Range(Platform::Random::Shared(), start, end)]);
}

}

namespace ArrayExtensions = ListExtensions;

}

namespace Qel::Generic::RandomUtils {

inline Platform::Random& Random() {
    return Platform::Random::Shared();
}

int Next();
int Next(int max);
float NextFloat();
int Range(int min, int max);
int Range(int min, int max, const std::function<int(int)>& prob);
float Range(float min, float max);

template <Platform::NamedEnum E> E Enum() {
    return Extensions::RandomExtensions::Enum<E>(Random());
}
template <Platform::NamedEnum E, class Prob> E Enum(Prob prob) {
    return Extensions::RandomExtensions::Enum<E>(Random(), prob);
}

// Lays the positive weights end to end from 0, and gives the item on which the value falls.
template <class T> T GetValueForRangeOrDefault(const std::vector<QelTuple<T, int>>& ranges, int value) {
    if (value >= 0)
        for (const auto& [item, weight] : ranges)
            if (weight > 0 && (value -= weight) < 0)
                return item;
    return {};
}

template <class T> T GetRandomWeightedValue(std::vector<QelTuple<T, int>> weightedValues) {
    int total = 0;
    for (const auto& [item, weight] : weightedValues)
        total += weight;
    Extensions::Shuffle(weightedValues);
    return GetValueForRangeOrDefault(weightedValues, Range(0, total));
}

}

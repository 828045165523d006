#pragma once

#include "base/generic/Collections.h"
#include "base/generic/Sequence.h"

#include <algorithm>
#include <list>
#include <string>

// Each group is an inline namespace. The random picks and shuffles are in RandomExtensions.h.
namespace Qel::Generic::Extensions {

namespace Detail {

// The source between two optional elements. A temporary source is kept; any other must outlive the result.
template <class R, class T> Sequence<T> Surround(std::optional<T> before, R&& source, std::optional<T> after) {
    const auto view = std::make_shared<std::views::all_t<R>>(std::views::all(std::forward<R>(source)));
    return Sequence<T>([before, view, after] {
        return [before, view, after, at = std::optional<decltype(view->begin())>()]() mutable -> std::optional<T> {
            if (before)
                return std::exchange(before, std::nullopt);
            if (!at)
                at = view->begin();
            else if (*at != view->end())
                ++*at;
            return *at != view->end() ? std::optional<T>(**at) : std::exchange(after, std::nullopt);
        };
    });
}

template <class Map, class R, class Key, class Value> Map ToMap(R&& source, Key key, Value value) {
    Map map;
    for (const auto& element : source)
        if (!map.emplace(std::invoke(key, element), std::invoke(value, element)).second)
            throw std::invalid_argument("An item with the same key has already been added");
    return map;
}

}

inline namespace EnumerableExtensions {

template <class R, class T = std::ranges::range_value_t<R>>
Sequence<T> Append(R&& source, std::type_identity_t<T> element) {
    return Detail::Surround<R, T>(std::nullopt, std::forward<R>(source), std::move(element));
}

template <class R, class T = std::ranges::range_value_t<R>>
Sequence<T> Prepend(R&& source, std::type_identity_t<T> element) {
    return Detail::Surround<R, T>(std::move(element), std::forward<R>(source), std::nullopt);
}

// "[1,2,3]". An empty optional shows as nothing.
template <class R>
std::string ShowAsString(R&& source, std::string_view sep = ",", std::string_view bgn = "[",
                         std::string_view end = "]") {
    std::string text(bgn);
    std::string_view gap;
    for (const auto& element : source) {
        text += std::exchange(gap, sep);
        if constexpr (requires { element.has_value(); })
            text += element ? fmt::format("{}", *element) : "";
        else
            text += fmt::format("{}", element);
    }
    return text.append(end);
}

// A sorted copy. `order` selects a key from one element, or compares two and gives a negative number, zero or more.
template <class R, class Order = std::identity, class T = std::ranges::range_value_t<R>>
std::vector<T> Sort(R&& source, Order order = {}) {
    std::vector<T> sorted;
    for (const auto& element : source)
        sorted.push_back(element);
    if constexpr (std::is_invocable_v<Order&, const T&>)
        std::ranges::stable_sort(sorted, {}, order);
    else
        std::ranges::stable_sort(sorted, [&](const T& first, const T& second) { return order(first, second) < 0; });
    return sorted;
}

// From QelTuples. This and the next throw std::invalid_argument for a repeated key.
template <class R, class Pair = std::ranges::range_value_t<R>> auto ToDictionary(R&& pairs) {
    return Detail::ToMap<std::map<decltype(Pair::First), decltype(Pair::Second)>>(pairs, &Pair::First, &Pair::Second);
}

template <class R, class KeyOf, class ValueOf> auto ToImmutableDictionary(R&& source, KeyOf key, ValueOf value) {
    using Element = const std::ranges::range_value_t<R>&;
    using Result = ImmutableDictionary<std::decay_t<std::invoke_result_t<KeyOf&, Element>>,
                                       std::decay_t<std::invoke_result_t<ValueOf&, Element>>>;
    using Map = typename Result::Map;
    return Result(std::make_shared<Map>(Detail::ToMap<Map>(source, key, value)));
}

// Whether all are true. It reads every element, and throws std::logic_error when there is none.
template <class R> bool AggregateBools(R&& source) {
    std::optional<bool> all;
    for (const bool element : source)
        all = all.value_or(true) && element;
    if (!all)
        throw std::logic_error("The sequence has no elements");
    return *all;
}

}

inline namespace EnumeratorExtensions {

// Walks a lazy sequence to its end, with or without looking at the elements.
template <class R, class F = std::identity> void Enumerate(R&& source, F action = {}) {
    for (auto&& element : source)
        static_cast<void>(action(element));
}

}

inline namespace ListExtensions {

// Overwrites every element with a value, or with what a function of nothing or of the position gives.
template <class List, class Filler> void Fill(List& list, Filler filler) {
    for (int i = 0; i < std::ssize(list); ++i) {
        if constexpr (std::is_invocable_v<Filler&, int>)
            list[i] = filler(i);
        else if constexpr (std::is_invocable_v<Filler&>)
            list[i] = filler();
        else
            list[i] = filler;
    }
}

// Takes each match out of the list as it is reached; those that a walk doesn't reach stay.
template <class T, class Predicate> Sequence<T> Fetch(std::vector<T>& list, Predicate pred) {
    return Sequence<T>([&list, pred] {
        return [&list, pred, at = size_t{0}]() mutable -> std::optional<T> {
            while (at < list.size() && !pred(list[at]))
                ++at;
            if (at >= list.size())
                return std::nullopt;
            T taken = std::move(list[at]);
            list.erase(list.begin() + at);
            return taken;
        };
    });
}

template <class T> bool IsEmpty(const std::vector<T>& list) {
    return list.empty();
}

// The comparison gives a negative number, zero or a positive number.
template <class List, class Comparison> void StableSort(List& list, Comparison comparison) {
    std::ranges::stable_sort(list,
                             [&](const auto& later, const auto& earlier) { return comparison(earlier, later) > 0; });
}

}

namespace ArrayExtensions = ListExtensions;

inline namespace LinkedListExtensions {

// As for a vector. Don't remove other elements during the walk.
template <class T, class Predicate> Sequence<T> Fetch(std::list<T>& list, Predicate pred) {
    return Sequence<T>([&list, pred] {
        return [&list, pred, at = list.begin()]() mutable -> std::optional<T> {
            at = std::find_if(at, list.end(), pred);
            if (at == list.end())
                return std::nullopt;
            T taken = std::move(*at);
            at = list.erase(at);
            return taken;
        };
    });
}

}

}

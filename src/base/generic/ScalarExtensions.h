#pragma once

#include "base/generic/Sequence.h"
#include "platform/events/Callback.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

// Each group is an inline namespace, so Extensions::IsBlank and Extensions::StringExtensions::IsBlank are one.
namespace Qel::Generic::Extensions {

inline namespace ActionExtensions {

// Does nothing for an empty action.
template <class F, class... Args> void Dispatch(const F& action, Args&&... args) {
    if (action)
        action(std::forward<Args>(args)...);
}

// Runs one, then the other.
Platform::Action CombineWith(Platform::Action action, Platform::Action actionToComposeWith);

}

inline namespace DoubleExtensions {

inline double Ceiling(double value) {
    return std::ceil(value);
}
inline double Floor(double value) {
    return std::floor(value);
}
// Halves go to the even neighbour.
inline double Round(double value) {
    return std::nearbyint(value);
}
// The bounds may come in either order.
inline double Clamp(double value, double first, double second) {
    return std::clamp(value, std::min(first, second), std::max(first, second));
}

}

inline namespace IntExtensions {

// The action may take the count so far.
template <class F> void Times(int value, F action) {
    for (int i = 0; i < value; ++i) {
        if constexpr (std::is_invocable_v<F&, int>)
            action(i);
        else
            action();
    }
}

// Both count up or down, with both ends included.
Sequence<int> EnumerateTo(int from, int to);
void To(int from, int to, const std::function<void(int)>& action);

inline int PositiveOrZero(int value) {
    return std::max(value, 0);
}

}

inline namespace StringExtensions {

// Texts never follow the locale, so case is the only choice.
enum class StringComparison { Ordinal, IgnoreCase };

inline bool IsEmpty(std::string_view text) {
    return text.empty();
}
inline bool IsNotEmpty(std::string_view text) {
    return !text.empty();
}
// Empty, or nothing but Unicode white space.
bool IsBlank(std::string_view text);
inline bool IsNotBlank(std::string_view text) {
    return !IsBlank(text);
}

// Without the white space at either end.
std::string Trim(std::string_view text);
// These remove one occurrence at most.
std::string TrimStart(std::string_view text, std::string_view prefix, StringComparison comparison = {});
std::string TrimEnd(std::string_view text, std::string_view suffix, StringComparison comparison = {});

bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view first, std::string_view second);

}

}

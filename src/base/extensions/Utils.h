#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace Qel::Generic::Utils {

using FailureHandler = std::function<void(std::exception_ptr)>;

inline constexpr auto& Swap = std::ranges::swap;

// The action's result; when it throws, the handler is told and the result is a default one.
template <class F> auto TryFunc(F action, const FailureHandler& onFail = {}) -> decltype(action()) {
    try {
        return action();
    } catch (...) {
        if (onFail)
            onFail(std::current_exception());
        return {};
    }
}

// Whether the action ran to its end.
template <class F> bool Try(F action, const FailureHandler& onFail = {}) {
    return TryFunc([&] { return static_cast<void>(action()), true; }, onFail);
}

}

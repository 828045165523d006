#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace Qel::Generic {

// Lower priorities run earlier.
struct DispatchPriorityAttribute {
    int Priority = 0;
};

// A handler that may be marked with a priority.
template <class Signature> struct PrioritizedHandler {
    std::function<Signature> Handler;
    std::optional<DispatchPriorityAttribute> Mark;
};

// In the order of subscription.
template <class Signature> using HandlerList = std::vector<PrioritizedHandler<Signature>>;

namespace DispatchPriorityExtensions {

constexpr int DefaultPriority = 0;

// By priority, equals keeping their order; nothing when no handler is marked.
template <class Signature> std::optional<HandlerList<Signature>> TrySortDelegates(HandlerList<Signature> handlers) {
    if (std::ranges::none_of(handlers, [](const auto& handler) { return handler.Mark.has_value(); }))
        return std::nullopt;
    std::ranges::stable_sort(
        handlers, {}, [](const auto& handler) { return handler.Mark ? handler.Mark->Priority : DefaultPriority; });
    return handlers;
}

// Runs every handler.
template <class Signature> void PriorityDispatchImpl(const HandlerList<Signature>& handlers, const auto&... args) {
    for (const auto& entry : TrySortDelegates(handlers).value_or(handlers))
        entry.Handler(args...);
}

// Runs handlers until one answers true, and tells whether one did.
template <class Signature>
bool PriorityChainedDispatchImpl(const HandlerList<Signature>& handlers, const auto&... args) {
    return std::ranges::any_of(TrySortDelegates(handlers).value_or(handlers),
                               [&](const auto& entry) { return entry.Handler(args...); });
}

// Chained when the handlers answer, plain when they don't.
template <class Result, class... Args>
Result PriorityDispatch(const HandlerList<Result(Args...)>& handlers, const std::type_identity_t<Args>&... args) {
    if constexpr (std::is_void_v<Result>)
        PriorityDispatchImpl(handlers, args...);
    else
        return PriorityChainedDispatchImpl(handlers, args...);
}

}

}

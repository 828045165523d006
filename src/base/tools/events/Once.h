#pragma once

#include "platform/Platform.h"

namespace Qel::Generic::Once {

// Wraps a handler so that it unsubscribes itself, through evtRemove, just before it first runs. Should it be run
// again all the same, evtRemove is given an empty handler.
template <class... Args>
Callback<Args...> Action(std::type_identity_t<std::function<void(const Callback<Args...>&)>> evtRemove,
                         Callback<Args...> action) {
    // Knows itself only weakly, so that a wrapper that never runs is still freed.
    struct Wrapper : Callback<Args...> {
        using Weak = std::weak_ptr<typename Wrapper::Body>;

        Wrapper(decltype(evtRemove) remove, Callback<Args...> wrapped) {
            const auto self = std::make_shared<Weak>();
            const auto run = [=](const Args&... args) {
                remove(Wrapper(std::exchange(*self, {})));
                wrapped(args...);
            };
            Callback<Args...>::operator=({wrapped.GetOwner(), run});
            *self = this->_body;
        }
        explicit Wrapper(const Weak& body) { this->_body = body.lock(); }
    };
    return Wrapper(std::move(evtRemove), std::move(action));
}

}

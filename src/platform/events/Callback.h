#pragma once

#include "platform/events/Object.h"

#include <array>
#include <cstring>

namespace Platform {

// What callbacks of every signature share: an owner and an identity.
class CallbackBase {
public:
    // False when empty or when the owner is gone.
    explicit operator bool() const { return _body && !_body->owner.HasEnded(); }
    // The same method of the same object is one callback; a closure equals only its own copies.
    bool operator==(const CallbackBase& other) const;
    Owner GetOwner() const { return _body ? _body->owner : Owner(); }

protected:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    struct Body {
        virtual ~Body() = default;
        Owner owner;
        MethodBytes method{};
    };

    void Adopt(Body* body, const Owner& owner, const MethodBytes& method = {});

    std::shared_ptr<Body> _body;

    template <class...> friend class Callback;
};

// Something to call later, safely: once its owner is destroyed, calling it does nothing.
//     Action done{this, &Shop::OnPaid};
//     Callback<int> counted{this, [this](int count) { ... }};
// The method or closure may leave out all the arguments.
template <class... Args> class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_member_function_pointer_v<F>) Callback(const Owner& owner, F function) {
        Adopt(new Closure<F>(std::move(function)), owner);
    }

    // The object is given by a pointer or a Ref.
    template <class Pointer, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(const Pointer& object, Method method) {
        auto* target = &*object;
        MethodBytes bytes;
        std::memcpy(bytes.data(), &method, sizeof method);
        using Bound = BoundMethod<decltype(target), Method>;
        Adopt(new Closure<Bound>(Bound{target, method}), Ref(target).GetOwner(), bytes);
    }

    // For a function that holds everything it uses by value.
    template <class F> static Callback Unowned(F function) { return Callback(Owner(), std::move(function)); }

    void operator()(const Args&... args) const { Call(*this, args...); }

private:
    template <class...> friend class Event;

    struct Callable : Body {
        virtual void Call(const Args&... args) = 0;
    };

    template <class F> struct Closure final : Callable {
        explicit Closure(F&& f) : function(std::move(f)) {}
        void Call([[maybe_unused]] const Args&... args) override {
            if constexpr (requires { function(args...); })
                function(args...);
            else
                function();
        }
        F function;
    };

    template <class Target, class Method> struct BoundMethod {
        void operator()([[maybe_unused]] const Args&... args) const {
            if constexpr (requires { (target->*method)(args...); })
                (target->*method)(args...);
            else
                (target->*method)();
        }
        Target target;
        Method method;
    };

    static void Call(const CallbackBase& callback, const Args&... args) {
        // The copy lets the callback overwrite or destroy its own holder.
        if (const auto body = callback._body; callback)
            static_cast<Callable&>(*body).Call(args...);
    }
};

using Action = Callback<>;

}

#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform {

class Link;
class Object;

namespace Detail {

// What is left of an object for those who still point at it.
struct Life {
    Object* object = nullptr;
    int holders = 1;
    std::vector<std::weak_ptr<Link>> links;
};

void Release(Life* life);
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

}

// Anything that can be pointed at by a Ref or own handlers, timers, tweens and routines: nodes, components and
// plain services. A copy is a new object with a life of its own.
class Object {
public:
    Object() : _life(new Detail::Life{this, 1, {}}) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsAlive() const { return _life->object != nullptr; }

protected:
    // Empties every Ref to this object and ends all that it owns, ahead of the destructor.
    void EndLife();

private:
    friend class Owner;
    Detail::Life* _life;
};

// A weak hold on an object of any type: the one whose end also ends a handler, timer, tween or routine.
class Owner {
public:
    Owner() = default;
    Owner(const Object* object) : _life(object ? object->_life : nullptr) { Hold(); }
    Owner(const Object& object) : Owner(&object) {}
    Owner(const Owner& other) : _life(other._life) { Hold(); }
    Owner(Owner&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    Owner& operator=(Owner other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~Owner() {
        if (_life)
            Detail::Release(_life);
    }

    Object* Get() const { return _life ? _life->object : nullptr; }
    // True when it had an object and that is gone; an empty owner never ends.
    bool HasEnded() const { return _life && !_life->object; }
    auto operator<=>(const Owner&) const = default;

private:
    friend class Link;
    void Hold() {
        if (_life)
            ++_life->holders;
    }
    Detail::Life* _life = nullptr;
};

// The way to keep a node, component or service: false once the target is destroyed, and using a dead or empty one
// throws. T may be an interface, and may be only declared where the Ref is a member.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _owner(ObjectOf(target)), _target(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _owner(other.GetOwner()), _target(other.Get()) {}

    // Null when dead or empty.
    T* Get() const { return _owner.Get() ? _target : nullptr; }
    T* operator->() const {
        if (!_owner.Get())
            Detail::ThrowDeadRef(typeid(T*), _owner.HasEnded());
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _owner.Get() != nullptr; }

    // The same object as another type, or an empty Ref.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(_owner.Get()); }

    const Owner& GetOwner() const { return _owner; }
    operator const Owner&() const { return _owner; }

    // A dead Ref equals an empty one.
    template <class U> bool operator==(const Ref<U>& other) const { return _owner.Get() == other.GetOwner().Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    // An order for use as a map key; it doesn't change when the target dies.
    bool operator<(const Ref& other) const { return _owner < other._owner; }

private:
    static const Object* ObjectOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return target;
        else
            return dynamic_cast<const Object*>(target);
    }

    Owner _owner;
    T* _target = nullptr;
};

}

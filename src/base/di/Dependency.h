#pragma once

#include "platform/Platform.h"

#include <stdexcept>

// All that a class needs in order to be injected. Whoever registers services includes Container.h.
namespace VendraDI {

class Container;
class DependencySlot;
class SceneObjectBuilder;

// Any failure to resolve something or to find it in the scene.
struct ContainerException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A scene object that isn't there. It was logged when it was first missed in the scenes that are loaded, so it ends the
// callback that uses it without another line.
struct AbsentSceneObject : ContainerException, Platform::Log::Reported {
    using ContainerException::ContainerException;
};

// Identifies a type by its address, even where the type is only declared.
struct TypeId {
    std::string FullName() const;
    std::string ShortName() const;

    const std::type_info& pointerType;
};
template <class T> inline const TypeId typeIdOf{typeid(T*)};

// What a registration is found by. The type must match exactly, and an empty name is not an absent one.
struct ContainerKey {
    const TypeId* Type = nullptr;
    std::optional<std::string> Name;

    auto operator<=>(const ContainerKey&) const = default;
};

// An object as a container hands it out: it turns null when the object is destroyed.
template <class T> struct Resolved {
    T* Get() const { return life.HasEnded() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (!Get())
            throw ContainerException("An absent " + typeIdOf<T>.FullName() + " was used");
        return target;
    }
    template <class U> Resolved<U> As() const { return {static_cast<U*>(Get()), life, kept}; }

    T* target = nullptr;
    Platform::Owner life;
    // Set only for an object made for this one request, which has no other owner.
    std::shared_ptr<void> kept;
};

// Told at the end of each build-up by a container.
class IDependent {
public:
    virtual ~IDependent() = default;
    virtual void OnInjected() = 0;
};

// Told when the outermost build-up that involved the object has finished.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// A class that may have Dependency members. Derive from SceneObject or DependencyObject, unless the class already has
// another base: then mix this in and call SceneObject::Builder().BuildUp(*this).
class Injectable {
public:
    virtual ~Injectable() = default;

protected:
    enum class Fill { AtBuildUp, AtConstruction };

    explicit Injectable(Fill fill = Fill::AtBuildUp) : _fill(fill) {}
    Injectable(const Injectable& other) : _fill(other._fill) {}
    Injectable& operator=(const Injectable&) { return *this; }

private:
    friend class Container;
    friend class DependencySlot;

    Fill _fill;
    std::vector<DependencySlot*> _slots;
};

// The part of Dependency that doesn't depend on the type.
class DependencySlot {
protected:
    DependencySlot(Injectable& host, ContainerKey key);
    DependencySlot(const DependencySlot& other);
    DependencySlot& operator=(const DependencySlot& other);
    ~DependencySlot();

    void* Find() const;
    void* Require() const;

private:
    friend class Container;

    void ResolveAgain() const;

    // Null in a copy, which takes no part in build-ups and looks after itself.
    Injectable* _host = nullptr;
    ContainerKey _key;
    Ref<Container> _container;
    mutable Resolved<void> _value;
};

// A member that the container fills. T need only be declared.
//     Dependency<Tofkin::UiController> UiController{this};
// One that can't be filled is logged and left absent. While absent, or once its target is destroyed, it is resolved
// again on each use, since services outlive scenes; -> and * throw a ContainerException if that fails too. A scene
// object that isn't there is logged only the first time, while the same scenes are loaded.
template <class T> class Dependency : private DependencySlot {
public:
    // The name is that of the registration, for the rare one that has a name.
    explicit Dependency(Injectable* host, std::optional<std::string> name = {})
        : DependencySlot(*host, {&typeIdOf<T>, std::move(name)}) {}

    // Null when absent.
    T* Get() const { return static_cast<T*>(Find()); }
    explicit operator bool() const { return Find() != nullptr; }
    T* operator->() const { return static_cast<T*>(Require()); }
    T& operator*() const { return *operator->(); }
};

// The base of the game's components: their dependencies are filled once, just before Awake. One that wakes before
// there is a builder, as the parental gate may at the start, finds each of them at its first use instead; unless it
// must hear of its build-up, which then fails.
class SceneObject : public Component, public Injectable {
public:
    // The most recently made builder. Throws a ContainerException while there is none.
    static SceneObjectBuilder& Builder();
    static bool HasBuilder();

    // Doesn't wait for the wake.
    void BuildUp();

    bool BuiltUp = false;

protected:
    void BeforeAwake() override;
};

}

namespace Tofkin::Game {

// The base of plain services and of saved records with dependencies: these are filled before the constructor's body
// runs, so the builder must exist by then. A copy shares its original's dependencies.
class DependencyObject : public Object, public VendraDI::Injectable {
protected:
    DependencyObject();
};

}

using Tofkin::Game::DependencyObject;
using VendraDI::Dependency;
using VendraDI::SceneObject;

/*
 * The untyped half of dependency members, and the moments at which they are filled. A slot enters
 * itself in its host's list, which a container walks during a build-up; a host that fills at
 * construction has the slot resolved at once. Find and Require both resolve an absent value again,
 * but Find turns a ContainerException into null where Require lets it out.
 */
#include "base/di/Dependency.h"

#include "base/di/Container.h"

namespace VendraDI {

std::string TypeId::FullName() const {
    std::string name = Platform::TypeName(pointerType);
    // The type held is a pointer, so its name ends in an asterisk, which is cut off here: "Lamp*"
    // becomes "Lamp".
    name.pop_back();
    return name;
}

std::string TypeId::ShortName() const {
    std::string name = Platform::ShortTypeName(pointerType);
    name.pop_back();
    return name;
}

DependencySlot::DependencySlot(Injectable& host, ContainerKey key) : _host(&host), _key(std::move(key)) {
    if (host._fill == Injectable::Fill::AtConstruction)
        SceneObject::Builder().FillWhileConstructing(host, *this);
    host._slots.push_back(this);
}

// _host stays null, so the copy is in no host's list and its destructor has nothing to remove.
DependencySlot::DependencySlot(const DependencySlot& other)
    : _key(other._key), _container(other._container), _value(other._value) {}

DependencySlot& DependencySlot::operator=(const DependencySlot& other) {
    _key = other._key;
    _container = other._container;
    _value = other._value;
    return *this;
}

DependencySlot::~DependencySlot() {
    if (_host)
        std::erase(_host->_slots, this);
}

void* DependencySlot::Find() const {
    try {
        const Detail::QuietSearch quiet;
        ResolveAgain();
    } catch (const ContainerException&) {
        // The caller is only asking whether it is there.
    }
    return _value.Get();
}

void* DependencySlot::Require() const {
    ResolveAgain();
    if (!_value)
        throw ContainerException("An absent " + _key.Type->FullName() + " was used");
    return _value.Get();
}

void DependencySlot::ResolveAgain() const {
    if (!_value)
        _value = _container ? _container->Resolve(_key) : SceneObject::Builder().Resolve(_key);
}

void SceneObject::BeforeAwake() {
    if (HasBuilder() || dynamic_cast<IDependent*>(this) || dynamic_cast<IInitializable*>(this))
        BuildUp();
}

void SceneObject::BuildUp() {
    // Marked before the work, so that a dependency leading back to this object doesn't start a
    // second build-up.
    if (!std::exchange(BuiltUp, true))
        Builder().BuildUp(*this);
}

}

Tofkin::Game::DependencyObject::DependencyObject() : Injectable(Fill::AtConstruction) {
    // Fails now, and not at some later use, when the object is made too early.
    SceneObject::Builder();
}

#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Names a tree of nodes described in content/templates/, from which copies are made. Cheap to copy; may be empty.
// In content it is written as that name: "ui/button".
class Template {
public:
    Template() = default;
    // Throws when there is no such template.
    explicit Template(std::string name);

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Template&) const = default;
    auto operator<=>(const Template&) const = default;
    const std::string& Name() const { return _name; }

    // A copy named "<root name>(Clone)", built whole and attached before it wakes. Without a parent it goes to the
    // top of the active scene.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;
    // The same, put at a place in the world before it wakes.
    Ref<Node> Instantiate(Vec3 position, Quat rotation, Ref<Node> parent = {}) const;
    // A copy's component of that type; empty if its root has none.
    template <class T> Ref<T> Instantiate(Ref<Node> parent = {}) const {
        const Ref<Node> copy = Instantiate(parent);
        return copy ? copy->GetComponent<T>() : Ref<T>();
    }

    // A copy that is in no scene and never wakes, for reading what the template holds.
    Node& Prototype() const;

private:
    std::string _name;
};

template <> struct Serial<Template> { static void Read(Template& target, const Value& value, const Reading& reading); };

}

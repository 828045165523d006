#pragma once

#include "platform/async/Routine.h"
#include "platform/scene/Node.h"

namespace Platform {

// A piece of behaviour or looks on a node. Override the callbacks that you need; whatever one throws is logged.
//
// Awake runs once, inside the call that first makes the node active, and OnEnable follows at once. Start runs later,
// before the first Update, and only while the component is active. Within one call, a lower ExecutionOrder goes first.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not for constructors, which run before the component has a node.
    Node& GetNode() const { return *_node; }
    const TypeInfo& GetType() const { return *_type; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake, and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _running; }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();
    bool IsDoomed() const { return _doomed || _node->IsDoomed(); }

    template <class T> Ref<T> GetComponent() const { return _node->GetComponent<T>(); }
    template <class T> Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return _node->GetComponentInParent<T>(inactive);
    }
    template <class T> Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _node->GetComponentInChildren<T>(inactive);
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _node->GetComponentsInChildren<T>(inactive);
    }

    // Runs the routine to its first wait. It ends when this component is destroyed or its node goes inactive
    // (disabling the component doesn't end it); on an inactive node it doesn't start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Also orders pause and quit.
    virtual int ExecutionOrder() const { return 0; }

protected:
    // For base classes: runs just before Awake, so that no subclass has to remember to call up.
    virtual void BeforeAwake() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that has woken. Refs to it and its node still hold.
    virtual void OnDestroy() {}
    // These three reach every woken component on an active node.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // Runs on a clone before it wakes, to copy what the field table doesn't list.
    virtual void OnCloned(const Component& /*original*/, const CloneMap& /*clones*/) {}

private:
    friend class Node;
    friend class World;

    // Wakes, enables or disables it, to match its own switch and its node.
    void Refresh();
    void Invoke(void (Component::*callback)());

    Node* _node = nullptr;
    const TypeInfo* _type = nullptr;
    Subscription _routines;
    uint64_t _serial;
    int _order = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _dying = false;
    bool _listed = false;
};

// A method of a component, chosen in content: "Path/To/Node.Hide" calls the command "Hide" of a component there,
// and ".Hide" one on the same node. Classes offer commands with Fields::Command.
class Command {
public:
    // Does nothing when empty or when the component is gone.
    void operator()() const;

private:
    friend struct Serial<Command>;
    Ref<Component> _target;
    std::string _name;
};

template <> struct Serial<Command> {
    static void Read(Command& target, const Value& value, const Reading& reading);
    static void Copy(Command& target, const Command& source, const CloneMap& clones);
};

namespace Detail {
Node& FindLinkedNode(const Value& link, const Reading& reading);
[[noreturn]] void FailLink(const Value& link, const std::type_info& wanted);
}

// A link to a node, or to its component of that class, within the same scene or template: see docs/content.md.
template <class T> struct Serial<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, const Reading& reading) {
        if (value.IsNull())
            target = {};
        else if constexpr (std::is_same_v<T, Node>)
            target = Detail::FindLinkedNode(value, reading);
        else if (!(target = Detail::FindLinkedNode(value, reading).GetComponent<T>()))
            Detail::FailLink(value, typeid(T));
    }
    static void Copy(Ref<T>& target, const Ref<T>& source, const CloneMap& clones) {
        const auto clone = clones.find(source.GetOwner().Get());
        target = clone == clones.end() ? source : Ref<T>(dynamic_cast<T*>(clone->second));
    }
};

}

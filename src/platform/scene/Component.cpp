/*
 * Runs the life cycle of components and resolves the commands and node links that content names.
 * Refresh compares whether a component should run with whether it does, and makes the callbacks
 * that close the gap. Commands are bound to a component when read, and looked up by name again
 * when they run.
 */
#include "platform/scene/Component.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Platform {

Component::Component() : _serial(World::NextSerial()) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before it has awoken only the flag is stored; the Refresh that wakes it takes the flag into
    // account.
    if (_node && _awake)
        Refresh();
}

void Component::DestroyComponent() {
    // A second call finds the flag set, so a component is handed to the world only once.
    if (!std::exchange(_doomed, true))
        Global<World>().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy()) {
        Log::Warning("{} can't start a routine while '{}' is inactive", _type->name, _node->Path());
        return {};
    }
    if (!_routines)
        _routines = Subscription::Group();
    return routine.Start(this, &_routines);
}

void Component::StopAllRoutines() {
    // The member is emptied first, so a routine started during the disposal joins a new group.
    std::exchange(_routines, {}).Dispose();
}

void Component::Refresh() {
    // Each callback may switch the node or destroy it, so the state is read anew after every one.
    const auto isLive = [this] { return _node->IsActiveInHierarchy() && !_dying; };
    // The flag is set before the callbacks, so a Refresh from within Awake doesn't wake it twice.
    // While the component isn't live the flag stays untouched, and a disabled one still awakes.
    if (isLive() && !std::exchange(_awake, true)) {
        _order = ExecutionOrder();
        Invoke(&Component::BeforeAwake);
        Invoke(&Component::Awake);
    }
    if (!isLive())
        StopAllRoutines();
    const bool shouldRun = isLive() && _enabled;
    // Recorded before the callback, so that a nested Refresh compares with the new state and
    // OnEnable and OnDisable alternate.
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    Global<World>().OnRunningChanged(*this);
    Invoke(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

// An exception is logged and goes no further, so OnEnable can still follow an Awake that threw.
void Component::Invoke(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("in {} on '{}'", _type->name, _node->Path()));
    }
}

void Command::operator()() const {
    if (!_target)
        return;
    // The cast yields the address of the whole object, whichever base the pointer is to.
    const auto [command, object] = _target->GetType().FindCommand(dynamic_cast<void*>(_target.Get()), _name);
    command->run(object);
}

void Serial<Command>::Read(Command& target, const Value& value, const Reading& reading) {
    // Cleared first, so null leaves a command that does nothing.
    target = {};
    if (value.IsNull())
        return;
    const std::string& text = value.AsText();
    // The last dot splits the text, so the link may hold dots itself: "A.B.Hide" is the command
    // Hide on "A.B". With nothing before the dot, as in ".Hide", the link becomes ".".
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || !reading.findNode)
        value.Fail("expected a link and a command, such as Window.Hide");
    target._name = text.substr(dot + 1);
    const Node& node = reading.findNode(value, dot == 0 ? "." : std::string_view(text).substr(0, dot));
    // When several components have the command, the first in the node's order gets it.
    for (const auto& component : node.Components())
        if (!target._target && component->GetType().FindCommand(dynamic_cast<void*>(component.get()), target._name).row)
            target._target = component.get();
    if (!target._target)
        value.Fail(fmt::format("no component of '{}' has the command '{}'", node.Name(), target._name),
                   FaultKind::UnknownName);
}

void Serial<Command>::Copy(Command& target, const Command& source, const CloneMap& clones) {
    CopyValue(target._target, source._target, clones);
    target._name = source._name;
}

Node& Detail::FindLinkedNode(const Value& link, const Reading& reading) {
    if (!reading.findNode)
        link.Fail("only a scene or template can link to a node");
    return reading.findNode(link, link.AsText());
}

void Detail::FailLink(const Value& link, const std::type_info& wanted) {
    link.Fail(fmt::format("'{}' has no {}", link.AsText(), TypeName(wanted)), FaultKind::UnknownName);
}

}

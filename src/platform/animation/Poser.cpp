/*
 * Blends clips and writes the result to a tree of nodes. Construction binds each target of a
 * ClipSet to a node or a field. After that, Mix adds the clips of a layer, EndLayer folds the
 * layer into the total, and Apply writes the totals and clears them for the next round. Each
 * binding remembers its value at rest, so that a property returns to it once no clip drives it.
 * Travel is separate and moves the root by the distance between two times.
 */
#include "platform/animation/Poser.h"

#include <algorithm>
#include <fmt/core.h>

namespace Platform {

namespace {

void CollectByTail(const Node& parent, std::string_view tail, std::vector<Node*>& found) {
    for (const auto& child : parent.ChildNodes()) {
        if (tail.ends_with(child->Name()) && child->PathEndsWith(tail))
            found.push_back(child.get());
        CollectByTail(*child, tail, found);
    }
}

Node& FindNode(Node& root, const ClipSet::Target& target) {
    if (target.node.empty())
        return root;
    // An exact match wins at once. Otherwise the name must fit the end of just one path, since a
    // guess between two nodes could animate the wrong one.
    if (const auto exact = root.Find(target.node))
        return *exact;
    std::vector<Node*> found;
    CollectByTail(root, target.node, found);
    if (found.empty())
        target.place.Fail(fmt::format("there is no node '{}' under {}", target.node, root.Path()),
                          FaultKind::UnknownName);
    if (found.size() > 1)
        target.place.Fail(fmt::format("'{}' could be {} or {}", target.node, found[0]->Path(), found[1]->Path()));
    return *found[0];
}

// A component's switch is not in its table, but clips drive it all the same.
const Field& EnabledField() {
    // Static because bindings keep its address.
    static const Field field = [] {
        TypeInfo type(typeid(Component));
        return Fields<Component>(type).Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    }();
    return field;
}

// The number of floats in the type, which Get and Set copy as raw memory. 0 marks a type that
// changes in steps.
int AxesOf(const std::type_info& type) {
    if (type == typeid(Vec4) || type == typeid(Color))
        return 4;
    return type == typeid(Vec3) ? 3 : type == typeid(Vec2) ? 2 : type == typeid(float) ? 1 : 0;
}

// Runs `use` on the field's value without calling a setter afterwards.
void Peek(const TypeInfo::Bound<Field>& field, const std::function<void(void*)>& use) {
    if (void* address = field.row->Address(field.object))
        use(address);
    else
        field.row->access(field.object, use, false);
}

// Unlike content, this format reads back all that it writes.
const Reading AsWritten{DataFormat::Plain, {}};

Vec4 Evaluate(const Clip::Track& track, float seconds) {
    Vec4 value;
    for (int axis = 0; axis < 4; ++axis)
        value[axis] = track.curves[axis].Evaluate(seconds);
    return value;
}

Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The constructor takes w first, while a packed rotation has it last.
Quat Unpack(Vec4 rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

}

Poser::Poser(const ClipSet& clips, Node& root) {
    // Bindings follow the order of the targets, so a track's target indexes both. Targets that the
    // set gains later have no binding here.
    for (const ClipSet::Target& target : clips.Targets()) {
        Binding& binding = _bindings.emplace_back();
        binding.kind = target.kind;
        binding.node = FindNode(root, target);
        binding.owner = binding.node;
        // Root motion takes over the position and rotation of the animated node, but not its
        // scale.
        binding.isRoot = target.node.empty() && (target.kind == Kind::Position || target.kind == Kind::Rotation);
        if (target.kind == Kind::Field)
            BindField(binding, target);
    }
    for (const Clip& clip : clips.Clips())
        for (const Clip::Track& track : clip.tracks)
            if (_bindings[track.target].kind == Kind::Field)
                CheckKeys(_bindings[track.target], track);
}

void Poser::BindField(Binding& binding, const ClipSet::Target& target) {
    if (target.component.empty())
        binding.field = TypeOf<Node>().FindField(binding.node.Get(), target.field);
    // "RigSlot#2" is the second of its class.
    const auto nameAndNumber = Detail::SplitText(target.component, '#');
    const std::string& name = nameAndNumber[0];
    // Counts down at each component of that class: for "#2" the first match leaves 1, and the
    // second reaches 0 and is chosen.
    float number = nameAndNumber.size() > 1 ? Detail::NumberInKey(nameAndNumber[1], target.place) : 1;
    for (const auto& component : binding.node->Components()) {
        const TypeInfo& type = component->GetType();
        // The added dots make a name match whole parts of a type's name: "Slot" fits "Rig.Slot"
        // but not "RigSlot". Without a name, components are tried until one has the field.
        if (binding.field.row || !(name.empty() || (("." + type.name).ends_with("." + name) && --number == 0)))
            continue;
        binding.owner = *component;
        if (target.field == "enabled")
            binding.field = {&EnabledField(), component.get()};
        else
            binding.field = type.FindField(dynamic_cast<void*>(component.get()), target.field);
    }
    if (!binding.field.row)
        target.place.Fail(fmt::format("{} has no field '{}'{}", binding.node->Path(), target.field,
                                      target.component.empty() ? "" : " in a " + target.component),
                          FaultKind::UnknownName);
    binding.axes = AxesOf(binding.field.row->codec->type);
    try {
        // Besides keeping the value at rest, this shows whether the type can be written at all.
        binding.restStep = binding.field.row->Write(binding.field.object, AsWritten.format);
    } catch (const std::logic_error&) {
        target.place.Fail(fmt::format("'{}' is of a type that can't be animated", target.field));
    }
}

void Poser::CheckKeys(const Binding& binding, const Clip::Track& track) {
    const Codec& codec = *binding.field.row->codec;
    const bool hasNumbers = std::ranges::any_of(track.curves, [](const Curve& curve) { return !curve.Keys().empty(); });
    for (const auto& [time, value] : track.steps) {
        // Lists and colours were already checked when their curves were made, and rest has no
        // value to check.
        if (!value || (binding.axes > 0 && hasNumbers && (value->IsList() || value->ScalarText().starts_with('#'))))
            continue;
        if (binding.axes > 0)
            value->AsFloat();
        else
            Peek(binding.field, [&](void* target) {
                // Reads the key into the real field to see whether it fits, then puts the old
                // value back.
                codec.read(target, *value, {});
                codec.read(target, binding.restStep, AsWritten);
            });
    }
}

void Poser::Mix(const Clip& clip, float normalizedTime, float weight, bool leads) {
    const float seconds = clip.SecondsAt(normalizedTime);
    for (const Clip::Track& track : clip.tracks) {
        Binding& binding = _bindings[track.target];
        if (binding.axes == 0) {
            const auto after = std::ranges::upper_bound(track.steps, seconds, {}, &Clip::Track::Step::time);
            // Points into the clip's own steps, so the ClipSet has to outlive its use in
            // ApplyStep. A rest step leaves the choice as it was.
            if (leads && after != track.steps.begin() && after[-1].value)
                binding.wantedStep = &*after[-1].value;
            continue;
        }
        const float presence = track.presence.Evaluate(seconds);
        for (int axis = 0; axis < binding.axes; ++axis) {
            if (track.curves[axis].Keys().empty())
                continue;
            // Weighted sums: positions of 2 and 4 at half weight each give 3. An axis without a
            // curve gets no presence, so it stays as it is.
            binding.layer.value[axis] += weight * track.curves[axis].Evaluate(seconds);
            binding.layer.presence[axis] += weight * presence;
        }
        // A target may be listed twice, for example for x and y tracks. EndLayer empties the layer
        // the first time, so the second changes nothing.
        _inLayer.push_back(track.target);
    }
}

void Poser::EndLayer(bool overrides) {
    for (const size_t index : _inLayer) {
        Binding& binding = _bindings[index];
        Mixture layer = std::exchange(binding.layer, {});
        // Weights can add up to more than 1, which would turn the factor below negative.
        layer.presence = glm::min(layer.presence, 1.0f);
        Mixture& total = binding.total;
        // What lies beneath fades by the layer's presence: a total of 10 under a layer of 20 at
        // weight 0.25 becomes 10 * 0.75 + 5 = 12.5. Fields do this even in a layer that doesn't
        // override.
        if (overrides || binding.kind == Kind::Field)
            total.value *= 1.0f - layer.presence;
        else if (binding.kind == Kind::Scale)
            total.value *= 1.0f + layer.value;
        total.value += layer.value;
        // Presence fills up what is left: 0.5 over 0.5 gives 0.75.
        total.presence += layer.presence * (1.0f - total.presence);
    }
    _inLayer.clear();
}

void Poser::Travel(const Clip& clip, float from, float to, float weight) {
    for (const Clip::Track& track : clip.tracks) {
        const Binding& binding = _bindings[track.target];
        if (!binding.isRoot)
            continue;
        // Each wrap of a loop adds the way of a whole clip. If x goes evenly from 0 to 4, moving
        // from 0.9 to 1.1 lengths gives 0.4 - 3.6 + 4 = 0.8.
        const float laps = clip.loop ? std::floor(to) - std::floor(from) : 0;
        const Vec3 way = weight * (Evaluate(track, clip.SecondsAt(to)) - Evaluate(track, clip.SecondsAt(from)) +
                                   laps * (Evaluate(track, clip.length) - Evaluate(track, 0)));
        if (binding.kind == Kind::Position)
            binding.node->SetLocalPosition(binding.node->LocalPosition() + way);
        else
            binding.node->Rotate(way);
    }
}

void Poser::Apply(bool rootMotion) {
    for (Binding& binding : _bindings) {
        // The total is cleared even if the owner has ended or root motion skips it, so nothing
        // leaks into the next round.
        const Mixture mixture = std::exchange(binding.total, {});
        if (binding.owner.HasEnded())
            continue;
        // Under root motion the root counts as not posed, so the place it has travelled to becomes
        // its rest when it is next posed.
        if (binding.axes == 0)
            ApplyStep(binding);
        else if (binding.isRoot && rootMotion)
            binding.posed = false;
        else
            ApplyNumbers(binding, mixture);
    }
}

void Poser::ApplyNumbers(Binding& binding, const Mixture& mixture) {
    // A property that is driven neither now nor last time is not touched. One that was just
    // released passes through once more to get its rest back.
    const bool posed = mixture.presence != Vec4(0);
    if (!posed && !binding.posed)
        return;

    const Vec4 current = Get(binding);
    // An axis that differs from what was last written was changed by other code, and its new value
    // becomes the rest. The parts of a rotation depend on each other, so they are taken together.
    const bool whole = !binding.posed || (binding.kind == Kind::Rotation && current != binding.written);
    for (int axis = 0; axis < 4; ++axis)
        if (whole || current[axis] != binding.written[axis])
            binding.rest[axis] = current[axis];

    // For a field, the rest gives way by presence: a rest of 10 with presence 0.25 and a mixed 5
    // ends at 10 + 5 - 2.5 = 12.5.
    Vec4 value = binding.rest + mixture.value;
    if (binding.kind == Kind::Rotation)
        value = Pack(Unpack(binding.rest) * FromEuler(mixture.value));
    else if (binding.kind == Kind::Scale)
        value = binding.rest * (1.0f + mixture.value);
    else if (binding.kind == Kind::Field)
        value -= binding.rest * mixture.presence;

    if (value != current)
        Set(binding, posed ? value : binding.rest);
    // Read back rather than copied from value, so that a setter which adjusts it isn't mistaken
    // for a change by other code.
    binding.written = Get(binding);
    binding.posed = posed;
}

void Poser::ApplyStep(Binding& binding) {
    const Value* wanted = std::exchange(binding.wantedStep, nullptr);
    // Steps are compared by address, so the field is written when the step changes and not at each
    // round.
    const Value* shown = std::exchange(binding.shownStep, wanted);
    if (wanted == shown)
        return;
    const auto [field, object] = binding.field;
    // The field is leaving its rest, so whatever it holds at this moment is what to return to.
    if (!shown)
        binding.restStep = field->Write(object, AsWritten.format);
    if (wanted)
        field->Read(object, *wanted, {});
    else
        field->Read(object, binding.restStep, AsWritten);
}

Vec4 Poser::Get(const Binding& binding) {
    const Node& node = *binding.node;
    Vec4 value(0);
    switch (binding.kind) {
    case Kind::Position:
        return {node.AnchoredPosition(), node.LocalPosition().z, 0};
    case Kind::Rotation:
        return Pack(node.LocalRotation());
    case Kind::Scale:
        return {node.LocalScale(), 0};
    case Kind::Field:
        Peek(binding.field, [&](void* floats) { std::memcpy(&value.x, floats, binding.axes * sizeof(float)); });
    }
    return value;
}

void Poser::Set(const Binding& binding, Vec4 value) {
    Node& node = *binding.node;
    switch (binding.kind) {
    case Kind::Position:
        // This call is needed for z. The anchored position follows it because x and y are in the
        // terms that Get reads, and this call would overwrite them.
        node.SetLocalPosition(value);
        return node.SetAnchoredPosition(value);
    case Kind::Rotation:
        return node.SetLocalRotation(Unpack(value));
    case Kind::Scale:
        return node.SetLocalScale(value);
    case Kind::Field:
        binding.field.row->Edit(binding.field.object,
                                [&](void* floats) { std::memcpy(floats, &value.x, binding.axes * sizeof(float)); });
    }
}

}

#pragma once

#include "platform/animation/Clip.h"
#include "platform/scene/Component.h"

namespace Platform {

// Mixes clips and puts the result on a tree of nodes. Internal to Animator and ClipPlayer.
//
// A property's rest value is whatever content or code last gave it, so code may go on setting animated properties.
// A frame is: Mix any clips, EndLayer, perhaps more layers, Apply.
class Poser {
public:
    // Fails, at the track's line, when the tree lacks a node or field or a key doesn't suit its field.
    // The clips must outlive the poser.
    Poser(const ClipSet& clips, Node& root);

    // Pictures and switches can't be mixed: they come from the one clip that `leads`.
    void Mix(const Clip& clip, float normalizedTime, float weight, bool leads);
    // Poses add to those of the layers beneath, unless the layer overrides; other fields always replace.
    void EndLayer(bool overrides);
    // Moves the root for good by what the clip makes it travel between two times.
    void Travel(const Clip& clip, float from, float to, float weight);
    // With `rootMotion`, only Travel moves and turns the root.
    void Apply(bool rootMotion);

private:
    using Kind = ClipSet::Target::Kind;

    struct Mixture {
        Vec4 value{0};
        Vec4 presence{0};
    };

    struct Binding {
        Kind kind = Kind::Field;
        Ref<Node> node;
        bool isRoot = false;
        // For a field: the node or component that has it.
        Owner owner;
        TypeInfo::Bound<Field> field;
        // How many floats make the value; none when it changes in steps.
        int axes = 3;

        Mixture layer, total;
        bool posed = false;
        Vec4 rest{0}, written{0};

        const Value* wantedStep = nullptr;
        const Value* shownStep = nullptr;
        Value restStep;
    };

    static void BindField(Binding& binding, const ClipSet::Target& target);
    static void CheckKeys(const Binding& binding, const Clip::Track& track);
    static Vec4 Get(const Binding& binding);
    static void Set(const Binding& binding, Vec4 value);
    static void ApplyNumbers(Binding& binding, const Mixture& mixture);
    static void ApplyStep(Binding& binding);

    std::vector<Binding> _bindings;
    std::vector<size_t> _inLayer;
};

}

#pragma once

#include "platform/animation/Clip.h"

namespace Platform {

// What an AnimatorGraph holds, with every name resolved to an index. Internal to the engine.
struct GraphData {
    struct Parameter {
        enum class Type { Trigger, Bool, Int, Float };

        std::string name;
        int hash;
        Type type;
        float initial;
    };

    struct Condition {
        enum class Test { Equal, Less, Greater };

        size_t parameter;
        Test test;
        float operand;
        bool negated;
    };

    struct Transition {
        size_t to = 0;
        std::vector<Condition> conditions;
        // In lengths of the state that is left.
        std::optional<float> exitTime;
        // Seconds.
        float fade = 0;
    };

    struct Motion {
        size_t clip;
        Vec2 position{0};
    };

    struct Behaviour {
        const TypeInfo* type;
        Value fields;
    };

    struct State {
        // Dotted, without the layer's name.
        std::string path;
        std::string tag;
        int shortNameHash = 0;
        int fullPathHash = 0;
        int tagHash = 0;
        // One, unless there are blend parameters to choose among them.
        std::vector<Motion> motions;
        std::vector<size_t> blendParameters;
        float speed = 1;
        std::optional<size_t> speedParameter;
        std::vector<size_t> clears;
        std::vector<Transition> transitions;
        // Indices into GraphData::behaviours.
        std::vector<size_t> behaviours;
    };

    // It starts in its first state.
    struct Layer {
        std::string name;
        bool overrides = false;
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    explicit GraphData(const Value& file);

    ClipSet clips;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Behaviour> behaviours;
};

}

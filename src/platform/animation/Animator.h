#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace Platform {

class Animator;

// What a layer of an animator is playing. The hashes are those of Animator::StringToHash.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    // Of "Layer.State" or "Layer.Machine.State".
    int fullPathHash = 0;
    int tagHash = 0;
    // Lengths played so far. It grows past 1 whether the state loops or not.
    float normalizedTime = 0;
    // Seconds, at normal speed.
    float length = 0;
    float speed = 0;
    // The value of the state's speed parameter, or 1.
    float speedMultiplier = 0;
    bool loop = false;

    // By its own name or its full path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

// Code that a graph attaches to a state; every animator makes its own. Register the class, and if it has a Describe,
// start that with Base<StateBehaviour>(). During a cross-fade both states are updated.
class StateBehaviour : public Object {
public:
    static void Describe(Fields<StateBehaviour>&) {}

    virtual void Awake() {}
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

// Plays a graph of content/animators/ on its node and those below: see docs/animation.md.
//
// It moves on between Update and LateUpdate. Disabling it freezes it. When its node goes inactive, its states, bools
// and triggers start afresh, while numbers are kept.
class Animator : public Component {
public:
    struct ClipInfo {
        std::string name;
        float length;
    };

    static void Describe(Fields<Animator>& fields);
    // 0 for the empty text.
    static int StringToHash(std::string_view text);

    const AnimatorGraph& Graph() const { return _graph; }
    // Returns the nodes to rest and starts the new graph from its beginning.
    void SetGraph(AnimatorGraph graph);
    std::vector<ClipInfo> Clips() const;

    // An unknown name logs a warning. Setting a bool on a trigger fires it, or takes it back.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    // It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name);

    int LayerCount() const;
    // During a cross-fade, the state that is being left. All zero for a layer that doesn't exist.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0);
    // All zero except during a cross-fade.
    AnimatorStateInfo GetNextStateInfo(int layer = 0);
    bool IsInTransition(int layer = 0);
    // The current state's full path, for logs and tests.
    std::string CurrentStatePath(int layer = 0);

    // Jumps to a state, given by its name or full path, in that layer or else in the first that has it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    // Moves on and poses the nodes at once, as each frame does.
    void Advance(float seconds);

    // The first of its state behaviours of that class.
    template <class T> Ref<T> GetBehaviour() {
        for (const auto& behaviour : Behaviours())
            if (T* match = dynamic_cast<T*>(behaviour.get()))
                return match;
        return {};
    }

    float speed = 1;
    // While set, clips that move or turn the animator's own node take it along for good, lap after lap.
    bool applyRootMotion = false;
    // While set, it only freezes when its node goes inactive, and goes on from there.
    bool keepState = false;

private:
    class Run;

    void OnEnable() override;
    void OnDisable() override;
    // Shared, because whatever it calls may swap the graph.
    std::shared_ptr<Run> Running();
    const std::vector<std::shared_ptr<StateBehaviour>>& Behaviours();
    float* FindValue(std::string_view name);

    AnimatorGraph _graph;
    std::shared_ptr<Run> _run;
    Subscription _frames;
};

}

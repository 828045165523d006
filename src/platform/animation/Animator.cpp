/*
 * Plays a graph of animation states on a node. The animator builds a Run for its graph when one is
 * first needed; the Run holds the parameter values, the state behaviours and each layer's
 * progress. In each frame a layer moves its states on, tells their behaviours and may start a
 * transition, and then Pose mixes the clips by weight and applies the result. Behaviours can call
 * back into the animator in the middle of a step, so the code copies or holds what it still needs
 * before telling them.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/GraphData.h"
#include "platform/animation/Poser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Platform {

namespace {

using ParameterType = GraphData::Parameter::Type;

// A state being played.
struct Playback {
    const GraphData::State* state = nullptr;
    // Counted in lengths of the state, not in seconds, and not wrapped: 2.25 is a quarter of the
    // way through the third lap.
    float time = 0;
    float previousTime = 0;
    // Set once the behaviours have been told of the entry, so that a state which never began isn't
    // reported as left.
    bool entered = false;
};

struct LayerPlayback {
    Playback current;
    // Has a state only during a cross-fade.
    Playback next;
    // The length of the cross-fade and the part that has passed, both in seconds.
    float fade = 0;
    float faded = 0;

    // Eases in and out: 0.1 s into a fade of 0.4 s the weight is about 0.16, not 0.25. A fade of 0
    // doesn't get this far, as AdvanceLayer ends it in the step that begins it.
    float NextWeight() const { return next.state ? glm::smoothstep(0.0f, fade, faded) : 0; }
};

// A clip's share falls to nothing on the way to any other clip of the blend.
float BlendShare(const GraphData::Motion& motion, const std::vector<GraphData::Motion>& all, Vec2 point) {
    // With clips at 0 and 1 and the point at 0.25, the first gets 1 - 0.25 = 0.75 and the second
    // 0.25. The squared distance is the divisor, so no two clips of a blend may share a position.
    float share = 1;
    for (const GraphData::Motion& other : all)
        if (const Vec2 way = other.position - motion.position; &other != &motion)
            share = std::min(share, 1 - glm::dot(point - motion.position, way) / glm::dot(way, way));
    // A point that lies beyond another clip would give a negative share.
    return std::max(share, 0.0f);
}

}

// One graph's progress on one animator.
class Animator::Run {
public:
    Run(Animator& animator, AnimatorGraph graph) : _animator(animator), _graph(std::move(graph)) {
        for (const auto& parameter : _graph->parameters)
            values.push_back(parameter.initial);
        for (const auto& [type, fields] : _graph->behaviours) {
            const auto object = type->Create(fields);
            type->Read(object.get(), fields, {});
            void* behaviour = type->Upcast(object.get(), TypeOf<StateBehaviour>());
            // The stored pointer shares ownership of the whole object but points at its
            // StateBehaviour part. Awake comes after Read, so the behaviour already has its
            // fields.
            behaviours.emplace_back(object, static_cast<StateBehaviour*>(behaviour))->Awake();
        }
        layers.resize(_graph->layers.size());
        Rewind();
    }

    // Puts each layer back in its first state without telling the behaviours that the old one was
    // left. The new state counts as not entered, so the next step announces it.
    void Rewind() {
        for (size_t i = 0; i < layers.size(); ++i)
            layers[i] = {{&_graph->layers[i].states[0]}, {}};
        // Relies on the order of the enum: parameters of a type listed after Bool keep their
        // present values.
        for (size_t i = 0; i < values.size(); ++i)
            if (_graph->parameters[i].type <= ParameterType::Bool)
                values[i] = _graph->parameters[i].initial;
    }

    void Advance(float seconds) {
        for (size_t i = 0; i < layers.size(); ++i)
            AdvanceLayer(i, seconds);
    }

    void Pose() {
        // Mix uses the poser without checking for it, so it has to be made here first.
        Poser& poser = GetPoser();
        for (size_t i = 0; i < layers.size(); ++i) {
            const float weight = layers[i].NextWeight();
            // The two tests on the weight are opposites, so just one of the two states leads; at
            // exactly one half it is the next one.
            Mix(layers[i].current, 1 - weight, weight < 0.5f);
            if (layers[i].next.state)
                Mix(layers[i].next, weight, weight >= 0.5f);
            poser.EndLayer(_graph->layers[i].overrides);
        }
        poser.Apply(_animator.applyRootMotion);
    }

    void ReturnToRest() {
        // Without a poser this run has never posed the nodes, and there is nothing to undo.
        if (_poser)
            _poser->Apply(_animator.applyRootMotion);
    }

    // The layer is replaced before the old states are told, so a behaviour that jumps again from
    // OnStateExit isn't overwritten. Entry to the new state is announced in the next step. Both
    // times start equal, so the jump itself doesn't count as passing an exit time.
    void Jump(size_t layer, const GraphData::State& state, float time) {
        const LayerPlayback left = std::exchange(layers[layer], {{&state, time, time}, {}});
        Exit(left.current, layer);
        Exit(left.next, layer);
    }

    AnimatorStateInfo Describe(const Playback& playback) const {
        const GraphData::State* state = playback.state;
        if (!state)
            return {};
        AnimatorStateInfo info{state->shortNameHash, state->fullPathHash, state->tagHash, playback.time};
        info.speed = state->speed;
        info.speedMultiplier = state->speedParameter ? values[*state->speedParameter] : 1;
        // A blend's length is the weighted mean of its clips: lengths 1 and 2 with shares 0.75 and
        // 0.25 give 1.25. One looping clip is enough to make the state loop.
        ForEachClip(*state, [&](const Clip& clip, float share, bool) {
            info.length += clip.length * share;
            info.loop |= clip.loop;
        });
        return info;
    }

    // Null when there is no such layer.
    const LayerPlayback* Layer(int index) const {
        return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
    }

    std::vector<float> values;
    std::vector<LayerPlayback> layers;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

private:
    Poser& GetPoser() { return _poser ? *_poser : _poser.emplace(_graph->clips, _animator.GetNode()); }

    // Calls `use` with each clip that has a share in the state, the share, and whether it is the largest.
    template <class Use> void ForEachClip(const GraphData::State& state, Use use) const {
        const auto& clips = _graph->clips.Clips();
        if (state.blendParameters.empty())
            return use(clips[state.motions[0].clip], 1, true);

        const auto& axes = state.blendParameters;
        // A blend with one axis is worked out in the plane too, with y held at 0.
        const Vec2 point(values[axes[0]], axes.size() > 1 ? values[axes[1]] : 0);
        std::vector<float> shares;
        float sum = 0;
        for (const GraphData::Motion& motion : state.motions)
            sum += shares.emplace_back(BlendShare(motion, state.motions, point));
        // The first of several equal shares wins, so only one clip is ever called the largest.
        const size_t largest = std::ranges::max_element(shares) - shares.begin();
        // With more than two clips the raw shares need not add up to 1, hence the division by
        // their sum.
        for (size_t i = 0; i < shares.size(); ++i)
            if (shares[i] > 0)
                use(clips[state.motions[i].clip], shares[i] / sum, i == largest);
    }

    void Mix(const Playback& playback, float weight, bool leads) {
        ForEachClip(*playback.state, [&](const Clip& clip, float share, bool largest) {
            _poser->Mix(clip, playback.time, weight * share, leads && largest);
        });
    }

    void AdvanceLayer(size_t index, float seconds) {
        LayerPlayback& layer = layers[index];
        // The first state, or one reached by a jump or a rewind, hasn't been announced yet.
        Enter(layer.current, index);
        // The absolute value lets a fade finish even when the animator runs backwards.
        layer.faded += std::abs(seconds);
        Play(layer.current, index, seconds, 1 - layer.NextWeight());
        // Transitions are looked for only outside a cross-fade, so one fade can't interrupt
        // another; only a jump or a rewind cuts it short.
        if (layer.next.state)
            Play(layer.next, index, seconds, layer.NextWeight());
        else if (const auto* way = FindTransition(index))
            Begin(*way, index);

        // The next state takes over as current before the old one is told that it was left.
        if (layer.next.state && layer.faded >= layer.fade)
            Exit(std::exchange(layer.current, std::exchange(layer.next, {})), index);
        // Announces a state that has just begun, whether it is fading in or, with no fade, is
        // already current.
        Enter(layer.next.state ? layer.next : layer.current, index);
    }

    void Play(Playback& playback, size_t layer, float seconds, float weight) {
        const AnimatorStateInfo info = Describe(playback);
        playback.previousTime = playback.time;
        // Turns seconds into laps: half a second of a 2-second state at normal speed adds 0.25.
        playback.time += seconds * info.speed * info.speedMultiplier / info.length;
        if (_animator.applyRootMotion)
            ForEachClip(*playback.state, [&](const Clip& clip, float share, bool) {
                // Root motion covers the stretch between the two times, so it needs the time from
                // before this step.
                GetPoser().Travel(clip, playback.previousTime, playback.time, weight * share);
            });
        Tell(playback, layer, &StateBehaviour::OnStateUpdate);
    }

    const GraphData::Transition* FindTransition(size_t layer) const {
        const Playback& current = layers[layer].current;
        const GraphData::Layer& machine = _graph->layers[layer];
        // Transitions from any state come first, and in each list the first open one wins. One
        // that leads to the present state is passed over, or it would restart that state for as
        // long as its conditions held.
        for (const auto& way : machine.fromAnyState)
            if (&machine.states[way.to] != current.state && IsOpen(way, current))
                return &way;
        for (const auto& way : current.state->transitions)
            if (IsOpen(way, current))
                return &way;
        return nullptr;
    }

    bool IsOpen(const GraphData::Transition& way, const Playback& from) const {
        using Test = GraphData::Condition::Test;
        for (const auto& [parameter, test, operand, negated] : way.conditions) {
            const float value = values[parameter];
            // Every condition must hold. The test's result is compared with the flag, so a negated
            // condition fails exactly when its test is true.
            if (negated == (test == Test::Equal  ? value == operand
                            : test == Test::Less ? value < operand
                                                 : value > operand))
                return false;
        }
        if (!way.exitTime)
            return true;
        // For a looping state with conditions and an exit time of 0.75, the step from 1.7 to 1.8
        // passes 1.75 and opens the way; the step from 1.8 to 1.9 doesn't, and the next chance
        // comes at 2.75.
        if (from.time < *way.exitTime)
            return false;
        // A looping state offers its exit once a lap, as it passes.
        return !Describe(from).loop || way.conditions.empty() ||
               std::floor(from.time - *way.exitTime) > std::floor(from.previousTime - *way.exitTime);
    }

    void Begin(const GraphData::Transition& way, size_t index) {
        // A trigger is used up only by a transition that is taken and that tests it; other
        // triggers stay set.
        for (const auto& condition : way.conditions)
            if (_graph->parameters[condition.parameter].type == ParameterType::Trigger)
                values[condition.parameter] = 0;
        layers[index].next = {&_graph->layers[index].states[way.to]};
        layers[index].fade = way.fade;
        layers[index].faded = 0;
    }

    void Enter(Playback& playback, size_t layer) {
        if (std::exchange(playback.entered, true))
            return;
        // Cleared before the behaviours hear of the entry, so a value that they set in
        // OnStateEnter survives.
        for (const size_t parameter : playback.state->clears)
            values[parameter] = 0;
        Tell(playback, layer, &StateBehaviour::OnStateEnter);
    }

    void Exit(const Playback& playback, size_t layer) {
        // This also keeps out an empty playback, whose null state Tell would follow.
        if (playback.entered)
            Tell(playback, layer, &StateBehaviour::OnStateExit);
    }

    // By value: a behaviour may make the layer jump.
    void Tell(Playback playback, size_t layer, decltype(&StateBehaviour::OnStateEnter) notice) {
        for (const size_t index : playback.state->behaviours)
            Log::Guard([&] { (*behaviours[index].*notice)(_animator, Describe(playback), static_cast<int>(layer)); });
    }

    Animator& _animator;
    AnimatorGraph _graph;
    std::optional<Poser> _poser;
};

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("graph", &Animator::_graph);
    fields.Add("speed", &Animator::speed);
    fields.Add("applyRootMotion", &Animator::applyRootMotion);
    fields.Add("keepState", &Animator::keepState);
}

int Animator::StringToHash(std::string_view text) {
    // This is 32-bit FNV-1a, whose products wrap by design. Reading the letters as unsigned keeps
    // bytes above 127 from being sign-extended.
    uint32_t hash = 2166136261u;
    for (const unsigned char letter : text)
        hash = (hash ^ letter) * 16777619u;
    return text.empty() ? 0 : static_cast<int>(hash);
}

void Animator::SetGraph(AnimatorGraph graph) {
    _graph = std::move(graph);
    // The old run lets go of the nodes before the new one poses them. Parameter values go with it,
    // so the new graph starts from its initial ones, even if it is the same graph again.
    if (const auto old = std::exchange(_run, nullptr))
        old->ReturnToRest();
    if (const auto run = Running(); run && IsActiveAndEnabled())
        run->Pose();
}

std::vector<Animator::ClipInfo> Animator::Clips() const {
    std::vector<ClipInfo> clips;
    if (_graph)
        for (const Clip& clip : _graph->clips.Clips())
            clips.push_back({clip.name, clip.length});
    return clips;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* stored = FindValue(name))
        *stored = value;
}

float Animator::GetFloat(std::string_view name) {
    const float* stored = FindValue(name);
    return stored ? *stored : 0;
}

int Animator::LayerCount() const {
    return _graph ? static_cast<int>(_graph->layers.size()) : 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) {
    // A missing graph or a layer out of range gives an empty description, not an error.
    return Running() && _run->Layer(layer) ? _run->Describe(_run->Layer(layer)->current) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) {
    return IsInTransition(layer) ? _run->Describe(_run->Layer(layer)->next) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) {
    return Running() && _run->Layer(layer) && _run->Layer(layer)->next.state;
}

std::string Animator::CurrentStatePath(int layer) {
    if (!Running() || !_run->Layer(layer))
        return {};
    return _graph->layers[layer].name + "." + _run->Layer(layer)->current.state->path;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    // The hash may be of the short name or of the full path. A negative layer searches them all,
    // and the first match in layer order is the only one played.
    for (int i = 0; i < LayerCount(); ++i)
        for (const GraphData::State& state : _graph->layers[i].states)
            if ((layer < 0 || layer == i) && (state.fullPathHash == stateHash || state.shortNameHash == stateHash))
                return Running()->Jump(i, state, normalizedTime);
    Log::Warning("The animator of {} was asked to play a state that it doesn't have", GetNode().Path());
}

void Animator::Advance(float seconds) {
    // This copy keeps the run alive while it advances, even if a behaviour sets another graph
    // meanwhile.
    const auto run = Running();
    if (run)
        run->Advance(seconds * speed);
    // A behaviour may have replaced the run or destroyed the animator, and then the old run must
    // not pose the nodes.
    if (run && run == _run && IsAlive())
        run->Pose();
}

void Animator::OnEnable() {
    // First, so that a graph that doesn't fit the nodes is reported once and not every frame.
    if (const auto run = Running())
        run->Pose();
    // Asked again because making the run wakes its behaviours, and one of them may have switched
    // the animator off.
    if (IsActiveAndEnabled())
        _frames = Engine::Current().On(Phase::Animators).Add(this, [this] { Advance(Time::Delta()); });
}

void Animator::OnDisable() {
    _frames.Dispose();
    // Only an inactive node rewinds the graph; switching off just the component keeps its place,
    // ready to go on.
    if (_run && !keepState && !GetNode().IsActiveInHierarchy())
        _run->Rewind();
}

// Makes the run on first use, so parameters can be set before the animator is enabled. It returns
// null only when there is no graph.
std::shared_ptr<Animator::Run> Animator::Running() {
    if (!_run && _graph)
        _run = std::make_shared<Run>(*this, _graph);
    return _run;
}

const std::vector<std::shared_ptr<StateBehaviour>>& Animator::Behaviours() {
    static const std::vector<std::shared_ptr<StateBehaviour>> none;
    return Running() ? _run->behaviours : none;
}

// Matches by hash and points into the run's own values, so the pointer mustn't be kept past a
// change of graph.
float* Animator::FindValue(std::string_view name) {
    const int hash = StringToHash(name);
    for (size_t i = 0; _graph && i < _graph->parameters.size(); ++i)
        if (_graph->parameters[i].hash == hash)
            return &Running()->values[i];
    Log::Warning("The animator of {} has no parameter '{}'", GetNode().Path(), name);
    return nullptr;
}

}

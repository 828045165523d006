/*
 * Turns the animator's progress into calls to handlers by comparing snapshots. Each update goes
 * through the layers, finds the states active now, and sets them against those of the update
 * before: states that are gone leave, new ones enter, and then all active ones fire the handlers
 * whose time has passed. States are found by the hash of their full path. The last active ones are
 * kept as pointers into the state map, so its entries must not be erased.
 */
#include "presentation/animation/AnimatorStateHandler.h"

#include <algorithm>

namespace Qel::Vendra::AnimationUtils {

namespace {

int HashOf(std::string_view text) {
    return Platform::Animator::StringToHash(text);
}

}

// Looks only among the timed handlers, not among those for leaving.
bool AnimatorState::HasHandler(const Action& handler) const {
    return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->Handler == handler; });
}

void AnimatorState::Leave() {
    Fire(_leaveHandlers);
    // The next visit then counts from the start of the state again.
    LastUpdateTime = 0;
}

void AnimatorState::Update() {
    const float now = AnimatorStateInfo.normalizedTime;
    float from = LastUpdateTime;
    float to = now;
    // Normalized time keeps growing over the loops, so whole loops are taken off first. From 2.3
    // to 2.6 becomes 0.3 to 0.6. From 2.9 to 3.2 becomes 0.9 to 1.2, which still crosses the end
    // and is fired as 0.9 to 1 and then 0 to 0.2.
    if (AnimatorStateInfo.loop && to > 1 && from > 1) {
        // This comes first, while the start still has its whole loops to take off.
        to -= std::trunc(from);
        from -= std::trunc(from);
    }
    if (AnimatorStateInfo.loop && to > 1) {
        Fire(_entries, from, 1);
        Fire(_entries, 0, to - std::trunc(to));
    } else {
        Fire(_entries, from, to);
    }
    LastUpdateTime = now;
}

void AnimatorState::Add(Entries& entries, Action handler, float normalizedTime) {
    std::erase_if(entries, [](const auto& entry) { return !entry->Handler; });
    entries.push_back(std::make_shared<Entry>(std::move(handler), normalizedTime));
}

void AnimatorState::Remove(Entries& entries, const Action& handler) {
    // Emptied as well as erased, because a Fire under way walks its own copy of the list but
    // shares the entries, and so learns of the removal.
    for (const auto& entry : entries)
        if (entry->Handler == handler)
            entry->Handler = {};
    std::erase_if(entries, [](const auto& entry) { return !entry->Handler; });
}

// Takes the list by value, so handlers may add or remove others while it runs; an added one waits
// for the next call. The start of the range counts and the end doesn't, so a handler at 0.5 fires
// once for 0.4 to 0.5 followed by 0.5 to 0.6. A negative time fires on every call.
void AnimatorState::Fire(Entries snapshot, float from, float to) {
    for (const auto& entry : snapshot)
        if (const float time = entry->NormalizedTime; time < 0 || (from <= time && time < to))
            entry->Handler();
}

// Answers from the handler's own record, where a flag not yet set is false. A value set directly
// on the animator isn't seen here.
AnimatorStateHandler::Flag::operator bool() const {
    const auto found = _handler._flags.find(_name);
    return found != _handler._flags.end() && found->second;
}

AnimatorStateHandler::Flag& AnimatorStateHandler::Flag::operator=(bool value) {
    _handler._flags[_name] = value;
    _handler.Animator()->SetBool(_name, value);
    return *this;
}

// Only a handler made with curves takes control of the animator's speed. The check for duplicates
// comes before Register, which would hand back the existing state and let the second curve replace
// the first.
AnimatorStateHandler::AnimatorStateHandler(IAnimatorHolder& holder, const std::vector<SpeedCurveParameters>& curves)
    : _holder(holder), _controlsSpeed(true) {
    for (const auto& [name, curve] : curves) {
        if (_states.contains(HashOf(name)))
            throw std::invalid_argument("There are two speed curves for " + name);
        Register(name).SpeedCurve = curve;
    }
}

void AnimatorStateHandler::AddTaggedEnterHandler(std::string_view tag, Action handler) {
    _taggedEnterHandlers[HashOf(tag)].Add(handler);
}

void AnimatorStateHandler::AddTaggedLeaveHandler(std::string_view tag, Action handler) {
    _taggedLeaveHandlers[HashOf(tag)].Add(handler);
}

void AnimatorStateHandler::AddEnterHandler(std::string_view fullPath, Action handler) {
    Register(fullPath).AddEnterHandler(std::move(handler));
}

void AnimatorStateHandler::AddLeaveHandler(std::string_view fullPath, Action handler) {
    Register(fullPath).AddLeaveHandler(std::move(handler));
}

void AnimatorStateHandler::AddHandler(std::string_view fullPath, Action handler, float normalizedTime) {
    Register(fullPath).AddHandler(normalizedTime, std::move(handler));
}

void AnimatorStateHandler::AddHandlerEveryTick(std::string_view fullPath, Action handler) {
    Register(fullPath).AddHandlerEveryTick(std::move(handler));
}

bool AnimatorStateHandler::HasHandler(std::string_view fullPath, const Action& handler) const {
    const auto found = _states.find(HashOf(fullPath));
    return found != _states.end() && found->second.HasHandler(handler);
}

void AnimatorStateHandler::RemoveHandler(std::string_view fullPath, const Action& handler) {
    Known(fullPath).RemoveHandler(handler);
}

void AnimatorStateHandler::RemoveEnterHandler(std::string_view fullPath, const Action& handler) {
    Known(fullPath).RemoveEnterHandler(handler);
}

void AnimatorStateHandler::RemoveLeaveHandler(std::string_view fullPath, const Action& handler) {
    Known(fullPath).RemoveLeaveHandler(handler);
}

void AnimatorStateHandler::Update() {
    // A handler may destroy the animator.
    const Ref<Platform::Animator> animator = Animator();
    for (int layer = 0; animator && layer < animator->LayerCount(); ++layer)
        UpdateLayer(animator, layer);
}

AnimatorState& AnimatorStateHandler::Register(std::string_view fullPath) {
    const auto [place, isNew] = _states.try_emplace(HashOf(fullPath));
    if (isNew) {
        place->second.FullPath = fullPath;
        place->second.FullPathHash = place->first;
    }
    return place->second;
}

// Adds nothing, unlike Register, so removing a handler from a state that was neither registered
// nor met yet throws.
AnimatorState& AnimatorStateHandler::Known(std::string_view fullPath) {
    const auto found = _states.find(HashOf(fullPath));
    if (found == _states.end())
        throw std::out_of_range(fmt::format("The state {} was not found", fullPath));
    return found->second;
}

AnimatorState* AnimatorStateHandler::Refresh(const Platform::AnimatorStateInfo& info) {
    const auto found = _states.find(info.fullPathHash);
    if (found == _states.end())
        return nullptr;
    found->second.AnimatorStateInfo = info;
    found->second.TagHash = info.tagHash;
    return &found->second;
}

AnimatorStateHandler::States AnimatorStateHandler::ActiveStates(Platform::Animator& animator, int layer) {
    const Platform::AnimatorStateInfo info = animator.GetCurrentStateInfo(layer);
    AnimatorState* current = Refresh(info);
    // An unknown current state gets an entry too, so that handlers for its tag still run. An
    // unknown next state is left out until it becomes the current one.
    if (!current) {
        current = &_states[info.fullPathHash];
        current->FullPath = "[UNKNOWN]";
        current->FullPathHash = info.fullPathHash;
        current->TagHash = info.tagHash;
    }
    AnimatorState* next = animator.IsInTransition(layer) ? Refresh(animator.GetNextStateInfo(layer)) : nullptr;
    return next ? States{current, next} : States{current};
}

void AnimatorStateHandler::UpdateLayer(const Ref<Platform::Animator>& animator, int layer) {
    const States active = ActiveStates(*animator, layer);
    const States last = _lastStates[layer];
    // The last active state is the one being entered if a transition leads to a known state, so
    // its speed already counts during the blend.
    if (_controlsSpeed)
        animator->speed = active.back()->Speed();

    // Leaving comes before entering, and handlers for a tag before the state's own. When Idle
    // blends into Run, Run enters as the blend begins, and Idle leaves only once it is no longer
    // current.
    for (AnimatorState* state : last) {
        if (!std::ranges::count(active, state)) {
            _taggedLeaveHandlers[state->TagHash].Raise();
            state->Leave();
        }
    }
    bool entered = false;
    for (AnimatorState* state : active) {
        if (!std::ranges::count(last, state)) {
            _taggedEnterHandlers[state->TagHash].Raise();
            state->Enter();
            entered = true;
        }
    }
    // Raised once for the layer however many states were entered, and also for the first state it
    // is ever seen in.
    if (entered)
        OnTransitionBegin.Raise(animator, layer);
    // A state just entered is updated in the same pass, so handlers for times it has already
    // passed don't wait for the next one.
    for (AnimatorState* state : active)
        state->Update();
    _lastStates[layer] = active;
}

void RootMotionStateEnterBehaviour::Describe(Fields<RootMotionStateEnterBehaviour>& fields) {
    fields.Base<StateBehaviour>();
    fields.Add("RootMotion", &RootMotionStateEnterBehaviour::RootMotion);
}

void RootMotionStateEnterBehaviour::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&,
                                                 int) {
    // Stays in force after the state is left, until something else sets it.
    animator.applyRootMotion = RootMotion;
}

void RootMotionStateExitBehaviour::Describe(Fields<RootMotionStateExitBehaviour>& fields) {
    fields.Base<StateBehaviour>();
    fields.Add("RootMotion", &RootMotionStateExitBehaviour::RootMotion);
}

void RootMotionStateExitBehaviour::OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) {
    animator.applyRootMotion = RootMotion;
}

}

#pragma once

#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Curve.h"

// Whoever owns an AnimatorStateHandler.
class IAnimatorHolder {
public:
    virtual ~IAnimatorHolder() = default;
    // May be empty.
    virtual Ref<Platform::Animator> Animator() = 0;
};

namespace Qel::Vendra::AnimationUtils {

// The animator's speed over the normalized time of one state.
struct SpeedCurveParameters {
    // The state's full path.
    std::string AnimationName;
    Platform::Curve Curve;
};

// To give it an inner error, throw it with std::throw_with_nested.
struct AnimationException : std::runtime_error {
    explicit AnimationException(const std::string& message = "") : std::runtime_error(message) {}
};

// The handlers of one state of an animator. They run in the order added, twice if added twice. One that is added while
// its list runs waits for the next time, and one that is removed meanwhile doesn't run.
class AnimatorState {
public:
    void AddEnterHandler(Action handler) { Add(_enterHandlers, std::move(handler)); }
    void AddLeaveHandler(Action handler) { Add(_leaveHandlers, std::move(handler)); }
    // A negative time means every update.
    void AddHandler(float normalizedTime, Action handler) { Add(_entries, std::move(handler), normalizedTime); }
    void AddHandlerEveryTick(Action handler) { Add(_entries, std::move(handler)); }
    // Among the timed and every-tick handlers only.
    bool HasHandler(const Action& handler) const;
    void RemoveHandler(const Action& handler) { Remove(_entries, handler); }
    void RemoveEnterHandler(const Action& handler) { Remove(_enterHandlers, handler); }
    void RemoveLeaveHandler(const Action& handler) { Remove(_leaveHandlers, handler); }

    void Enter() { Fire(_enterHandlers); }
    void Leave();
    // Runs the handlers whose time has been passed since the last update.
    void Update();

    // 0 without a curve.
    float Speed() const { return SpeedCurve.Evaluate(AnimatorStateInfo.normalizedTime); }
    bool operator==(const AnimatorState& other) const { return FullPathHash == other.FullPathHash; }

    std::string FullPath;
    int FullPathHash = 0;
    int TagHash = -1;
    float LastUpdateTime = 0;
    Platform::AnimatorStateInfo AnimatorStateInfo;
    Platform::Curve SpeedCurve;

private:
    struct Entry {
        Action Handler;
        float NormalizedTime;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static void Add(Entries& entries, Action handler, float normalizedTime = -1);
    static void Remove(Entries& entries, const Action& handler);
    // Runs those without a time, and those from `from` up to but without `to`.
    static void Fire(Entries snapshot, float from = 0, float to = 0);

    Entries _entries;
    Entries _enterHandlers;
    Entries _leaveHandlers;
};

// Turns what an animator plays into calls, and remembers the flags set through it.
//     Handler.AddLeaveHandler("Base Layer.Eating", {this, &Chick::OnFed});
//     Handler["Eat"] = true;
// On each layer, leaves run before enters and those before timed handlers. In a cross-fade the new state is entered at
// its start (if it has handlers or has played before; else at its end) and the old one is left after its end.
class AnimatorStateHandler {
public:
    // Reads as the value last set here, whatever the animator has made of it since.
    class Flag {
    public:
        operator bool() const;
        Flag& operator=(bool value);
        Flag& operator=(const Flag& other) { return *this = static_cast<bool>(other); }

    private:
        friend class AnimatorStateHandler;
        Flag(AnimatorStateHandler& handler, std::string name) : _handler(handler), _name(std::move(name)) {}
        AnimatorStateHandler& _handler;
        std::string _name;
    };

    // The holder must outlive it.
    explicit AnimatorStateHandler(IAnimatorHolder& holder) : _holder(holder) {}
    // Also steers the animator's speed, which is 0 in states without a curve. Throws when a state is listed twice.
    AnimatorStateHandler(IAnimatorHolder& holder, const std::vector<SpeedCurveParameters>& curves);
    AnimatorStateHandler(const AnimatorStateHandler&) = delete;

    Ref<Platform::Animator> Animator() const { return _holder.Animator(); }
    // A bool or trigger of the animator.
    Flag operator[](std::string name) { return {*this, std::move(name)}; }

    void AddTaggedEnterHandler(std::string_view tag, Action handler);
    void AddTaggedLeaveHandler(std::string_view tag, Action handler);
    void AddEnterHandler(std::string_view fullPath, Action handler);
    void AddLeaveHandler(std::string_view fullPath, Action handler);
    // Runs each time the state passes that point; in a looping state, never at exactly 1.
    void AddHandler(std::string_view fullPath, Action handler, float normalizedTime);
    void AddHandlerEveryTick(std::string_view fullPath, Action handler);
    bool HasHandler(std::string_view fullPath, const Action& handler) const;
    // These three throw std::out_of_range for a state that was never registered nor played.
    void RemoveHandler(std::string_view fullPath, const Action& handler);
    void RemoveEnterHandler(std::string_view fullPath, const Action& handler);
    void RemoveLeaveHandler(std::string_view fullPath, const Action& handler);

    // The owner calls it once a frame.
    void Update();

    // Raised with the layer, after a state was entered there.
    Event<Ref<Platform::Animator>, int> OnTransitionBegin;

private:
    using States = std::vector<AnimatorState*>;
    using TaggedHandlers = std::map<int, Event<>>;

    AnimatorState& Register(std::string_view fullPath);
    AnimatorState& Known(std::string_view fullPath);
    // Null for a state that is not known.
    AnimatorState* Refresh(const Platform::AnimatorStateInfo& info);
    States ActiveStates(Platform::Animator& animator, int layer);
    void UpdateLayer(const Ref<Platform::Animator>& animator, int layer);

    IAnimatorHolder& _holder;
    std::map<int, AnimatorState> _states;
    std::map<std::string, bool> _flags;
    TaggedHandlers _taggedEnterHandlers;
    TaggedHandlers _taggedLeaveHandlers;
    std::map<int, States> _lastStates;
    bool _controlsSpeed = false;
};

// Sets the animator's root-motion switch when its state is entered.
class RootMotionStateEnterBehaviour : public Platform::StateBehaviour {
public:
    static void Describe(Fields<RootMotionStateEnterBehaviour>& fields);
    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;

    bool RootMotion = true;
};

// The same, when its state is left.
class RootMotionStateExitBehaviour : public Platform::StateBehaviour {
public:
    static void Describe(Fields<RootMotionStateExitBehaviour>& fields);
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override;

    bool RootMotion = false;
};

}

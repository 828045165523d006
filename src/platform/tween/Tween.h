#pragma once

#include "platform/scene/Component.h"

namespace Platform {

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, InCubic, InQuint, InBack, OutBack, OutCirc,
           InOutElastic);

// Progress 0..1 with the ease applied; some eases overshoot.
float Eased(Ease ease, float progress);

enum class LoopType { Restart, Yoyo };

namespace Detail {
class TweenState;
}

// A handle on a change spread over scaled time; the functions of Tweens start one. It takes its first step in the
// frame's tween phase, reading its start value then (after any delay), so the chained calls below come in time.
// It ends with its target, and with the owner of any of its callbacks. Copies share it, dropping the handle ends
// nothing, and every call is harmless on an empty or ended one, also from inside its own callbacks.
//     Tweens::Move(GetNode(), home, 0.2f).SetEase(Ease::Linear).OnComplete({this, &Plate::OnReturned});
class Tween {
public:
    static constexpr int ForEver = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    // The default is OutQuad; for sequences, jumps, punches and shakes it is Linear.
    Tween SetEase(Ease ease) const;
    // Any function of progress, such as a curve.
    Tween SetEase(std::function<float(float)> ease) const;
    Tween SetDelay(float seconds) const;
    // How many times it plays in all; with Yoyo every second time is backwards.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Reads the duration as a speed, in units a second.
    Tween SetSpeedBased() const;
    Tween OnUpdate(Action action) const;
    // Replaces an earlier one. A tween of no duration completes in the frame after it was made.
    Tween OnComplete(Action action) const;
    // Also ends it when that object is destroyed.
    Tween Until(const Owner& owner) const;

    Tween Pause() const;
    Tween Play() const;
    // Ends it where it is; it never completes.
    void Kill() const;
    // Jumps to the end and completes. An endless one stays as it is.
    void Complete() const;

    // True until it has completed or been killed.
    explicit operator bool() const;
    bool IsPlaying() const;
    // A subscription whose disposal kills it.
    Subscription AsSubscription() const;

protected:
    friend class Sequence;
    std::shared_ptr<Detail::TweenState> _state;
};

// Tweens laid out on one time line. Fill it in the call that makes it; it then drives its members itself.
// An empty one completes in the next frame.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with the last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
};

namespace Tweens {

enum class Axis { X, Y, Z };
// Shortest turns each angle by at most 180 degrees; Beyond360 goes to the very numbers given.
enum class Turn { Shortest, Beyond360 };

struct ShakeOptions {
    Vec3 strength{1};
    // Jolts a second.
    int vibrato = 10;
    // How far, in degrees, a jolt may stray from the opposite of the last.
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

// These end with the owner of `set`.
Tween Value(float from, float to, float seconds, Callback<float> set);
Tween Value(Vec3 from, Vec3 to, float seconds, Callback<Vec3> set);
Tween Value(Color from, Color to, float seconds, Callback<Color> set);

// For any component with a field "color".
Tween Tint(Ref<Component> target, Color to, float seconds);
// For any component with a field "alpha" or "color".
Tween Fade(Ref<Component> target, float alpha, float seconds);

Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween Move(Ref<Node> node, Axis axis, float to, float seconds);
Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMove(Ref<Node> node, Axis axis, float to, float seconds);
Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds);
Tween AnchoredMove(Ref<Node> node, Axis axis, float to, float seconds);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);
Tween Scale(Ref<Node> node, Axis axis, float to, float seconds);
Tween Size(Ref<Node> node, Vec2 sizeDelta, float seconds);
Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

// Moves in that many hops of that height.
Tween Jump(Ref<Node> node, Vec3 to, float height, int hops, float seconds);
// From where it is through each point, in straight lines at an even pace.
Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds);

// Out by `punch` and back to rest, swinging `vibrato` times a second; elasticity 0..1 lets it swing past rest.
Tween PunchScale(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Each ends at rest.
Tween ShakePosition(Ref<Node> node, float seconds, const ShakeOptions& options);
Tween ShakeScale(Ref<Node> node, float seconds, const ShakeOptions& options);

// Kills every tween of that node or component, and every sequence of that owner.
void KillAll(const Owner& target);

}

}

namespace Tweens = Platform::Tweens;

using Platform::Ease;
using Platform::LoopType;
using Platform::Tween;

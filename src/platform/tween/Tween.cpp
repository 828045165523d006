/*
 * Runs tweens, which turn elapsed time into a progress that they show. TweenRunner advances each
 * listed tween once in every Tweens phase through TweenState::Seek, which works out the loop and
 * the fraction within it, calls Show and then the callbacks. A SequenceState is itself a tween
 * whose Show seeks its members, and these are marked nested so that the runner leaves them alone.
 * Tween and Sequence are handles to a shared state, and their setters skip an empty one.
 */
#include "platform/tween/Tween.h"

#include "platform/async/Scheduler.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

using Detail::TweenState;

namespace {

class TweenRunner : public Object {
public:
    TweenRunner() { Engine::Current().On(Phase::Tweens).Add(this, &TweenRunner::Step); }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Step() {
        // Tweens started along the way take their first step in the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            TweenState& tween = *tweens[i];
            // Without this wait, a tween with no duration, such as a sequence still being filled,
            // could finish in the frame that made it.
            const bool tooSoon = tween.duration <= 0 && tween.bornInFrame == Time::Frame();
            if (tween.paused || tween.nested || tooSoon)
                continue;
            try {
                tween.Seek(tween.elapsed + Time::Delta());
            } catch (...) {
                // A tween that throws is ended, so it can't fail again each frame, and the others
                // still get their step.
                tween.Dispose();
                Log::Exception(std::current_exception());
            }
        }
        // Nested tweens leave the list here and live on in their sequence.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive() || tween->nested; });
    }
};

class SequenceState : public TweenState {
public:
    void Insert(double at, const std::shared_ptr<TweenState>& member) {
        if (!member)
            return;
        member->nested = true;
        // An endless member would make the sequence's duration infinite.
        if (member->loops < 0)
            member->loops = 1;
        Adopt(member);
        // upper_bound puts a member behind those with the same time, so ties play in the order of
        // insertion.
        _members.insert(std::ranges::upper_bound(_members, at, {}, &Member::at), {at, member});
        // The member's length is read just once, so its delay and loops must be set before it is
        // added.
        duration = std::max(duration, at + member->TotalSeconds());
    }

    double lastAppendedAt = 0;

private:
    struct Member {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    float Begin() override { return 0; }

    void Show(float progress) override {
        const double time = progress * duration;
        // Works on a copy, since a member's callback may insert into the sequence.
        const auto members = _members;
        if (time >= std::exchange(_shownTime, time)) {
            // Members that have already finished are sought as well, but Seek ignores them when
            // time moves on.
            for (const auto& [at, tween] : members)
                if (IsDue(time, at))
                    tween->Seek(std::max(time - at, 0.0));
            return;
        }
        // Time runs back, as in a yoyo loop, so later members are undone first. For a member at 1
        // that lasts 2 seconds, going back to 2 seeks it to 1, going back to 0.5 rewinds it, and
        // at 3.5 it is still at its end and left alone.
        for (auto member = members.rbegin(); member != members.rend(); ++member) {
            if (time <= member->at)
                member->tween->Rewind();
            else if (time - member->at < member->tween->TotalSeconds())
                member->tween->Seek(time - member->at);
        }
    }

    void ShowStart() override {
        _shownTime = 0;
        // Goes from last to first, so that where members change the same thing, the earliest one's
        // start is what remains.
        for (auto member = _members.rbegin(); member != _members.rend(); ++member)
            member->tween->Rewind();
    }

    std::vector<Member> _members;
    double _shownTime = 0;
};

// Moves nothing: a place for a callback on a sequence's time line.
class Marker : public TweenState {
    float Begin() override { return 0; }
    void Show(float) override {}
};

SequenceState* AsSequence(const std::shared_ptr<TweenState>& state) {
    // The cast is unchecked and holds only for the state of a Sequence, whose constructor makes a
    // SequenceState. Null stays null.
    return static_cast<SequenceState*>(state.get());
}

}

float Eased(Ease ease, float t) {
    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr float Overshoot = 1.70158f;
    // Both ends are exact whatever the curve, and a t outside the range is clamped.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine:
        return (1 - std::cos(Pi * t)) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InBack:
        // Dips below 0 before it rises: at t = 0.5 it gives about -0.088, and OutBack, its mirror
        // image, about 1.088.
        return t * t * ((Overshoot + 1) * t - Overshoot);
    case Ease::OutBack:
        return 1 - Eased(Ease::InBack, 1 - t);
    case Ease::OutCirc:
        return std::sqrt(t * (2 - t));
    case Ease::InOutElastic: {
        // At t = 0.5 the sine is -1 and the power is 1, so swing is -0.5 and both halves meet at
        // 0.5.
        const float swing = std::sin((20 * t - 11.125f) * 2 * Pi / 4.5f) * std::exp2(-std::abs(20 * t - 10)) / 2;
        return t < 0.5f ? -swing : 1 + swing;
    }
    }
    return t;
}

Tween TweenState::Launch(std::shared_ptr<TweenState> state, const Owner& target) {
    state->target = target;
    state->bornInFrame = Time::Frame();
    state->DisposeWith(target);
    // The runner's list keeps the tween alive even if the caller drops the handle.
    Global<TweenRunner>().tweens.push_back(state);
    return Tween(std::move(state));
}

double TweenState::TotalSeconds() const {
    // The delay counts once, not for each loop: delay 1, duration 2 and 3 loops make 7 seconds.
    return loops < 0 ? HUGE_VAL : delay + std::max(duration, 0.0) * loops;
}

void TweenState::Seek(double time) {
    // The time is stored before any return, so that a delay runs down while nothing is shown.
    const bool forwards = time >= std::exchange(elapsed, time);
    if (!IsActive() || (_completed && forwards) || (!_begun && !IsDue(time, delay)))
        return;
    // Keeps the state alive if a callback lets go of the last other reference.
    const auto self = shared_from_this();
    if (!std::exchange(_begun, true)) {
        const float distance = Begin();
        // Until now duration held a speed: a distance of 10 at 5 per second becomes 2 seconds.
        if (speedBased)
            duration = duration > 0 ? distance / duration : 0;
    }

    const bool atEnd = IsDue(time, TotalSeconds());
    // With delay 1 and duration 2, time 4 gives 1.5 rounds: loop 1, half way. At the end the last
    // loop is shown at 1, instead of the start of a loop that doesn't exist. The cap keeps the
    // cast within an int.
    const double rounds = duration > 0 ? std::max(time - delay, 0.0) / duration : _loop + 1;
    const int loop = atEnd ? loops - 1 : static_cast<int>(std::min(rounds, 1e9));
    if (loop > _loop && IsActive()) {
        // Finishes the loop being left, so that a sequence's last members aren't skipped when a
        // frame steps over the boundary. Show may run callbacks, hence the repeated checks.
        ShowInLoop(_loop, 1);
        if (loopType == LoopType::Restart && IsActive())
            ShowStart();
    }
    _loop = loop;
    if (!IsActive())
        return;
    ShowInLoop(loop, atEnd ? 1 : rounds - loop);
    if (IsActive())
        onUpdate();

    // A callback above may have killed or completed it.
    if (!IsActive() || std::exchange(_completed, atEnd) || !atEnd)
        return;
    // A nested tween must stay usable, as its sequence may loop and play it again.
    if (!nested)
        Dispose();
    onComplete();
}

void TweenState::Rewind() {
    // A tween that hasn't begun has shown nothing to undo. _begun stays set, so Begin isn't called
    // again on the next round.
    if (_begun && elapsed > 0 && IsActive())
        ShowStart();
    elapsed = 0;
    _loop = 0;
    _completed = false;
}

void TweenState::ShowInLoop(int loop, double fraction) {
    // Odd yoyo loops run backwards: loop 1 at 0.25 shows 0.75. Easing comes after the flip, so the
    // way back retraces the same curve.
    const auto progress = static_cast<float>(loopType == LoopType::Yoyo && loop % 2 ? 1 - fraction : fraction);
    Show(ease ? ease(progress) : progress);
}

Tween Tween::SetEase(Ease ease) const {
    return SetEase([ease](float progress) { return Eased(ease, progress); });
}

Tween Tween::SetEase(std::function<float(float)> ease) const {
    if (_state)
        _state->ease = std::move(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state)
        _state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (_state) {
        // A negative count means endless, and 0 is taken as 1.
        _state->loops = loops == 0 ? 1 : loops;
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::SetSpeedBased() const {
    if (_state)
        _state->speedBased = true;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (_state)
        _state->onUpdate = action;
    return Until(action.GetOwner());
}

Tween Tween::OnComplete(Action action) const {
    if (_state)
        _state->onComplete = action;
    return Until(action.GetOwner());
}

Tween Tween::Until(const Owner& owner) const {
    AsSubscription().Until(owner);
    return *this;
}

Tween Tween::Pause() const {
    if (_state)
        _state->paused = true;
    return *this;
}

Tween Tween::Play() const {
    if (_state)
        _state->paused = false;
    return *this;
}

void Tween::Kill() const {
    AsSubscription().Dispose();
}

void Tween::Complete() const {
    // Seeking to the largest time passes any delay and all remaining loops in one call. An endless
    // tween has no end to go to and is left running.
    if (const auto state = _state; state && state->loops >= 0)
        state->Seek(std::numeric_limits<double>::max());
}

Tween::operator bool() const {
    return _state && _state->IsActive();
}

bool Tween::IsPlaying() const {
    return *this && !_state->paused;
}

Subscription Tween::AsSubscription() const {
    return Subscription(_state);
}

Sequence::Sequence(const Owner& owner) : Tween(TweenState::Launch(std::make_shared<SequenceState>(), owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The old end becomes the start of the new member, and a later Join uses the same start.
    if (auto* sequence = AsSequence(_state))
        sequence->lastAppendedAt = sequence->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto* sequence = AsSequence(_state))
        sequence->Insert(sequence->lastAppendedAt, tween._state);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (auto* sequence = AsSequence(_state))
        sequence->Insert(std::max(atSeconds, 0.0f), tween._state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // An empty tween adds no member but moves the append point. After 2 seconds, an interval of 1
    // makes the duration 3: the next Append starts at 3, a Join at 2.
    Append({});
    if (_state)
        _state->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    // The marker isn't launched, so only the sequence drives it.
    return Append(Tween(std::make_shared<Marker>()).OnComplete(std::move(action)));
}

void Tweens::KillAll(const Owner& target) {
    // Loops over a copy, so the list may change while tweens are disposed of.
    for (const auto& tween : std::vector(Global<TweenRunner>().tweens))
        if (tween->target == target)
            tween->Dispose();
}

}

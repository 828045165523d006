#pragma once

#include "platform/tween/Tween.h"

namespace Platform::Detail {

// The clock of a tween: delay, loops, ease and callbacks. Subclasses say what moves. Internal to the engine.
class TweenState : public Link {
public:
    // Puts it under the engine's care, for as long as the target lives.
    static Tween Launch(std::shared_ptr<TweenState> state, const Owner& target);

    // Goes to a moment, counted from before the delay. Callbacks run only on the way forwards.
    void Seek(double time);
    // Puts what it moves back to the start, so that it can play again.
    void Rewind();
    double TotalSeconds() const;

    Owner target;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    int64_t bornInFrame = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<float(float)> ease;
    bool speedBased = false;
    bool paused = false;
    bool nested = false;
    Action onUpdate;
    Action onComplete;

protected:
    // Reads the start value, and returns the distance to go.
    virtual float Begin() = 0;
    virtual void Show(float progress) = 0;
    virtual void ShowStart() { Show(0); }

private:
    void ShowInLoop(int loop, double fraction);

    int _loop = 0;
    bool _begun = false;
    bool _completed = false;
};

}

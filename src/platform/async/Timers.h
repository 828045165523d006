#pragma once

#include "platform/events/Subscription.h"

// Calls on the main thread, later. Seconds are scaled game time. A timer ends with the owner of its action, and keeps
// running while that owner's node is inactive. It never fires inside the call that starts it.
//     _hint = Timers::After(2.5f, {this, &Lamp::ShowHint});
namespace Platform::Timers {

Subscription After(float seconds, Action action);
Subscription AfterReal(float seconds, Action action);
// First after one period; at most once a frame.
Subscription Every(float seconds, Action action);
// After the updates of a later frame: 1 is the next.
Subscription AfterFrames(int frames, Action action);
Subscription EveryFrame(Action action);
// At the end of this frame, or of the one that many frames later.
Subscription AtEndOfFrame(Action action, int framesLater = 0);

// Ends every timer and timer stream. Routines and tweens go on.
void DropAll();

}

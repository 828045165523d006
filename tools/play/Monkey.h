#pragma once

namespace Play {

class Driver;

// Taps, drags, backs out and pauses at random for that many seconds of game time, mostly on reachable targets. Starts
// the game again when it quits. A failure lists the last things done.
void RunMonkey(Driver& driver, double seconds);

}

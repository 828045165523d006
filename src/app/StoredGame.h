#pragma once

#include "platform/data/Value.h"

// The game state as JSON, by its saved names, for development tools. All three need a running engine.
namespace Tofkin::StoredGame {

// What is stored, or a new game if nothing is. Only before the first scene loads.
Platform::Value Read();
void Write(const Platform::Value& state);
// The state of the running game; null while none is loaded.
Platform::Value Live();

}

#pragma once

namespace Tofkin {

// Starts the game in the running engine: whatever must come before the first scene, then that scene.
// The window and the playthrough runner both begin here, after RegisterGameTypes.
void Launch();

}

#pragma once

namespace Platform {

// Gives the running engine the computer's sound card and microphone. Without them the game runs on, silent.
void ConnectSdlAudio();

}

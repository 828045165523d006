#pragma once

#include <string>

namespace Platform {

// A window of its own that tells the player why the game ends, until it is closed or its button is pressed. It needs
// neither OpenGL nor any file of the game but the typeface, so it shows whatever else went wrong. False when it can't
// be shown, as where there is no display. The button says `close`.
bool ShowFaultScreen(const std::string& heading, const std::string& text, const std::string& close);

}

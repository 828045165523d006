#pragma once

#include <filesystem>

namespace Platform {

// Where the player's data lives, as described below.
std::filesystem::path MakeDataFolder(const char* name);

// Runs an engine in a desktop window until the game quits, the window is closed, an ending signal comes (see
// Signals.h) or the display goes away; each of them saves the game. The left mouse button is the finger, and
// minimising pauses. `launch` starts the game. Returns the program's exit status.
//
// A game that can't start, or whose own files turn out to be damaged, ends with a line on standard error, a window
// that says why in words for a parent (a message box where that can't be made), and a failure status. So does a
// second start while another copy holds the data folder, which touches nothing in it.
//
// The player's data lives in $XDG_DATA_HOME/<folderName>, by default under ~/.local/share. An empty HOME, or one that
// is not a whole path, gives way to the home that the password database names.
int RunOnDesktop(const char* folderName, const char* title, void (*launch)());

}

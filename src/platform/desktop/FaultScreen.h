#pragma once

#include "platform/data/Value.h"
#include "platform/desktop/Window.h"
#include "platform/device/SystemInfo.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct xcb_connection_t;

namespace Platform {

// What the window that tells why the game ends says, in the computer's language where the game speaks it. The words
// are here rather than in the text tables, since those may be the damaged file.
struct FaultWords {
    const char* cantStart;
    const char* cantGoOn;
    const char* damaged;
    // For a file that the system provides, with the package that holds it.
    const char* packageMissing;
    const char* file;
    const char* line;
    const char* wrongThere;
    // One for each FaultKind, in its order.
    const char* kinds[10];
    const char* forSupport;
    const char* notHere;
    const char* close;
    // For a second start while the game is open.
    const char* alreadyOpen;
    const char* playThere;
};

const FaultWords& FaultWordsIn(SystemLanguage language);

// In words for a parent: what kind of fault is where, then the fault exactly, in English, for whoever mends it. The
// file's path is whole up to the system's bound on a path; past it, its end with the file's name, marked as cut.
std::string DescribeFault(const ContentError& fault, const std::filesystem::path& shareFolder, const FaultWords& words);

// Breaks the text into lines no wider than `width` as `measure` counts it, by the rule of the canvas's texts
// (TextLayout::Break): at spaces, and within a path after a slash.
std::string BreakLines(std::string_view text, int width, const std::function<int(std::string_view)>& measure);

// A window of its own that tells the player why the game ends, until it is closed or its button is pressed. It needs
// neither OpenGL nor any file of the game but the typeface, so it shows whatever else went wrong; where the typeface
// is what went wrong, it writes in one that nearly every system has. It opens at `place`,
// where the game's window was, or else in the middle of the screen at the game's first size. False when it can't be
// shown, as where there is no display, with a warning in the log that says why. The button says `close`. An ending
// signal closes it too.
bool ShowFaultScreen(const std::string& heading, const std::string& text, const std::string& close,
                     const std::optional<WindowPlace>& place = std::nullopt);

// A connection to the X display that sends nothing, kept from before the game's window opens until the window that
// tells why the game ends has its own. An X server that loses its last client resets, and drops whoever connects
// meanwhile: the fault window would connect just as the game's window has closed, and where the server has no other
// client, as on a busy machine where the reset takes longer, it would often be dropped. Holds nothing where there is
// no X display.
class DisplayHold {
public:
    DisplayHold();
    ~DisplayHold();
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;

private:
    xcb_connection_t* _connection;
};

}

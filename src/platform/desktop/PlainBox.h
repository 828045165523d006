#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The system's plain message box: the last resort where the window that tells why the game ends can't be shown. SDL
// draws it with the X server's own fonts, in the locale that the environment names, or in C where that one isn't on
// the computer. It draws nothing of a text that the locale's encoding can't hold, and what the server has no font for
// it draws in another font's letters.

// Whether the locale, named as setlocale takes it (empty for the environment's), is taken up whole and is UTF-8:
// setlocale takes none of it where any part is missing.
bool IsUnicodeLocale(const char* locale);

// Whether the box writes more than ASCII here: in a UTF-8 locale, with a font for all of Unicode among those that it
// asks the X server for.
bool PlainBoxWritesUnicode();

// How many characters a line of the box holds. It breaks none itself, so a long one runs off the screen.
constexpr int PlainBoxLine = 76;

// The text as the box can write it: broken into lines of `PlainBoxLine`, and where it writes only ASCII, with a
// question mark for each other character.
std::string PlainBoxText(std::string_view text, bool unicode);

// Shows the box until its button is pressed, and logs why where it can't. The caller gives it English words where it
// writes only ASCII.
void ShowPlainBox(const std::string& heading, const std::string& text);

}

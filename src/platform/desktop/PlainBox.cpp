#include "platform/desktop/PlainBox.h"

#include "platform/core/Log.h"
#include "platform/data/Utf8.h"
#include "platform/desktop/FaultScreen.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <strings.h>

namespace Platform {

namespace {

// The fonts that SDL's box asks for.
constexpr const char* BoxFonts = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";

// Whether the X server has a font for all of Unicode among the box's, in the locale that is taken up now.
bool HasUnicodeFont(Display& display) {
    char** missing = nullptr;
    int missingCount = 0;
    char* unused = nullptr;
    const XFontSet fonts = XCreateFontSet(&display, BoxFonts, &missing, &missingCount, &unused);
    const bool found = fonts && std::none_of(missing, missing + missingCount, [](const char* charset) {
                           return strcasecmp(charset, "ISO10646-1") == 0;
                       });
    if (missing)
        XFreeStringList(missing);
    if (fonts)
        XFreeFontSet(&display, fonts);
    return found;
}

}

bool IsUnicodeLocale(const char* locale) {
    const locale_t taken = newlocale(LC_ALL_MASK, locale, nullptr);
    if (!taken)
        return false;
    const bool unicode = std::string_view(nl_langinfo_l(CODESET, taken)) == "UTF-8";
    freelocale(taken);
    return unicode;
}

bool PlainBoxWritesUnicode() {
    if (!IsUnicodeLocale(""))
        return false;
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return false;
    // Taken up as the box takes it up, which Xlib's fonts follow, and then put back. The game has ended by now.
    const std::string before = setlocale(LC_ALL, nullptr);
    setlocale(LC_ALL, "");
    const bool found = HasUnicodeFont(*display);
    setlocale(LC_ALL, before.c_str());
    return found;
}

std::string PlainBoxText(std::string_view text, bool unicode) {
    std::string written;
    for (size_t at = 0; at < text.size();) {
        size_t end = at + 1;
        while (end < text.size() && Utf8::IsContinuation(text[end]))
            ++end;
        written += unicode || static_cast<unsigned char>(text[at]) < 0x80 ? text.substr(at, end - at) : "?";
        at = end;
    }
    return BreakLines(written, PlainBoxLine, Utf8::Length);
}

void ShowPlainBox(const std::string& heading, const std::string& text) {
    const bool unicode = PlainBoxWritesUnicode();
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, PlainBoxText(heading, unicode).c_str(),
                                 PlainBoxText(text, unicode).c_str(), nullptr) != 0)
        Log::Warning("Can't show why the game ends: {}", SDL_GetError());
}

}

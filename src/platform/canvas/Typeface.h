#pragma once

#include <SDL_ttf.h>
#include <memory>
#include <string>

// The font library, for the canvas's typeface and the fault window's, which open the bytes that Font::Read gives.
namespace Platform::Typeface {

// Holds the library open while it lives; the library counts nested holds.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
    Library(const Library&) = delete;
};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Null where the bytes hold no typeface. They must outlive the face, which reads them as it needs them.
inline Face Open(const std::string& bytes, int size) {
    return {bytes.empty() ? nullptr
                          : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size),
            TTF_CloseFont};
}

}

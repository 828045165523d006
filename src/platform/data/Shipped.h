#pragma once

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Value.h"

#include <filesystem>
#include <optional>
#include <string>

// The files that came with the game. The build lists every file of the share folder, with its size and SHA-256, in
// generated/shipped.sha256, and each file is checked against that list the first time it is read. One that was cut
// short, altered or is not listed at all is a ContentError that names it, whatever kind of file it is; a file that
// passed is not hashed again. A file is read only up to its listed size, so one that is longer is damaged however long
// it is (ReadDeferring reads up to twice that, so that a reader may name the line that was added); and a folder, a FIFO
// or a device in place of a listed file is named as unreadable, never opened, as Files::Read does for any file.
//
// The list ends with a line of its own, which gives the size and digest of the lines above, so that a list cut short
// or altered is named itself. A share folder must hold the list, or else its first file read names the list as
// missing; and a file that the list holds and that can't be read is named as missing.
//
// Only a share folder that holds the mark of a developer's or a test's, as the build folder does, is read as it
// stands where it has no list, and so are the files under a top-level link there: the build folder links content/ to
// the source tree, so that content can be edited without building. Elsewhere a link is followed and checked like any
// other folder, as a packager may make one. Files outside the share folder, such as downloads, are not checked.
namespace Platform::Shipped {

inline constexpr const char* ListFile = "generated/shipped.sha256";
// A plain file, not a link, in the share folder itself. The build writes it into its own share folder, and it is not
// installed.
inline constexpr const char* DeveloperMark = "developer.txt";

// The whole file, checked.
std::string Read(const std::filesystem::path& file);
// The same for a file whose own reader may find its fault and name the line, which tells more than a digest: a damaged
// file is read all the same, and its fault waits for RaiseDamage, or else for the engine's next phase, which halts
// with it.
std::string ReadDeferring(const std::filesystem::path& file);
// Throws the fault of a damaged file that ReadDeferring read, once: of that file (named as its fault names it, by its
// path under content/ or else under the share folder), or of the first such file when none is named. Nothing once the
// engine has halted.
void RaiseDamage(std::string_view file = {});
// For a fault that a reader found while a file that ReadDeferring read lies damaged: throws that damage instead, once,
// unless the fault is in a damaged file itself, whose reader tells its line. A file that came whole fails only through
// the damage of one that it builds on, as a link into a template that was emptied, so the damaged one is named.
void RaiseDamageBehind(const ContentError& fault);
// The fault that RaiseDamage would throw, taken. The engine asks between its phases.
std::optional<ContentError> TakeDamage();
// Checks a file that a library is about to open by its path: it is read as Read reads it, so that the library meets
// nothing but a file of a size that fits, and throws as Read does, for a missing file that came with the game too. Any
// other missing file is left for that library to report.
void Check(const std::filesystem::path& file);
// Whether the file came with the game and is checked, so that its absence is a fault of its own, not of the file that
// asks for it.
bool Expected(const std::filesystem::path& file);
// Where the file that a fault names lies: the share folder's own files (the baked pictures, generated/ and the icon) by
// their path there, and content's by their path under content/.
std::filesystem::path PathOf(const std::filesystem::path& share, std::string_view name);

// A fault in the game's own files, met again where it was met and logged before: it ends what it comes out of, and says
// no more.
struct Told : ContentError, Log::Reported {
    explicit Told(const ContentError& fault) : ContentError(fault) {}
};

// The one T of the run, as Global makes it, for a T made from the game's own files, as a catalogue of sounds or
// pictures is. One whose making meets a fault in them is not made again: every later use, as each part of the game that
// plays a sound and the game's quit in order still ask, throws the same fault as Told.
template <class T> T& Made() {
    struct Fault {
        std::optional<ContentError> met;
    };
    auto& fault = Global<Fault>();
    if (fault.met)
        throw Told(*fault.met);
    try {
        return Global<T>();
    } catch (const ContentError& met) {
        fault.met = met;
        throw;
    }
}

namespace Detail {
// Called as an engine starts: threads that decode pictures read through this too, so its state must exist first.
void Start();
}

}

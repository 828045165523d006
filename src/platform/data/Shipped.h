#pragma once

#include "platform/data/Value.h"

#include <filesystem>
#include <optional>
#include <string>

// The files that came with the game. The build lists every file of the share folder, with its size and SHA-256, in
// generated/shipped.sha256, and each file is checked against that list the first time it is read. One that was cut
// short, altered or is not listed at all is a ContentError that names it, whatever kind of file it is; a file that
// passed is not hashed again.
//
// A top-level folder that is a link is the developer's own: the build folder links content/ to the source tree, so
// that content can be edited without building, and files under such a link are read as they stand. A share folder
// without the list, such as a test's own, is not checked either, and neither are files outside the share folder, such
// as downloads.
namespace Platform::Shipped {

inline constexpr const char* ListFile = "generated/shipped.sha256";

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
// The fault that RaiseDamage would throw, taken. The engine asks between its phases.
std::optional<ContentError> TakeDamage();
// Checks a file that a library is about to open by its path. A missing file is left for that library to report.
void Check(const std::filesystem::path& file);

namespace Detail {
// Called as an engine starts: threads that decode pictures read through this too, so its state must exist first.
void Start();
}

}

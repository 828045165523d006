/*
 * Answers what the game asks about its device: the language behind a locale name, a lasting id and
 * the way the screen is turned. The id is read from the data folder, or made from the engine's
 * seed and stored there. The other facts are plain fields of one global object.
 */
#include "platform/device/SystemInfo.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Files.h"

#include <fmt/core.h>

namespace Platform {

namespace {

// The id is 32 letters.
constexpr size_t MostIdBytes = 1024;

}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    static constexpr std::pair<std::string_view, SystemLanguage> Codes[] = {
        {"", English},      {"C", English},  {"POSIX", English}, {"en", English}, {"ru", Russian}, {"ar", Arabic},
        {"be", Belarusian}, {"zh", Chinese}, {"fr", French},     {"de", German},  {"it", Italian}, {"ja", Japanese},
        {"ko", Korean},     {"pl", Polish},  {"pt", Portuguese}, {"es", Spanish}, {"tr", Turkish}, {"uk", Ukrainian}};
    // The name is cut at the first of these marks and must then equal a code in full:
    // "pt_BR.UTF-8" becomes "pt" and gives Portuguese, while "eng" gives Unknown.
    for (const auto& [code, language] : Codes)
        if (code == locale.substr(0, locale.find_first_of("_.@:")))
            return language;
    return Unknown;
}

SystemInfo& SystemInfo::Current() {
    return Global<SystemInfo>();
}

std::string SystemInfo::DeviceId() {
    const Engine::Options& options = Engine::Current().GetOptions();
    const auto file = options.dataFolder / "device-id";
    // One that can't be read is lost already.
    try {
        if (auto kept = Files::ReadStored(file, MostIdBytes))
            return std::move(*kept);
    } catch (const std::system_error& problem) {
        Log::Warning("The device's id can't be read, and is made anew: {}", problem.what());
    }
    Random random(~options.seed);
    // Drawn in its own statement to fix the order: two draws among the arguments below could be
    // evaluated either way round, which would swap the halves.
    const uint64_t high = random.Bits();
    std::string made = fmt::format("{:016x}{:016x}", high, random.Bits());
    // Where it can't be kept, as in a data folder that can't be written, it serves this run, which saves nothing
    // either.
    try {
        Files::Replace(file, made, MostIdBytes, Files::Access::OwnerOnly);
    } catch (const std::system_error& problem) {
        Log::Error("The device's id can't be kept, and serves this run only: {}", problem.what());
    }
    return made;
}

Orientation& Orientation::Current() {
    return Global<Orientation>();
}

void Orientation::Set(ScreenOrientation orientation) {
    // The last fixed orientation is kept: after LandscapeLeft and then AutoRotation, Get still
    // gives LandscapeLeft.
    _autoRotating = orientation == ScreenOrientation::AutoRotation;
    if (!_autoRotating)
        _turned = orientation;
}

}

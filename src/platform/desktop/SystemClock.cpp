/*
 * Reads the calendar and tells how far it was shifted since the game first ran in this boot. The
 * constructor takes the boot's moment from the memory file if that was written in the same boot,
 * and otherwise writes the present one there. ManualChangeSeconds later compares a fresh
 * BootMoment with it.
 */
#include "platform/desktop/SystemClock.h"

#include "platform/core/Log.h"
#include "platform/data/Files.h"
#include "platform/data/Numbers.h"

#include <cctype>
#include <cmath>
#include <ctime>

namespace Platform {

namespace {

// The file holds some 50 bytes.
constexpr size_t MostMemoryBytes = 4096;

timespec Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now;
}

double BootMoment() {
    // CLOCK_BOOTTIME also counts time asleep, so a suspended computer doesn't look like a changed
    // clock. A calendar of 1000.2 s and an uptime of 300.7 s give 700 - 0.5 = 699.5.
    const timespec calendar = Read(CLOCK_REALTIME);
    const timespec uptime = Read(CLOCK_BOOTTIME);
    return static_cast<double>(calendar.tv_sec - uptime.tv_sec) +
           static_cast<double>(calendar.tv_nsec - uptime.tv_nsec) / 1e9;
}

}

SystemClock::SystemClock(const std::filesystem::path& memoryFile) : _bootMoment(BootMoment()) {
    try {
        // The file holds the boot's id on one line and its moment on the next.
        const std::string bootId = Files::Read("/proc/sys/kernel/random/boot_id", MostMemoryBytes);
        // Set before the memory file is touched, so the id is there even if that file fails.
        // `bootId` itself keeps its line break, which separates the two lines in the file.
        _bootId = bootId;
        while (!_bootId.empty() && std::isspace(static_cast<unsigned char>(_bootId.back())))
            _bootId.pop_back();
        std::string kept;
        try {
            kept = Files::ReadStored(memoryFile, MostMemoryBytes).value_or("");
        } catch (const std::system_error& problem) {
            Log::Warning("The clock's memory can't be read, and is made anew: {}", problem.what());
        }
        const auto moment = kept.starts_with(bootId) ? ParseNumber<double>(kept.substr(bootId.size())) : std::nullopt;
        if (moment && std::isfinite(*moment))
            _bootMoment = *moment;
        else
            Files::Replace(memoryFile, fmt::format("{}{:.3f}\n", bootId, _bootMoment), MostMemoryBytes);
    } catch (const std::exception& problem) {
        Log::Warning("Changes of the clock between runs won't be noticed: {}", problem.what());
    }
}

DateTime SystemClock::UtcNow() const {
    const timespec now = Read(CLOCK_REALTIME);
    return DateTime::FromUnixSeconds(now.tv_sec) + TimeSpan{now.tv_nsec / 100};
}

TimeSpan SystemClock::ZoneOffset() const {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

int64_t SystemClock::ManualChangeSeconds() const {
    // Positive when the clock was set forward: an hour ahead gives 3600. Rounding hides shifts of
    // less than half a second.
    return std::llround(BootMoment() - _bootMoment);
}

}

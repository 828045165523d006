#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Files.h"
#include "platform/data/Numbers.h"

#include <cmath>
#include <cstdlib>

namespace Platform::Time {

namespace {

// It holds one number: how many seconds the server's clock was ahead of the device's, both set by hand or not.
constexpr const char* FileName = "server-clock";
constexpr size_t MostBytes = 64;
// The server writes its time in whole seconds, before an answer that may take many seconds to come, as over a slow
// network or one that comes slowly but steadily. Readings this close are one: the needs move by the hour, not by the
// second, and a clock that moved back and forth with the network's pace would only make noise.
constexpr int64_t SameWithinSeconds = 60;

struct ServerClock {
    bool read = false;
    // Unknown until a server has told its time, in this run or an earlier one.
    std::optional<int64_t> ahead;
    Event<int64_t> moved;
};

std::filesystem::path File() {
    return Engine::Current().GetOptions().dataFolder / FileName;
}

ServerClock& Kept() {
    ServerClock& kept = Global<ServerClock>();
    if (std::exchange(kept.read, true))
        return kept;
    try {
        if (const auto text = Files::ReadStored(File(), MostBytes)) {
            const auto seconds = ParseNumber<int64_t>(*text);
            if (seconds && std::abs(*seconds) <= MostServerAheadSeconds)
                kept.ahead = seconds;
            else
                Log::Warning("The server's clock in {} is not a number of seconds; the device's serves until the "
                             "server tells its time again",
                             File().string());
        }
    } catch (const std::system_error& problem) {
        Log::Warning("The server's clock can't be read; the device's serves until the server tells its time again: {}",
                     problem.what());
    }
    return kept;
}

}

int64_t LeadSeconds() {
    return Clock().ManualChangeSeconds() - Kept().ahead.value_or(0);
}

int64_t ServerUnixSeconds() {
    return UtcNow().ToUnixSeconds() - LeadSeconds();
}

void HearServerTime(int64_t unixSeconds) {
    // The server cut its time to the second, and the answer took a moment to come: up to the next whole second, two
    // clocks that agree come out the same.
    const double device =
        (UtcNow() - DateTime::FromUnixSeconds(0)).TotalSeconds() - static_cast<double>(Clock().ManualChangeSeconds());
    const auto ahead = static_cast<int64_t>(std::ceil(static_cast<double>(unixSeconds) - device));
    ServerClock& kept = Kept();
    if (std::abs(ahead) > MostServerAheadSeconds || (kept.ahead && std::abs(*kept.ahead - ahead) <= SameWithinSeconds))
        return;
    const int64_t before = kept.ahead.value_or(0);
    kept.ahead = ahead;
    try {
        Files::Replace(File(), fmt::format("{}\n", ahead), MostBytes);
    } catch (const std::system_error& problem) {
        Log::Warning("The server's clock can't be kept, and serves this run only: {}", problem.what());
    }
    if (ahead != before) {
        Log::Info("The server's clock is {} s ahead of this computer's, and the game's moves by {} s", ahead,
                  ahead - before);
        kept.moved.Raise(ahead - before);
    }
}

int64_t ServerAheadSeconds() {
    return Kept().ahead.value_or(0);
}

Event<int64_t>& BaseMoved() {
    return Global<ServerClock>().moved;
}

}

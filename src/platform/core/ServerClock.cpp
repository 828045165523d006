#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Files.h"
#include "platform/data/Numbers.h"

#include <cmath>
#include <cstdlib>

namespace Platform::Time {

namespace {

// It holds how many seconds the server's clock was ahead of the device's, both set by hand or not, and on a second
// line the boot of the computer in which the server told it. A file without that line is from an unknown boot.
constexpr const char* FileName = "server-clock";
constexpr size_t MostBytes = 128;
// The server writes its time in whole seconds, before an answer that may take many seconds to come, as over a slow
// network or one that comes slowly but steadily. Readings this close are one: the needs move by the hour, not by the
// second, and a clock that moved back and forth with the network's pace would only make noise.
constexpr int64_t SameWithinSeconds = 60;

struct ServerClock {
    bool read = false;
    // Unknown until a server has told its time, in this run or an earlier one.
    std::optional<int64_t> ahead;
    // The boot in which it was told.
    std::string heardIn;
    std::set<DateTime> onServerClock;
    Event<MomentMove> moved;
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
            const size_t lineEnd = std::min(text->find('\n'), text->size());
            const auto seconds = ParseNumber<int64_t>(std::string_view(*text).substr(0, lineEnd));
            if (seconds && std::abs(*seconds) <= MostServerAheadSeconds) {
                kept.ahead = seconds;
                if (lineEnd < text->size()) {
                    std::string boot = text->substr(lineEnd + 1);
                    while (!boot.empty() && std::isspace(static_cast<unsigned char>(boot.back())))
                        boot.pop_back();
                    kept.heardIn = std::move(boot);
                }
            } else {
                Log::Warning("The server's clock in {} is not a number of seconds; the device's serves until the "
                             "server tells its time again",
                             File().string());
            }
        }
    } catch (const std::system_error& problem) {
        Log::Warning("The server's clock can't be read; the device's serves until the server tells its time again: {}",
                     problem.what());
    }
    return kept;
}

bool HeardInThisBoot(const ServerClock& kept) {
    const std::string boot = Clock().BootId();
    return kept.ahead && !boot.empty() && kept.heardIn == boot;
}

void Keep(const ServerClock& kept) {
    try {
        Files::Replace(File(), fmt::format("{}\n{}\n", *kept.ahead, kept.heardIn), MostBytes);
    } catch (const std::system_error& problem) {
        Log::Warning("The server's clock can't be kept, and serves this run only: {}", problem.what());
    }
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
    if (std::abs(ahead) > MostServerAheadSeconds)
        return;
    const bool heardBefore = HeardInThisBoot(kept);
    const bool same = kept.ahead && std::abs(*kept.ahead - ahead) <= SameWithinSeconds;
    if (same && heardBefore)
        return;
    const int64_t before = kept.ahead.value_or(0);
    if (!same)
        kept.ahead = ahead;
    kept.heardIn = Clock().BootId();
    Keep(kept);
    // Within the boot, the server's clock has moved, and everything moves with it. Otherwise the moments taken on the
    // guess move, and those known to be on the server's clock stay.
    const MomentMove move(TimeSpan{(*kept.ahead - before) * TimeSpan::TicksPerSecond},
                          heardBefore ? std::set<DateTime>() : std::exchange(kept.onServerClock, {}));
    kept.onServerClock.clear();
    if (!move.MovesNothing()) {
        Log::Info("The server's clock is {} s ahead of this computer's, and the game's moves by {} s{}", *kept.ahead,
                  *kept.ahead - before, heardBefore ? "" : ", but for the moments on the server's clock already");
        kept.moved.Raise(move);
    }
}

int64_t ServerAheadSeconds() {
    return Kept().ahead.value_or(0);
}

ClockBase Base() {
    const ServerClock& kept = Kept();
    return {kept.ahead.value_or(0), HeardInThisBoot(kept) ? kept.heardIn : std::string()};
}

MomentMove MoveOnto(const ClockBase& from, std::set<DateTime> onServerClock) {
    const ClockBase now = Base();
    // Both on the server's clock: the computer's clock moved between the two boots.
    if (from.OnServerClock() && now.OnServerClock() && from.heardIn != now.heardIn)
        return {};
    const TimeSpan by{(now.seconds - from.seconds) * TimeSpan::TicksPerSecond};
    if (from.OnServerClock())
        return by;
    return {by, std::move(onServerClock)};
}

void KeepOnServerClock(const std::set<DateTime>& moments) {
    ServerClock& kept = Kept();
    if (!HeardInThisBoot(kept))
        kept.onServerClock.insert(moments.begin(), moments.end());
}

const std::set<DateTime>& MomentsOnServerClock() {
    return Kept().onServerClock;
}

Event<MomentMove>& BaseMoved() {
    return Global<ServerClock>().moved;
}

}

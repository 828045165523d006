/*
 * Collects the time of each logic and drawing frame and reports it as JSON for the whole run and
 * for each lap. Marks hold frame numbers, which serve as indexes into the lists of times, so any
 * two marks cut out a stretch to summarize. CountLive sets the closing mark and has to come before
 * ToJson.
 */
#include "play/Statistics.h"

#include "platform/Platform.h"

#include <algorithm>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace Play {

using Platform::Value;

namespace {

Value Percentiles(const std::vector<float>& all, size_t from, size_t to) {
    // Clamping both ends makes an empty list, as when nothing was drawn, give zeros instead of
    // reading past its end.
    std::vector<float> samples(all.begin() + std::min(from, all.size()), all.begin() + std::min(to, all.size()));
    std::ranges::sort(samples);
    Value out = Value::Map();
    for (const auto& [name, percent] : {std::pair{"p50", 50}, {"p99", 99}, {"max", 100}})
        out.Set(name, samples.empty() ? 0.0f : samples[(samples.size() - 1) * percent / 100]);
    return out;
}

double ResidentMb() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

}

void Statistics::Time(std::vector<float>& milliseconds, const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    // Added only after the work is done, so a lap begun inside a logic frame starts with that very
    // frame.
    milliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
}

Statistics::Mark Statistics::MarkNow() const {
    // The time is left to its default initializer, which reads the clock.
    return {.frame = Frames(),
            .residentMb = ResidentMb(),
            .liveNodes = Node::LiveCount(),
            .liveSubscriptions = Platform::Link::ActiveCount()};
}

void Statistics::BeginLap(std::string name) {
    _laps.emplace_back(MarkNow()).nextLap = std::move(name);
}

void Statistics::CountLive() {
    _end = MarkNow();
}

Value Statistics::Between(const Mark& from, const Mark& to, int frameRate) const {
    std::vector<float> frameMs = _logicMs;
    // Adds drawing to logic frame by frame; without drawing times the sums stay plain logic times.
    std::transform(_drawMs.begin(), _drawMs.end(), frameMs.begin(), frameMs.begin(), std::plus());
    Value out = Value::Map();
    out.Set("frames", static_cast<int64_t>(to.frame - from.frame));
    out.Set("game_seconds", static_cast<double>(to.frame - from.frame) / frameRate);
    out.Set("wall_seconds", std::chrono::duration<double>(to.time - from.time).count());
    out.Set("logic_ms", Percentiles(_logicMs, from.frame, to.frame));
    out.Set("draw_ms", Percentiles(_drawMs, from.frame, to.frame));
    out.Set("frame_ms", Percentiles(frameMs, from.frame, to.frame));
    out.Set("rss_mb", to.residentMb);
    out.Set("live_nodes", to.liveNodes);
    out.Set("live_subscriptions", to.liveSubscriptions);
    return out;
}

std::string Statistics::ToJson(int frameRate) const {
    Value out = Between(_start, _end, frameRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    out.Set("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    Value laps = Value::List();
    for (size_t at = 0; at < _laps.size(); ++at) {
        // A lap ends at the mark that opens the next one, and the last lap at _end.
        Value lap = Between(_laps[at], at + 1 < _laps.size() ? _laps[at + 1] : _end, frameRate);
        lap.Set("name", _laps[at].nextLap);
        laps.Append(std::move(lap));
    }
    out.Set("laps", std::move(laps));
    return out.ToJson(true) + "\n";
}

}

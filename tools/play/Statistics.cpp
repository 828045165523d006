#include "play/Statistics.h"

#include "platform/Platform.h"

#include <algorithm>
#include <sys/resource.h>

namespace Play {

using Platform::Value;

namespace {

Value Percentiles(std::vector<float> samples) {
    std::ranges::sort(samples);
    Value out = Value::Map();
    for (const auto& [name, percent] : {std::pair{"p50", 50}, {"p99", 99}, {"max", 100}})
        out.Set(name, samples.empty() ? 0.0f : samples[(samples.size() - 1) * percent / 100]);
    return out;
}

}

void Statistics::Time(std::vector<float>& milliseconds, const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    milliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
}

void Statistics::CountLive() {
    _liveNodes = Node::LiveCount();
    _liveSubscriptions = Platform::Link::ActiveCount();
}

std::string Statistics::ToJson(int frameRate) const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Value out = Value::Map();
    out.Set("frames", static_cast<int64_t>(_logicMs.size()));
    out.Set("game_seconds", static_cast<double>(_logicMs.size()) / frameRate);
    out.Set("wall_seconds", std::chrono::duration<double>(Clock::now() - _start).count());
    out.Set("logic_ms", Percentiles(_logicMs));
    out.Set("draw_ms", Percentiles(_drawMs));
    out.Set("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    out.Set("live_nodes", _liveNodes);
    out.Set("live_subscriptions", _liveSubscriptions);
    return out.ToJson(true) + "\n";
}

}

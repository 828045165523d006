#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Play {

// What a run cost.
class Statistics {
public:
    void TimeLogic(const std::function<void()>& frame) { Time(_logicMs, frame); }
    void TimeDrawing(const std::function<void()>& frame) { Time(_drawMs, frame); }
    // Call it before the engine goes.
    void CountLive();

    size_t Frames() const { return _logicMs.size(); }
    std::string ToJson(int frameRate) const;

private:
    using Clock = std::chrono::steady_clock;

    static void Time(std::vector<float>& milliseconds, const std::function<void()>& work);

    Clock::time_point _start = Clock::now();
    std::vector<float> _logicMs;
    std::vector<float> _drawMs;
    int _liveNodes = 0;
    int _liveSubscriptions = 0;
};

}

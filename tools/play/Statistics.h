#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Platform {
class Value;
}

namespace Play {

// What a run cost, as a whole and lap by lap.
class Statistics {
public:
    void TimeLogic(const std::function<void()>& frame) { Time(_logicMs, frame); }
    void TimeDrawing(const std::function<void()>& frame) { Time(_drawMs, frame); }
    // A lap lasts until the next begins, or the run ends.
    void BeginLap(std::string name);
    // Call it before the engine goes.
    void CountLive();

    size_t Frames() const { return _logicMs.size(); }
    std::string ToJson(int frameRate) const;

private:
    using Clock = std::chrono::steady_clock;

    // A moment of the run, and what the game held then.
    struct Mark {
        std::string nextLap;
        Clock::time_point time = Clock::now();
        size_t frame = 0;
        double residentMb = 0;
        int liveNodes = 0;
        int liveSubscriptions = 0;
    };

    static void Time(std::vector<float>& milliseconds, const std::function<void()>& work);
    Mark MarkNow() const;
    Platform::Value Between(const Mark& from, const Mark& to, int frameRate) const;

    Mark _start;
    Mark _end;
    std::vector<Mark> _laps;
    std::vector<float> _logicMs;
    // Empty, or one for each frame.
    std::vector<float> _drawMs;
};

}

#pragma once

#include "base/di/Dependency.h"

namespace Platform {
class Slider;
class Text;
}
namespace Qel::TimeManagement {
class CurrentTimeProvider;
}

namespace Tofkin::UI::View {

// A countdown on a label and a slider, either of which may be left out. It ticks once a second, and stops when it is
// disabled unless `_workOnDisable` is on.
class TimerView : public SceneObject {
public:
    static void Describe(Fields<TimerView>& fields);

    // Starts or restarts it. The action runs at the first tick at or after the end, and may call Init again.
    void Init(DateTime endTime, float totalSeconds, Action endAction = {});
    // Stops without the end action.
    void DisposeTimer() { _timer.Dispose(); }
    void UpdateValues(TimeSpan deltaTime, float totalSeconds);
    // The ticker: once a second, until it is disposed.
    static Subscription StatrTimer(const Action& tick);

    Dependency<Qel::TimeManagement::CurrentTimeProvider> CurrentTimeProvider{this};

protected:
    // "2:5:9"; whole days are left out.
    virtual void UpdateLabel(TimeSpan delta);
    void OnDisable() override;

    Ref<Platform::Text> _timeText;

private:
    void MoveEnd(const Platform::MomentMove& move);

    Ref<Platform::Slider> _slider;
    // The slider shows the time left rather than the time gone.
    bool _isDecreasingSlider = false;
    bool _workOnDisable = false;
    Subscription _timer;
    DateTime _endTime;
};

}

namespace Tofkin {
using UI::View::TimerView;
}

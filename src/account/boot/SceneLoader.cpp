/*
 * Shows loading progress that only climbs until Enable resets it, mixing reported values with a
 * slow creep of its own.
 */
#include "account/boot/SceneLoader.h"

#include "platform/canvas/Image.h"

namespace Solvex::Glimra {

void LoadingProgressBar::Describe(Fields<LoadingProgressBar>& fields) {
    fields.Add("_progressBar", &LoadingProgressBar::_progressBar).Required();
    fields.Add("_canvasGroup", &LoadingProgressBar::_canvasGroup).Required();
    fields.Add("_passiveProgress", &LoadingProgressBar::_passiveProgress);
}

void LoadingProgressBar::SetProgress(float value, float min, float max) {
    // A value of 0.5 between 0 and 0.5 gives 0.25, which is dropped if the bar is already there or
    // further.
    if (const float target = min + value * (max - min); target > _progress)
        _progressBar->fillAmount = _progress = target;
}

void LoadingProgressBar::Enable() {
    _canvasGroup->alpha = 1;
    _progress = 0;
    // A creep left over from an earlier call would run beside the new one and double the pace.
    _coroutine.Stop();
    _coroutine = StartRoutine(Creep());
}

void LoadingProgressBar::Disable() {
    _canvasGroup->alpha = 0;
    _coroutine.Stop();
}

Routine LoadingProgressBar::Creep() {
    while (_progress < 1) {
        co_await Wait::Frame();
        // At 0.5, with a share of 0.1 and a frame of 0.02 seconds, this adds 0.5 * 0.002 = 0.001,
        // so the steps shrink as the bar fills.
        SetProgress(Platform::Lerp(_progress, 1, Time::Delta() * _passiveProgress), 0, 1);
    }
}

}

/*
 * Shows and hides a window by its canvas group, and decides which ways the screen may turn.
 * Visibility, input and the Enabled flag change together, so they stay in step. The orientation
 * helpers share the one current screen object, with its autorotation flags and its mode.
 */
#include "account/windows/WindowPresenter.h"

#include "platform/canvas/CanvasElement.h"
#include "platform/tween/Tween.h"

namespace Solvex::Glimra {

using Platform::Orientation;
using Platform::ScreenOrientation;

namespace {

// The flags are set before the mode, so auto-rotation starts with the new limits.
void AutoRotate(bool toLandscape, bool toPortrait) {
    Orientation& screen = Orientation::Current();
    screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = toLandscape;
    screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = toPortrait;
    screen.Set(ScreenOrientation::AutoRotation);
}

}

void WindowPresenter::Describe(Fields<WindowPresenter>& fields) {
    fields.Add("Type", &WindowPresenter::Type).Required();
    fields.Add("_canvasGroup", &WindowPresenter::_canvasGroup).Required();
    fields.Add("_panel", &WindowPresenter::_panel);
}

void WindowPresenter::EnableCanvasGroup() {
    // Only a hidden window springs up; enabling it again leaves the panel alone. A leftover tween
    // is killed first, then the scale runs from 0.85 to 1, passing 1 briefly because of OutBack.
    if (_panel && !Enabled) {
        Tweens::KillAll(_panel);
        _panel->SetLocalScale(Vec3(0.85f));
        Tweens::Scale(_panel, 1, 0.25f).SetEase(Ease::OutBack);
    }
    _canvasGroup->alpha = 1;
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = Enabled = true;
}

void WindowPresenter::DisableCanvasGroup() {
    _canvasGroup->alpha = 0;
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = Enabled = false;
}

void GameOrientation::Describe(Fields<GameOrientation>& fields) {
    fields.Add("_appOrientation", &GameOrientation::_appOrientation);
}

bool GameOrientation::ChangedToLandscape() {
    const ScreenOrientation now = Orientation::Current().Get();
    return now == ScreenOrientation::LandscapeLeft || now == ScreenOrientation::LandscapeRight;
}

void GameOrientation::UnlockAutoOrientation() {
    AutoRotate(true, true);
}

void GameOrientation::LockPortraitOrientation() {
    // Changes the flags and not the mode, so they matter once auto-rotation is on.
    Orientation::Current().autorotateToPortrait = Orientation::Current().autorotateToPortraitUpsideDown = false;
}

void GameOrientation::SetLandscapeOrientationPosibility() {
    AutoRotate(true, false);
}

void GameOrientation::SetPortraitOrientation() {
    // Turns the screen at once; auto-rotation then allows just the two upright positions.
    Orientation::Current().Set(ScreenOrientation::Portrait);
    AutoRotate(false, true);
}

void GameOrientation::SetLandscapeOrientation() {
    Orientation::Current().Set(ScreenOrientation::LandscapeLeft);
    AutoRotate(true, false);
}

}

/*
 * Runs the account windows that inform, greet or ask, and the one that wants the device turned.
 * They show and hide through the canvas group of their base class, and those with buttons tie the
 * clicks to themselves in Awake. The orientation window has the longest path: Enable starts a
 * looped animation and a routine that watches the tilt, and the routine closes the window once the
 * screen is sideways and the notice of a lost connection is gone. That window needs Construct
 * before it is opened or closed, because both put back the pose noted there.
 */
#include "account/windows/NoticeWindows.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "account/widgets/ImagesCarousel.h"
#include "platform/canvas/Button.h"

namespace Solvex::Glimra {

namespace {

// One pass of StartAnimation adds up to 4.5: four arrow moves and a pause of 0.5 each, and two
// phone turns of 1 each.
constexpr float ShortAnimationTime = 0.5f;
constexpr float LongAnimationTime = 1;
// A distance is where an arrow ends on its local X axis, not how far it travels: going from 170 to
// 125 moves it 45 inwards.
constexpr float LongArrowDistance = 170;
constexpr float MiddleArrowDistance = 125;
constexpr float ShortArrowDistance = 105;
constexpr float PhoneRotationAngle = 90;

}

void NotifyWindowPresenter::Describe(Fields<NotifyWindowPresenter>& fields) {
    fields.Base<WindowPresenter>();
    fields.Add("_closeButton", &NotifyWindowPresenter::_closeButton);
}

void NotifyWindowPresenter::Awake() {
    // A window without this button is closed only by other code that calls Disable.
    if (_closeButton)
        _closeButton->onClick.Add(this, &NotifyWindowPresenter::Disable);
}

void ProcessWindowPresenter::Describe(Fields<ProcessWindowPresenter>& fields) {
    fields.Base<WindowPresenter>();
    fields.Add("_loadingImage", &ProcessWindowPresenter::_loadingImage).Required();
}

void ProcessWindowPresenter::Update() {
    // The window stays active while hidden, so Update goes on being called, and this check keeps
    // the image still until it can be seen.
    if (Enabled)
        _loadingImage->Rotate({0, 0, 2});
}

void HelloWindowPresenter::Describe(Fields<HelloWindowPresenter>& fields) {
    fields.Base<WindowPresenter>();
    fields.Add("_imagesCarousel", &HelloWindowPresenter::_imagesCarousel).Required();
    fields.Add("_startButton", &HelloWindowPresenter::_startButton).Required();
}

void HelloWindowPresenter::Awake() {
    _startButton->onClick.Add(this, &HelloWindowPresenter::Disable);
}

void HelloWindowPresenter::Enable(bool) {
    // The carousel is enabled before the window shows, and Disable hides the window before it
    // stops the carousel, so both switches happen out of sight.
    _imagesCarousel->Enable();
    EnableCanvasGroup();
}

void HelloWindowPresenter::Disable() {
    DisableCanvasGroup();
    _imagesCarousel->Disable();
}

void DeleteAccountWindowPresenter::Describe(Fields<DeleteAccountWindowPresenter>& fields) {
    fields.Base<WindowPresenter>();
    fields.Add("_okButton", &DeleteAccountWindowPresenter::_okButton).Required();
    fields.Add("_cancelButton", &DeleteAccountWindowPresenter::_cancelButton).Required();
}

void DeleteAccountWindowPresenter::Awake() {
    _okButton->onClick.Add(this, &DeleteAccountWindowPresenter::OnOkButtonClick);
    _cancelButton->onClick.Add(this, &DeleteAccountWindowPresenter::Disable);
}

void DeleteAccountWindowPresenter::Enable(Action onDeleteAccount) {
    EnableCanvasGroup();
    AnalyticsGlimraService::SendAccountDeletionWindow();
    // Each opening replaces the action, so one left from a cancelled question is not run later.
    _onDeleteAccount = std::move(onDeleteAccount);
}

void DeleteAccountWindowPresenter::OnOkButtonClick() {
    // The action runs while the window is still shown. Cancel goes straight to Disable and leaves
    // the action unrun.
    _onDeleteAccount();
    Disable();
}

void OrientationChangeAnimation::Describe(Fields<OrientationChangeAnimation>& fields) {
    fields.Add("_phoneRT", &OrientationChangeAnimation::_phoneRT).Required();
    fields.Add("_arrowsRT", &OrientationChangeAnimation::_arrowsRT).Required();
    fields.Add("_leftArrowRT", &OrientationChangeAnimation::_leftArrowRT).Required();
    fields.Add("_rightArrowRT", &OrientationChangeAnimation::_rightArrowRT).Required();
}

// Must run while the nodes are at rest and before the first StartAnimation, which begins by
// restoring this pose. Otherwise the default values would be restored, and both arrows would land
// at the same point.
void OrientationChangeAnimation::Construct() {
    _phoneQuaternion = _phoneRT->LocalRotation();
    _arrowsQuaternion = _arrowsRT->LocalRotation();
    _leftArrowPosition = _leftArrowRT->LocalPosition();
    _rightArrowPosition = _rightArrowRT->LocalPosition();
}

void OrientationChangeAnimation::StartAnimation() {
    // Ends a loop that is already running, so a second call does not leave two sequences moving
    // the same nodes.
    StopAnimation();
    _sequence = Platform::Sequence(this);
    // The arrows open to 170 before each turn, then close to 125 around the turned phone and to
    // 105 around the phone turned back.
    SpreadArrows(LongArrowDistance);
    _sequence.Append(Tweens::LocalRotate(_phoneRT, {0, 0, PhoneRotationAngle}, LongAnimationTime));
    SpreadArrows(MiddleArrowDistance);
    _sequence.AppendInterval(ShortAnimationTime);
    SpreadArrows(LongArrowDistance);
    _sequence.Append(Tweens::LocalRotate(_phoneRT, Vec3(0), LongAnimationTime));
    SpreadArrows(ShortArrowDistance);
    _sequence.SetDelay(ShortAnimationTime).SetLoops(Tween::ForEver);
}

void OrientationChangeAnimation::SpreadArrows(float distance) {
    // Append puts this move at the end of the sequence, and Join runs the other arrow alongside
    // it, so the pair is one step of 0.5. With 170, the left arrow ends at x = -170 and the right
    // one at 170.
    _sequence.Append(Tweens::LocalMove(_leftArrowRT, Tweens::Axis::X, -distance, ShortAnimationTime));
    _sequence.Join(Tweens::LocalMove(_rightArrowRT, Tweens::Axis::X, distance, ShortAnimationTime));
}

void OrientationChangeAnimation::StopAnimation() {
    _sequence.Kill();
    _phoneRT->SetLocalRotation(_phoneQuaternion);
    _arrowsRT->SetLocalRotation(_arrowsQuaternion);
    _leftArrowRT->SetLocalPosition(_leftArrowPosition);
    _rightArrowRT->SetLocalPosition(_rightArrowPosition);
}

void OrientationChangeWindowPresenter::Describe(Fields<OrientationChangeWindowPresenter>& fields) {
    fields.Base<WindowPresenter>();
    fields.Add("_orientationChangeAnimation", &OrientationChangeWindowPresenter::_orientationChangeAnimation)
        .Required();
}

void OrientationChangeWindowPresenter::Construct(IInternetChecker& internetChecker) {
    _internetChecker = internetChecker;
    _orientationChangeAnimation.Construct();
}

void OrientationChangeWindowPresenter::Enable() {
    EnableCanvasGroup();
    _orientationChangeAnimation.StartAnimation();
    AnalyticsGlimraService::SendChangeOrientationWindow();
    // Stops the wait of an earlier opening, so that at most one routine watches the tilt and
    // closes the window.
    _waitPhoneRotateCoroutine.Stop();
    _waitPhoneRotateCoroutine = StartRoutine(WaitPhoneRotate());
}

void OrientationChangeWindowPresenter::Disable() {
    // CloseAllWindows reaches this window even when it is hidden, so the event depends on the
    // flag. The test has to come before DisableCanvasGroup, which clears it.
    if (Enabled)
        AnalyticsGlimraService::SendPlayerRotateDevice();
    DisableCanvasGroup();
    _waitPhoneRotateCoroutine.Stop();
    _orientationChangeAnimation.StopAnimation();
}

Routine OrientationChangeWindowPresenter::WaitPhoneRotate() {
    using enum Platform::ScreenOrientation;
    GameOrientation::UnlockAutoOrientation();
    while (!GameOrientation::ChangedToLandscape()) {
        const float tilt = Platform::SystemInfo::Current().acceleration.x;
        // A tilt of -0.6 picks LandscapeLeft and 0.6 picks LandscapeRight; 0.3, or exactly 0.5
        // either way, waits another 0.1 seconds.
        if (tilt < GameOrientation::DeltaToLandscapeLeft || tilt > GameOrientation::DeltaToLandscapeRight) {
            Platform::Orientation::Current().Set(tilt < 0 ? LandscapeLeft : LandscapeRight);
            // Portrait is barred before auto-rotation is given back, so the screen cannot swing
            // upright again.
            GameOrientation::LockPortraitOrientation();
            Platform::Orientation::Current().Set(AutoRotation);
        } else {
            co_await Wait::Seconds(GameOrientation::CheckTime);
        }
    }
    // Needed when the screen has turned by itself: the loop then ends without the branch above,
    // and portrait is still allowed.
    GameOrientation::LockPortraitOrientation();
    co_await Wait::Until([this] { return !_internetChecker->HasInternet(); });
    Disable();
}

}

/*
 * Gives buttons and popups their sounds and motion. ButtonListener notes presses as they arrive
 * and raises its own events later, from Update; all listeners share one global count of held
 * buttons, by which those that aren't multi-touch fall silent while another is held.
 */
#include "ui/widgets/Feedback.h"

#include "platform/canvas/Button.h"
#include "platform/tween/Tween.h"

#include <glm/ext/matrix_transform.hpp>

namespace Tofkin::Ui::Common {

namespace {

constexpr float PressSeconds = 0.2f;

struct HeldListeners {
    int count = 0;
};

void CountRelease() {
    // ResetButtonListener may have cleared the count while a button was held; its release must not
    // take it to -1.
    Global<HeldListeners>().count = std::max(ButtonListener::CountDownBtn() - 1, 0);
}

}

void ClickSound::Describe(Fields<ClickSound>& fields) {
    fields.Add("_sound", &ClickSound::_sound);
}

void ClickSound::OnPointerClick(const Platform::PointerEvent&) {
    // A node without a Selectable sounds too; only a control that is not interactable is silent.
    if (const auto control = GetComponent<Platform::Selectable>(); !control || control->IsInteractable())
        SoundExtensions::Play(_sound);
}

void PopIn::Describe(Fields<PopIn>& fields) {
    fields.Add("_sound", &PopIn::_sound);
}

void PopIn::Awake() {
    SoundExtensions::Play(_sound);
    _scale = 0.7f;
    Tweens::Value(_scale, 1.f, 0.25f, {this, [this](float scale) { _scale = scale; }}).SetEase(Ease::OutBack);
}

void PopIn::Restyle(Platform::CanvasStyle& style) const {
    if (_scale == 1)
        return;
    const Vec3 centre = GetNode().Position();
    // Scales about the node's position, which stays put: at 0.7, a point 100 away is drawn 70
    // away.
    style.warp = glm::translate(glm::scale(glm::translate(style.warp, centre), Vec3(_scale)), -centre);
}

void ButtonListener::Describe(Fields<ButtonListener>& fields) {
    fields.Add("_maxScale", &ButtonListener::_maxScale);
    fields.Add("_isMultiTouch", &ButtonListener::_isMultiTouch);
}

int ButtonListener::CountDownBtn() {
    return Global<HeldListeners>().count;
}

void ButtonListener::ResetButtonListener() {
    Global<HeldListeners>() = {};
}

void ButtonListener::OnPointerDown(const Platform::PointerEvent& event) {
    // A second finger on the same button doesn't count again, so each listener adds at most one.
    if (!std::exchange(_pressed, true))
        ++Global<HeldListeners>().count;
    Tweens::Scale(GetNode(), _maxScale, PressSeconds);
    _currentEvent = event;
    PlaySound(Sound::SFX0011_Btn);
}

void ButtonListener::OnPointerUp(const Platform::PointerEvent& event) {
    if (std::exchange(_pressed, false))
        CountRelease();
    Tweens::Scale(GetNode(), 1.f, PressSeconds);
    _currentEvent = event;
}

void ButtonListener::Update() {
    if (!_currentEvent)
        return;
    // Taking the event out makes BtnUp fire once per release. A press that ends before the next
    // Update raises only BtnUp.
    if (!_pressed)
        BtnUp.Raise(*std::exchange(_currentEvent, std::nullopt));
    else if (CountDownBtn() == 1 || _isMultiTouch)
        BtnDown.Raise(*_currentEvent);
}

void ButtonListener::OnFocus(bool focused) {
    if (!focused)
        Tweens::Scale(GetNode(), 1.f, PressSeconds);
}

// One that goes away under a finger never hears of the release, and would silence all the others for good.
void ButtonListener::OnDisable() {
    // The event is there whenever _pressed is set: OnPointerDown sets both, and Update clears it
    // only after the release.
    if (_pressed)
        OnPointerUp(*_currentEvent);
}

}

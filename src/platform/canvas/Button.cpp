/*
 * Gives controls their response to a finger. An accepted press notes the time, its release notes
 * it again, and Restyle turns the time since then into a squash and a shade whenever the canvas
 * asks, so no animation has to run in between. Button and Toggle act on the click and ask
 * IsInteractable first, while code may still call SetOn on a toggle that fingers can't use.
 */
#include "platform/canvas/Button.h"

#include "platform/core/Time.h"

#include <glm/ext/matrix_transform.hpp>

namespace Platform {

namespace {

constexpr float SpringSeconds = 0.35f;
// In canvas units: how far the edges give way, and the size from which a control is a backdrop and stays still.
constexpr float SquashDepth = 14;
constexpr float BackdropSize = 900;

}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::interactable);
    fields.Add("squash", &Selectable::squash);
    fields.Add("greyWhenDisabled", &Selectable::greyWhenDisabled);
}

bool Selectable::IsInteractable() const {
    return interactable && std::ranges::none_of(GetNode().GetComponentsInParent<CanvasGroup>(), [](const auto& group) {
               return group->IsEnabled() && !group->interactable;
           });
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable())
        return;
    _held = true;
    _heldChangedAt = Time::RealNow();
    Pointer::Select(GetNode());
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Without an accepted press there is nothing to spring back from.
    if (std::exchange(_held, false))
        _heldChangedAt = Time::RealNow();
}

void Selectable::OnDisable() {
    _held = false;
    // Back to the field's first value, so a control enabled again doesn't resume its spring.
    _heldChangedAt = -1;
}

// A press starts at 0.6, so it shows at once, and reaches 1 after 0.05 seconds. At 0.1225 seconds
// after the release, t is 0.35 and the result 0.4225 * cos(3.15), about -0.42: larger than at
// rest.
float Selectable::Squash() const {
    const float seconds = static_cast<float>(Time::RealNow() - _heldChangedAt);
    if (_held)
        return Lerp(0.6f, 1.0f, seconds / 0.05f);
    const float t = seconds / SpringSeconds;
    return t < 1 ? (1 - t) * (1 - t) * std::cos(t * 9) : 0;
}

void Selectable::Restyle(CanvasStyle& style) const {
    // Looks at its own switch alone, so a group that is not interactable doesn't grey it.
    if (!interactable && greyWhenDisabled)
        style.grey = true;
    const Rect& rect = GetNode().GetRect();
    const float amount = squash && std::min(rect.size.x, rect.size.y) < BackdropSize ? Squash() : 0;
    const Mat4& toWorld = GetNode().LocalToWorld();
    if (amount == 0 || glm::determinant(toWorld) == 0)
        return;
    // A control of 800 by 200 gives 28 / 800 = 0.035 across, 14 units at each edge, and down the
    // cap of 0.12 instead of 0.14.
    const Vec2 give = glm::min(2 * SquashDepth / glm::max(rect.size, Vec2(1)), Vec2(0.08f, 0.12f));
    const Vec3 center(rect.Center(), 0);
    const Mat4 shrunk = glm::scale(glm::translate(toWorld, center), Vec3(1.0f - give * amount, 1));
    // The warp works in world space: back to the node's own space, scale about the centre, and out
    // again.
    style.warp *= glm::translate(shrunk, -center) * glm::inverse(toWorld);
    const float shade = 1 - 0.08f * std::max(amount, 0.0f);
    style.tint = style.tint * Color{shade, shade, shade};
}

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Selectable>();
    fields.Add("onClick", &Button::_commands);
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    for (const Command& command : _commands)
        command();
    onClick.Raise();
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Selectable>();
    fields.Add("isOn", &Toggle::_isOn);
    fields.Add("whenOn", &Toggle::_whenOn);
    fields.Add("whenOff", &Toggle::_whenOff);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn)
        return;
    // The nodes switch first, so listeners find the toggle in its new state.
    SetOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whenOn)
        _whenOn->SetActive(on);
    if (_whenOff)
        _whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        SetOn(!_isOn);
}

}

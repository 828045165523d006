/*
 * Keeps a value within a range and shows it by a fill and a handle. A press or a drag turns the
 * finger's place into a value and hands it to SetValue, as the setters of the limits do with the
 * present one, so that limits and rounding apply in one place. Show then derives the fill and the
 * handle from the value's share of the range.
 */
#include "platform/canvas/Slider.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"

namespace Platform {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Selectable>();
    fields.Add("minValue", &Slider::_minValue);
    fields.Add("maxValue", &Slider::_maxValue);
    fields.Add("value", &Slider::_value);
    fields.Add("wholeNumbers", &Slider::_wholeNumbers);
    fields.Add("vertical", &Slider::_vertical);
    fields.Add("fill", &Slider::_fill);
    fields.Add("handle", &Slider::_handle);
}

Slider::Slider() {
    squash = greyWhenDisabled = false;
}

void Slider::SetValue(float value) {
    if (std::isnan(value))
        return;
    // Rounds before it clamps, so a limit that isn't whole can still be reached: 2.7 in 0..2.5
    // becomes 3, then 2.5. If the limits cross while they are set one after the other, the minimum
    // wins.
    value = std::max(_minValue, std::min(_wholeNumbers ? std::round(value) : value, _maxValue));
    const bool changed = std::exchange(_value, value) != value;
    // Needed even for an unchanged value, whose share moves with the limits.
    Show();
    if (changed)
        onValueChanged.Raise(value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    // The handle's anchors are fractions of its parent, so measuring along that parent puts the
    // handle under the finger.
    const Node& track = _handle ? *_handle->Parent() : GetNode();
    const Rect& rect = track.GetRect();
    const float along = Canvas::ScreenToLocal(track, event.position)[_vertical];
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(rect.min[_vertical], rect.Max()[_vertical], along)));
}

void Slider::Show() {
    const float share = NormalizedValue();
    const auto anchor = [this](Node& node, float from, float to) {
        Vec2 min = node.AnchorMin(), max = node.AnchorMax();
        min[_vertical] = from;
        max[_vertical] = to;
        node.SetAnchors(min, max);
    };
    if (_handle)
        anchor(*_handle, share, share);
    if (!_fill)
        return;
    // A fill at 0.3 gets either that amount or anchors from 0 to 0.3.
    if (const Ref<Image> image = _fill->GetComponent<Image>(); image && image->fill != Image::Fill::None)
        image->fillAmount = share;
    else
        anchor(*_fill, 0, share);
}

}

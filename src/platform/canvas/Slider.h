#pragma once

#include "platform/canvas/Button.h"

namespace Platform {

// A value within a range, shown by a fill that grows across its parent and a handle that travels along its own. With
// `interactable: false` it is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);
    Slider();

    // Raised for every change, by a finger or by code.
    Event<float> onValueChanged;

    float GetValue() const { return _value; }
    // Clamps to the range.
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    // The value as a share of the range.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void Show();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    // Bottom to top instead of left to right.
    bool _vertical = false;
    // With a filled Image its amount follows the value; otherwise its anchors do.
    Ref<Node> _fill;
    Ref<Node> _handle;
};

}

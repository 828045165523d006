#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/input/Pointer.h"

namespace Platform {

// The base of buttons, toggles, sliders and input fields. A finger reaches it through any graphic on or below its node.
// Its looks are changed only while drawing, so they never fight a tween of the node's scale or colour.
class Selectable : public CanvasElement, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    bool interactable = true;
    // Whether it squashes under a finger. One that fills the screen never does.
    bool squash = true;
    // Whether it turns grey while `interactable` is off.
    bool greyWhenDisabled = true;

    // Also false within a canvas group that is not interactable.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Restyle(CanvasStyle& style) const override;

protected:
    void OnDisable() override;

private:
    // 0 at rest, 1 when fully pressed, and below 0 as it springs back.
    float Squash() const;

    bool _held = false;
    double _heldChangedAt = -1;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    // Raised after the commands that content lists under the same name.
    Event<> onClick;

    // Does what a tap does: nothing unless the button is active and interactable.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    std::vector<Command> _commands;
};

// A switch that a tap flips. It shows one node while on, and another while off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Toggle>& fields);

    // Raised for every change, by a finger or by SetOn.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetOnWithoutNotify(_isOn); }

private:
    bool _isOn = false;
    Ref<Node> _whenOn;
    Ref<Node> _whenOff;
};

}

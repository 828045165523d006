#pragma once

#include "platform/Platform.h"
#include "platform/canvas/Button.h"

namespace Controllers::Ui {

// A toggle that reports every tap, even while it is not interactable.
class ToggleWithClick : public Platform::Toggle {
public:
    void OnPointerClick(const Platform::PointerEvent& event) override {
        Toggle::OnPointerClick(event);
        OnClick.Raise();
    }

    Event<> OnClick;
};

}

namespace Tofkin {
using ::Controllers::Ui::ToggleWithClick;
}

#pragma once

#include "platform/Platform.h"

namespace Tofkin::Ui::Common {

// Makes the button on its node ask for a cross-promotion popup.
class PopupButtonListener : public Component {
    void Start() override;
    void OnClicked();
};

}

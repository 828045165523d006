#pragma once

#include "platform/Platform.h"

namespace Tofkin::Ui::Common {

// Makes the button on its node ask for a cross-promotion popup.
class PopupButtonListener : public Component {
public:
    static void Describe(Fields<PopupButtonListener>& fields);

private:
    void Start() override;
    void OnClicked();

    // Takes the button away when popups are off on its first frame.
    bool _hideWithoutPopups = false;
};

}

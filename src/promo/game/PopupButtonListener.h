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
    void ShowWhilePopupCanCome();

    // Shows the button only while a tap can bring a popup: not while popups are off, before their settings have
    // come, nor during the first wait, a popup or its cooldown.
    bool _hideWithoutPopups = false;
    Subscription _watch;
};

}

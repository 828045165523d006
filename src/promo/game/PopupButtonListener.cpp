#include "promo/game/PopupButtonListener.h"

#include "platform/canvas/Button.h"
#include "promo/crosspromo/PopupManager.h"

namespace Tofkin::Ui::Common {

void PopupButtonListener::Describe(Fields<PopupButtonListener>& fields) {
    fields.Add("_hideWithoutPopups", &PopupButtonListener::_hideWithoutPopups);
}

void PopupButtonListener::Start() {
    if (_hideWithoutPopups && !CrossPromo::Program::PopupManager::Instance)
        GetNode().SetActive(false);
    if (const auto button = GetComponent<Platform::Button>())
        button->onClick.Add(this, &PopupButtonListener::OnClicked);
}

void PopupButtonListener::OnClicked() {
    CrossPromo::Program::PopupManager::ShowPopupPayedApp();
}

}

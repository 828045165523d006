/*
 * Turns a tap on a button into a request for a cross-promotion popup and, if so configured, hides
 * the button while no popup can come.
 */
#include "promo/game/PopupButtonListener.h"

#include "platform/canvas/Button.h"
#include "promo/crosspromo/PopupManager.h"

namespace Tofkin::Ui::Common {

void PopupButtonListener::Describe(Fields<PopupButtonListener>& fields) {
    fields.Add("_hideWithoutPopups", &PopupButtonListener::_hideWithoutPopups);
}

void PopupButtonListener::Start() {
    if (_hideWithoutPopups) {
        // Checked once right away, so the button's state is right before the timer first runs.
        ShowWhilePopupCanCome();
        // The node may be off, and this goes on all the same.
        _watch = Timers::EveryFrame({this, &PopupButtonListener::ShowWhilePopupCanCome});
    }
    if (const auto button = GetComponent<Platform::Button>())
        button->onClick.Add(this, &PopupButtonListener::OnClicked);
}

void PopupButtonListener::ShowWhilePopupCanCome() {
    GetNode().SetActive(CrossPromo::Program::PopupManager::CanShowPopupPayedApp());
}

void PopupButtonListener::OnClicked() {
    CrossPromo::Program::PopupManager::ShowPopupPayedApp();
}

}

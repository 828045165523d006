#include "promo/game/PopupButtonListener.h"

#include "platform/canvas/Button.h"
#include "promo/crosspromo/PopupManager.h"

namespace Tofkin::Ui::Common {

void PopupButtonListener::Start() {
    if (const auto button = GetComponent<Platform::Button>())
        button->onClick.Add(this, &PopupButtonListener::OnClicked);
}

void PopupButtonListener::OnClicked() {
    CrossPromo::Program::PopupManager::ShowPopupPayedApp();
}

}

/*
 * Shows or hides the account buttons of the settings on each update, by plugin availability and
 * sign-in state, and passes their clicks to the sign-in UI.
 */
#include "account/windows/SettingsButtons.h"

#include "account/boot/PreloadService.h"
#include "account/session/GlimraAccessManager.h"
#include "account/windows/GlimraSignInHandlerUI.h"
#include "platform/canvas/Button.h"

namespace Solvex::Glimra {

void AccountButton::Describe(Fields<AccountButton>& fields) {
    fields.Add("_button", &AccountButton::_button).Required();
}

void AccountButton::OnEnable() {
    _listening = _button->onClick.Add(this, &AccountButton::OnClick);
    // Sets the button right away, without waiting for the next update.
    Update();
}

void AccountButton::Update() {
    const bool isOn = PreloadService::Instance && PreloadService::Instance->IsPluginAwailable;
    // Switches the button's node and not this one, which must stay active for Update to bring the
    // button back.
    _button->GetNode().SetActive(isOn && GlimraSignInHandlerUI::Instance &&
                                 IsOffered(GlimraAccessManager::IsSignedIn()));
}

void GlimraButton::OnClick() {
    GlimraSignInHandlerUI::Instance->OnGlimraButtonClick();
}

void DeleteAccountButton::OnClick() {
    GlimraSignInHandlerUI::Instance->OnDeleteAccountButtonClick();
}

}

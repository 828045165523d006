/*
 * Connects a button to the action on its own node and supplies the support and privacy actions.
 * Neither asks for the gate itself; both just hand an address to OpenBrowser.
 */
#include "ui/parents/ParentProtectedButton.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "account/remote/Links.h"
#include "platform/canvas/Button.h"
#include "ui/parents/ParentControllWindow.h"

namespace Tofkin {

using Solvex::Glimra::WebViewPresenter::OpenBrowser;

void Ui::RegisterParentTypes() {
    Platform::RegisterTypes<ParentProtectedButton, UI::GoToSupportAction, UI::ShowPrivacyAction,
                            UI::View::VidloWindow::GoTuVidlo, ParentControllWindow, ParentPopupButton>();
}

void Ui::ParentProtectedButton::Start() {
    // The action is fetched once, here, so both components must be on the node by then.
    GetComponent<Platform::Button>()->onClick.Add(GetComponent<ParentProtectedAction>()->ProtectedAction());
}

Action UI::GoToSupportAction::ProtectedAction() {
    return {this, [] {
                OpenBrowser(Links::Support(),
                            Action::Unowned(Solvex::Glimra::AnalyticsGlimraService::SendSupportButtonClickOnSetting));
            }};
}

Action UI::ShowPrivacyAction::ProtectedAction() {
    return {this, [] { OpenBrowser(Links::Privacy()); }};
}

}

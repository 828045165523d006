/*
 * Turns a tap on a button into a change of room state and, when a template is set, the opening of
 * a window. Start hooks SetClickAction to the click.
 */
#include "ui/windows/NavigationButton.h"

#include "core/EnvironmentStateController.h"
#include "platform/canvas/Button.h"
#include "ui/UiController.h"

namespace Tofkin::UI {

void NavigationButton::Describe(Fields<NavigationButton>& fields) {
    fields.Add("_windowToShow", &NavigationButton::Window);
    fields.Add("_transitionState", &NavigationButton::_transitionState);
    fields.Add("_closeCurrentWindow", &NavigationButton::_closeCurrentWindow);
    fields.Add("_hideAll", &NavigationButton::_hideAll);
}

void NavigationButton::Start() {
    GetComponent<Platform::Button>()->onClick.Add(this, &NavigationButton::SetClickAction);
}

void NavigationButton::SetClickAction() {
    EnvironmentStateController->ChangeState(_transitionState);
    if (!Window)
        return;
    // Both ways of hiding come before ShowWindow; after it, the new window could itself be the
    // current one or be hidden with the rest.
    if (_closeCurrentWindow)
        UiController->HideCurrentWindow();
    if (_hideAll)
        UiController->HideAll();
    // The flags are read from the template's prototype, because ShowWindow needs them before there
    // is an instance.
    const auto original = Window.Prototype().GetComponent<View::Window>();
    const Ref<Node> opened = UiController->ShowWindow(Window, original->OwnShowParams());
    OnWindowOpened(opened);
    if (_hideAll)
        opened->GetComponent<View::Window>()->Close.Add(UiController.Get(), &Ui::UiController::ShowAll);
}

}

/*
 * Keeps links out of the app behind a task for a parent: hold the one button that the text names
 * for a set time. ParentPopupButton does the timing and reports presses, releases and exits;
 * ParentControllWindow picks the target and turns those events into success or closing.
 * GuardTheWayOut installs the gate for the app, and ShowLoneGate and TellNotOpened work even
 * before the window manager exists.
 */
#include "ui/parents/ParentControllWindow.h"

#include "core/config/PrefabProvider.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"
#include "platform/data/Content.h"
#include "platform/data/Localization.h"
#include "platform/device/App.h"
#include "platform/scene/Scenes.h"
#include "ui/UiController.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowViews.h"

namespace Tofkin::Ui {

using Platform::PointerEvent;

void ParentPopupButton::Describe(Fields<ParentPopupButton>& fields) {
    fields.Add("_locKey", &ParentPopupButton::_locKey).Required();
    fields.Add("_timerTime", &ParentPopupButton::_timerTime);
}

std::string ParentPopupButton::PopupText() const {
    // The seconds are written without trailing zeros, so 3.0 reads "3" in the prompt.
    return Platform::Localization::Fill(Localize(_locKey), fmt::format("{:g}", _timerTime));
}

void ParentPopupButton::OnPointerDown(const PointerEvent&) {
    // A new press drops any running timer, so the time always counts from the latest press.
    _disposable.Dispose();
    _disposable = Timers::After(_timerTime, {this, [this] { TimeComplete.Raise(); }});
    PointerDown.Raise(this);
}

void ParentPopupButton::OnPointerUp(const PointerEvent&) {
    // The timer stops before listeners hear of the release, so a hold that was cut short can't
    // complete afterwards.
    _disposable.Dispose();
    PointerUp.Raise(this);
}

void ParentPopupButton::OnPointerExit(const PointerEvent&) {
    _disposable.Dispose();
    PointerExit.Raise(this);
}

void ParentControllWindow::Describe(Fields<ParentControllWindow>& fields) {
    fields.Add("_text", &ParentControllWindow::_text).Required();
    fields.Add("_buttons", &ParentControllWindow::_buttons).Required();
    fields.Add("_fader", &ParentControllWindow::_fader).Required();
}

void ParentControllWindow::Start() {
    const int chosen = Platform::Random::Shared().Range(0, static_cast<int>(_buttons.size()));
    const Ref<ParentPopupButton> target = _buttons.at(static_cast<size_t>(chosen));
    _text->text = target->PopupText();

    // Failing only hides the window; the wrong action runs from the Close event. A mistake and an
    // ordinary closing therefore end the same way.
    const Callback<Ref<ParentPopupButton>> fail(this, [this](Ref<ParentPopupButton>) { Hide(); });
    target->TimeComplete.Add(this, &ParentControllWindow::Succeed);
    // Leaving the button counts as a mistake only after a press, so the exit handler is added
    // then; a pointer that merely passes over does no harm.
    target->PointerDown.Add(this, [fail](Ref<ParentPopupButton> held) { held->PointerExit.Add(fail); });
    target->PointerUp.Add(fail);
    for (const auto& button : _buttons)
        if (button != target)
            button->PointerDown.Add(fail);
    // The action is looked up at closing time, so one that is set after Start still counts.
    _failOnClose = GetComponent<Window>()->Close.Add(this, [this] { _wrongAction(); });
}

void ParentControllWindow::Succeed() {
    // The target's timer can outlive the window's closing, for example when a second finger
    // presses a wrong button during the hold. That must not count as success.
    if (GetComponent<Window>()->IsClosed())
        return;
    // Has to come before Hide, or closing after a success would run the wrong action as well. It
    // also covers the release that follows a completed hold, which calls Hide again.
    _failOnClose.Dispose();
    _succeedAction();
    Hide();
}

void ParentControllWindow::Hide() {
    GetComponent<Window>()->Hide();
}

void ParentControllWindow::DisableFaderAlpha() {
    // Only the alpha changes; the fader's node stays active.
    _fader->GetComponent<Platform::Image>()->color.a = 0;
}

void GuardTheWayOut() {
    Platform::App::SetGate([](const std::string&, Action open) {
        // Looked up at each request, since the window manager may not have been loaded when the
        // gate was set. The opening itself is handed over as the success action, so it happens
        // only after the hold.
        const Ref<UiController> ui = Platform::Scenes::FindComponent<UiController>();
        (ui ? ui->ShowParentWindow() : ShowLoneGate())->SetSucceedAction(std::move(open));
    });
    Platform::App::UrlNotOpened().Add(
        Callback<std::string>::Unowned([](const std::string& url) { TellNotOpened(url); }));
}

Ref<Node> TellNotOpened(const std::string& url) {
    // Before the window manager has loaded, the game hasn't chosen its language yet.
    if (!Platform::Scenes::FindComponent<UiController>())
        VendraUi::Localization::LocalizationInitializer::SelectDeviceLanguage();
    const Ref<Node> told = Template("parents/not-opened").Instantiate();
    // Kept across scenes, as a scene change during loading would otherwise take the message away.
    told->KeepAcrossScenes();
    const auto view = told->GetComponent<UI::View::ErrorView>();
    view->Title->text = Localization::Get("GATE_TITLE");
    view->Message->text = Localization::Get("LINK_NOT_OPENED") + "\n" + url;
    return told;
}

Ref<ParentControllWindow> ShowLoneGate() {
    // The game hasn't chosen its language yet, and the gate must speak the parent's.
    VendraUi::Localization::LocalizationInitializer::SelectDeviceLanguage();
    // The prefab list is loaded straight from content, because no window manager is there to
    // supply the window.
    const Ref<Node> gate = Platform::Content::Load<PrefabProvider>("config/prefabs")->ParentalWindow.Instantiate();
    gate->KeepAcrossScenes();
    return gate->GetComponent<ParentControllWindow>();
}

}

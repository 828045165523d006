/*
 * Carries a window from its content fields through showing to closing. The fields become flags,
 * which OwnShowParams hands to whoever opens the window by them. Show leads to OnShowed, at once
 * in the base and after a tween in the fading kind. The close buttons that StandartWindow::Start
 * hooks up lead to Hide, which raises the events and destroys the node.
 */
#include "ui/windows/Window.h"

#include "core/config/PrefabProvider.h"
#include "platform/canvas/Button.h"
#include "platform/tween/Tween.h"

namespace Tofkin::UI::View {

using Platform::Button;

void Window::Describe(Fields<Window>& fields) {
    fields.Add("_hideOnStateChange", &Window::_hideOnStateChange);
    fields.Add("_putInStack", &Window::_putInStack);
    fields.Add("_hidePreviousWindows", &Window::_hidePreviousWindows);
    fields.Add("_changeStateToEmpty", &Window::_changeStateToEmpty);
    fields.Add("_blockNewGrade", &Window::_blockNewGrade);
    fields.Add("_allowReplayKit", &Window::_allowReplayKit);
    fields.Add("_showReplayKitButton", &Window::_showReplayKitButton);
    fields.Add("_blockVoiceListener", &Window::_blockVoiceListener);
    fields.Command("Hide", &Window::Hide);
}

void Window::Hide() {
    // The flag is set before any handler runs, so a Close handler that calls Hide again returns
    // here instead of recursing.
    if (std::exchange(_closed, true))
        return;
    // There is no second try, so a failing handler must not leave the window on the screen.
    Close.RaiseGuarded();
    // These run after the Close handlers and before the node is destroyed, so both groups still
    // find the window's node in place.
    _hideListeners.RaiseGuarded();
    GetNode().Destroy();
}

// Flags not listed keep the defaults of ShowParams: BlockNewLevelShow and BlockAnimationSounds
// stay true, DownLayer and Render3D false.
ShowParams Window::OwnShowParams() const {
    return {.PutInStack = _putInStack,
            .PutInHideList = _hideOnStateChange,
            .BlockVoiceListener = _blockVoiceListener,
            .ChangeStateToEmpty = _changeStateToEmpty,
            .HidePreviousWindows = _hidePreviousWindows,
            .BlockGrade = _blockNewGrade,
            .AllowReplayKit = _allowReplayKit,
            .ShowReplayKitButton = _showReplayKitButton};
}

void StandartWindow::Describe(Fields<StandartWindow>& fields) {
    fields.Base<Window>();
    fields.Add("_buttonClose", &StandartWindow::_buttonClose);
    fields.Add("_buttonsCloseAdditional", &StandartWindow::_buttonsCloseAdditional);
    fields.Add("_showCurrency", &StandartWindow::_showCurrency);
}

Ref<Button> StandartWindow::CloseButton() const {
    if (_buttonClose)
        return _buttonClose;
    // The list grows while it is walked, which makes the search go level by level: with children A
    // and B, both names are checked before any child of A. The loop goes by index because
    // push_back may reallocate the vector.
    std::vector<Ref<Node>> nodes = GetNode().Children();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->Name() == "CloseButton")
            return nodes[i]->GetComponent<Button>();
        for (const Ref<Node>& child : nodes[i]->Children())
            nodes.push_back(child);
    }
    return {};
}

void StandartWindow::Start() {
    if (_showCurrency) {
        PrefabProviderProxy->PrefabProvider().Currency.Instantiate(GetNode());
        Log::Info("[[<color=green>CurrencyDebug </color>StandartWindow] Instantiate.");
    }
    for (const Ref<Button>& button : _buttonsCloseAdditional)
        if (button)
            button->onClick.Add(this, &StandartWindow::Hide);
    if (const Ref<Button> button = CloseButton())
        button->onClick.Add(this, &StandartWindow::Hide);
    else
        Log::Warning("Отсутствует кнопка CloseButton");
}

void StandardFadeInWindow::Describe(Fields<StandardFadeInWindow>& fields) {
    fields.Base<StandartWindow>();
    fields.Add("_fadeInDuration", &StandardFadeInWindow::_fadeInDuration);
}

void StandardFadeInWindow::Show() {
    auto group = GetComponent<Platform::CanvasGroup>();
    if (!group)
        group = GetNode().AddComponent<Platform::CanvasGroup>();
    // Starting from zero makes the fade run its whole way, half a second unless content sets
    // another duration. OnShowed waits for the tween's completion.
    group->alpha = 0;
    Tweens::Fade(group, 1, _fadeInDuration).OnComplete({this, &StandardFadeInWindow::OnShowedInvoke});
}

}

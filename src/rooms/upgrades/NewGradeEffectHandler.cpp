/*
 * Plays the change of a grade in two halves. ShowEffect first puts the old item in place through
 * showPrev and starts its effect; after EffectSeconds it puts in the new one through showNext and
 * turns on its EndEffect. GradeInProcess is true between the halves.
 */
#include "rooms/upgrades/NewGradeEffectHandler.h"

#include "platform/animation/Animator.h"
#include "rooms/upgrades/UpgradeViews.h"
#include "ui/UiController.h"

namespace Tofkin::Upgrades {

namespace {

constexpr float EffectSeconds = 2;

template <class View> void CloseWindowOf() {
    if (const auto view = Scenes::FindComponent<View>(Inactive::Include))
        view->template GetComponent<Window>()->Hide();
}

}

void UpgradeEffect::Describe(Fields<UpgradeEffect>& fields) {
    fields.Add("StartEffect", &UpgradeEffect::StartEffect).Required();
    fields.Add("EndEffect", &UpgradeEffect::EndEffect).Required();
    fields.Add("Animator", &UpgradeEffect::Animator).Required();
}

void UpgradeFader::Describe(Fields<UpgradeFader>& fields) {
    fields.Add("Fader", &UpgradeFader::Fader).Required();
}

void NewGradeEffectHandler::Describe(Fields<NewGradeEffectHandler>& fields) {
    fields.Add("_faderView", &NewGradeEffectHandler::_faderView).Required();
}

void NewGradeEffectHandler::ShowEffect(const EnvironmentItem& item, bool hideLocWindow, const ShowItem& showPrev,
                                       ShowItem showNext) {
    if (!dynamic_cast<const UpgradeItem*>(&item))
        return;
    // Set only after the type check, as a decoration starts no timer that would reset it.
    _gradeInProcess = true;
    PlaySound(Sound::SFX0100_UpgradeAction);
    CloseWindowOf<UI::View::HaveGradeYetView>();
    CloseWindowOf<UI::View::BuyUpgradePanelView>();
    // Switching it off first makes the overlay play again even if it is still active from the last
    // time.
    _faderView->Fader->SetActive(false);
    _faderView->Fader->SetActive(true);
    // The back key may close this window meanwhile, and another may be on top by the end.
    const Ref<Window> window = UiController->CurrentWindow();
    UiController->DisableCurrentWindow();

    if (const auto effect = FindEffect(showPrev)) {
        effect->StartEffect->SetActive(true);
        effect->Animator->SetTrigger(TriggerUpgrade);
    }
    // Takes over showNext because it runs long after this call has returned; showPrev is used at
    // once and can stay a reference.
    const auto finish = [this, window, hideLocWindow, showNext = std::move(showNext)] {
        _gradeInProcess = false;
        // FindEffect also places the new item, so this call must come before the window check and
        // must run even for a grade without an effect.
        if (const auto effect = FindEffect(showNext))
            effect->EndEffect->SetActive(true);
        if (!window)
            return;
        // Enabled even if it is about to hide, which undoes DisableCurrentWindow.
        window->Enable();
        if (hideLocWindow && window->CanHide)
            window->Hide();
    };
    Timers::After(EffectSeconds, {this, finish});
}

Ref<UpgradeEffect> NewGradeEffectHandler::FindEffect(const ShowItem& show) {
    const Ref<Node> item = show();
    return item ? item->GetComponentInChildren<UpgradeEffect>() : nullptr;
}

}

/*
 * Runs an action at once for a rested pet out of bed, and otherwise puts up a popup whose potion
 * view is filled by FastUsageController. The popup then waits for a drink or a tap.
 */
#include "economy/potions/MinigameFatigueHandler.h"

#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/potions/FastUsageController.h"
#include "platform/canvas/Button.h"
#include "ui/UiController.h"
#include "ui/hud/SmallViews.h"

namespace Minigames {

void MinigameFatigueHandler::CheckFatgue(Action action) {
    if (HasEnergy() && !GameStateProvider->InBed())
        return action();
    const auto view = Controller->ShowWindow<Tofkin::FastUsageView>(
        PrefabProviderProxy->PrefabProvider().RestrictedByEnergy, Tofkin::ShowParams::Popup());
    // Must come before the onClick.Add below, because it clears the button's listeners.
    FastUsageController->ShowPotion(Tofkin::PotionEnum::EnergyPotion, view);
    // One tap can reach this twice, by PotionUsed and then by onClick; the window, closed the
    // first time, stops a second run of the action.
    const auto letThrough = [=, this, window = view->GetComponent<Tofkin::Window>()] {
        if (window->IsClosed() || !HasEnergy())
            return;
        window->Hide();
        action();
    };
    FastUsageController->PotionUsed.Add(view, letThrough);
    // A rested pet in bed passes on the tap alone.
    view->Button->onClick.Add(view, letThrough);
}

float MinigameFatigueHandler::FatigueValue() const {
    return GameStateProvider->Fatigue().Value;
}

int MinigameFatigueHandler::FatigueHintCritValue() const {
    return ConfigProviderProxy->ParametrHintConfig().FatigueHint.CritValue;
}

}

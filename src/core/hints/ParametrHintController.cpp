/*
 * Runs the cycle of the pet's thought bubble. A repeating timer calls OnNext, which picks a need
 * and passes it to ShowHint; that stops the timer, opens the window and sets a second timer to
 * hide it. The closing of the window restarts the first timer, so checking and showing take turns.
 * Room changes restart the cycle too, and the two CanShowBubble flags can hold a bubble back
 * without stopping the checks.
 */
#include "core/hints/ParametrHintController.h"

#include "base/generic/RandomExtensions.h"
#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Image.h"
#include "presentation/pet/AgeSlot.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "rooms/kitchen/Eatable.h"
#include "ui/UiController.h"
#include "ui/hud/SmallViews.h"

namespace Tofkin {

const ::Config::TofkinConfig::Hints::ParametrHintConfig& ParametrHintController::HintConfig() const {
    return *ConfigProviderProxy->ConfigProvider().ParametrHintConfig;
}

void ParametrHintController::InitAfterTutor() {
    CanShowBubbleCommon = true;
    StartTimer();
}

void ParametrHintController::OnChangeEnviroment(EnviromentEnum) {
    // During the first run a room change must not start the checks; InitAfterTutor does that.
    if (GameStateProvider->GameState().TuttorialComplete)
        RestartTimer();
}

void ParametrHintController::StartTimer() {
    using enum EnviromentEnum;
    // Disposed before the room is tested, so that entering an excluded room leaves no old timer
    // running.
    _showTimer.Dispose();
    const EnviromentEnum room = EnvironmentStateController->CurrentState();
    if (room != Bath && room != Wath && room != Customroom && room != Grow)
        _showTimer = Timers::Every(HintConfig().TimeInterval, {this, &ParametrHintController::OnNext});
}

void ParametrHintController::StopTimer() {
    _showTimer.Dispose();
    HideHint();
}

void ParametrHintController::RestartTimer() {
    StopTimer();
    StartTimer();
}

void ParametrHintController::HideHint() {
    _hideTimer.Dispose();
    // The member is emptied first, so a nested call finds no window and does nothing.
    if (const auto window = std::exchange(_hintWindow, nullptr)) {
        // Hiding from here must not count as the bubble's own end: with the handler still
        // attached, StopTimer would set the timer going again.
        window->Close.Remove(this, &ParametrHintController::HintWindowOnClose);
        window->Hide();
    }
}

void ParametrHintController::OnNext() {
    Character::CharacterParams& pet = GameStateProvider->GameState().CharacterParams;
    const ParametrHint* urgent = nullptr;
    for (const Character::Parametr* need : std::initializer_list<const Character::Parametr*>{
             &pet.Happiness, &pet.Fatigue, &pet.Purity, &pet.PurityFace, &pet.Hunger}) {
        const ParametrHint& hint = HintConfig().GetParametr(*need);
        // A value equal to CritValue is already critical. The lowest Priority number wins, and on
        // a tie the need that stands earlier in the list above: with Hunger at 1 and Purity at 2,
        // both critical, Hunger is shown.
        if (need->Value <= hint.CritValue && (!urgent || hint.Priority < urgent->Priority))
            urgent = &hint;
    }
    if (urgent)
        ShowHint(*urgent);
}

void ParametrHintController::ShowHint(const ParametrHint& hint) {
    // The flag of the animation says nothing about a pet that is out of sight.
    if (!CanShowBubbleFromAnimation || !CanShowBubbleCommon || !_baseController ||
        !_baseController->IsActiveAndEnabled())
        return;
    // Comes after the checks above, so a skipped bubble leaves the timer running and is tried
    // again at the next tick. From here on, the close handler is what restarts it.
    StopTimer();

    ShowParams params = ShowParams::None();
    params.DownLayer = params.AllowReplayKit = true;
    _hintWindow = UiController->ShowWindow<Window>(PrefabProvider->PrefabProvider().ParametrHint, params);
    _hintWindow->Close.Add(this, &ParametrHintController::HintWindowOnClose);

    const auto view = _hintWindow->GetComponentInChildren<ParametrHintView>();
    const auto slot = _baseController->GetComponentInParent<AgeSlot>();
    // The slot is optional: a pet that doesn't stand below an AgeSlot passes null.
    view->SetAgePos(GameStateProvider->Age(), slot ? Ref<Node>(slot->GetNode()) : nullptr);
    view->Sprite->picture = PictureOf(hint, *view);
    // FoodPicture can return an empty picture; the bubble then appears with its image switched
    // off.
    view->Sprite->SetEnabled(static_cast<bool>(view->Sprite->picture));

    SetHandlerSafe("Thinking", true);
    // Calls the window's Hide and not HideHint, which would detach the close handler first and
    // leave the checks stopped.
    _hideTimer = Timers::After(HintConfig().Duration, {_hintWindow, &Window::Hide});
}

Platform::Picture ParametrHintController::PictureOf(const ParametrHint& hint, const ParametrHintView& view) const {
    if (hint.Type == HintConfig().HungerHint.Type)
        return FoodPicture();
    if (hint.Type == HintConfig().HappinessHint.Type)
        return view.Happiness;
    // Purity is the fallback, so the needs for the body and for the face share one picture.
    return hint.Type == HintConfig().FatigueHint.Type ? view.Fatigue : view.Purity;
}

Platform::Picture ParametrHintController::FoodPicture() const {
    std::vector<std::shared_ptr<Eatable>> foods;
    // Potions don't count as food here, and an id that the config doesn't know is skipped.
    for (const auto& portion : GameStateProvider->GameState().ItemsParams.FoodParams.AvailableEat())
        if (const auto food = ConfigProviderProxy->ConfigProvider().EatablesConfig->Find(portion->Id))
            if (food->Potion == PotionEnum::None)
                foods.push_back(food);
    // The stores are a fallback only: a single suitable food in the child's stock keeps them out
    // of the draw.
    if (foods.empty())
        foods = FindEatablesInStore();
    return foods.empty() ? Platform::Picture() : Qel::Generic::Extensions::RandomElement(foods)->Sprite();
}

std::vector<std::shared_ptr<Eatable>> ParametrHintController::FindEatablesInStore() const {
    std::vector<std::shared_ptr<Eatable>> foods;
    for (const FoodStoreSettings& store : ConfigProviderProxy->ConfigProvider().EatConfig->FoodStores)
        for (const auto& product : store.StoreProducts)
            if (store.UnlockLevel <= GameStateProvider->CurrentLevel() && product->Potion == PotionEnum::None)
                foods.push_back(product);
    return foods;
}

void ParametrHintAllowState::SetAllowed(bool allowed) {
    // Sets only the animation's flag, so a feature that has cleared CanShowBubbleCommon still
    // keeps bubbles away.
    if (_hints)
        _hints->CanShowBubbleFromAnimation = allowed;
}

}

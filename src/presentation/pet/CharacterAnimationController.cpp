/*
 * Drives the flags of the pet's animator from its needs. Mood follows the happiness and fatigue
 * signals and each room change, and settles on one of three flags. Complaints of hunger and dirt
 * take turns on a one-shot timer: when it fires, the next need is offered, and the timer starts
 * again once that offer is finished or has come to nothing. So complaints don't overlap, and the
 * pause is counted from the end of the last one.
 */
#include "presentation/pet/CharacterAnimationController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/state/GameStateProvider.h"
#include "presentation/pet/FingerFollowController.h"

namespace Tofkin {

namespace {

constexpr float SecondsBetweenComplaints = 10;

}

ParametrAnimation::ParametrAnimation(Ref<Character::Parametr> parametr, std::string trigerName, float activateValue,
                                     Ref<Qel::Animation::BaseAnimationController> controller)
    : _parametr(parametr), _trigerName(std::move(trigerName)), _activateValue(activateValue), _controller(controller) {}

void ParametrAnimation::Update(const Action& callback) {
    auto& handler = _controller->Handler;
    // A value equal to the limit is already critical. The callback must run here too, or the timer
    // would never be started again.
    if (_parametr->Value > _activateValue || handler[FingerFollowController::Follow])
        return callback();

    // The handler runs at every leave, so adding it twice would start the timer twice. It keeps
    // the callback of the first play, which works because the controller passes the same one each
    // time.
    if (!std::exchange(_hasLeaveHandler, true)) {
        std::string path = "Body_anim.";
        // The letter is unsigned because std::tolower is undefined for most negative values.
        for (const unsigned char letter : _trigerName)
            path += static_cast<char>(std::tolower(letter));
        handler.AddLeaveHandler(path, callback);
    }
    handler[_trigerName] = true;
}

void CharacterAnimationController::Describe(Fields<CharacterAnimationController>& fields) {
    fields.Base<BaseAnimationController>();
}

void CharacterAnimationController::CheckBaseParametrs() {
    const auto& hints = *ConfigProviderProxy->ConfigProvider().ParametrHintConfig;
    // Tiredness hides sadness: with both values at or under their limits, "Tired" is on and "Sad"
    // is off.
    const bool tired = GameStateProvider->Fatigue().Value <= hints.FatigueHint.CritValue;
    const bool sad = !tired && GameStateProvider->Happiness().Value <= hints.HappinessHint.CritValue;
    Handler["Tired"] = tired;
    Handler["Sad"] = sad;
    Handler["Idle"] = !tired && !sad;
}

void CharacterAnimationController::RaiseBodyPartClick() const {
    if (BodyPartClick)
        BodyPartClick();
}

void CharacterAnimationController::OnEnable() {
    _sceneLoads = Scenes::Loaded().Add(this, [this](Ref<Platform::Scene>, Scenes::Mode) { Reinitialize(); });
}

void CharacterAnimationController::Start() {
    const auto onMoodChange = [this](float) { CheckBaseParametrs(); };
    GameStateProvider->HappinesSubject().Subscribe(this, onMoodChange);
    GameStateProvider->FatigueSubject().Subscribe(this, onMoodChange);
    EnvironmentStateController->ChangeEnviroment.Add(this, [this](EnviromentEnum room) {
        if (room != EnviromentEnum::Empty)
            CheckBaseParametrs();
    });

    const auto& hints = *ConfigProviderProxy->ConfigProvider().ParametrHintConfig;
    // This is the order of the turns: hunger is offered ten seconds after Start, dirt next.
    _parametrAnimations.emplace_back(GameStateProvider->Hunger(), "Hungry", hints.HungerHint.CritValue, this);
    _parametrAnimations.emplace_back(GameStateProvider->Purity(), "Dirty", hints.PurityHint.CritValue, this);
    StartParametrTimer();
    CheckBaseParametrs();
}

void CharacterAnimationController::OnDisable() {
    _sceneLoads.Dispose();
    _animUpdater.Dispose();
}

void CharacterAnimationController::StartParametrTimer() {
    _animUpdater = Timers::After(SecondsBetweenComplaints, {this, &CharacterAnimationController::OfferNextParametr});
}

void CharacterAnimationController::OfferNextParametr() {
    // The need moves to the back before it is offered, so Hungry, Dirty becomes Dirty, Hungry, and
    // Hungry has its turn. The move takes _hasLeaveHandler along, so no second handler is added.
    _parametrAnimations.push_back(std::move(_parametrAnimations.front()));
    _parametrAnimations.pop_front();
    _parametrAnimations.back().Update({this, &CharacterAnimationController::StartParametrTimer});
}

void PetAnimationController::Describe(Fields<PetAnimationController>& fields) {
    fields.Base<BaseAnimationController>();
}

}

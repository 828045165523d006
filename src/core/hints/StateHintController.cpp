/*
 * Makes the touchable things in a room glow in turn. StateHintController runs one routine per stay
 * in a room and restarts it when the room changes; the routine starts each hint and waits for its
 * subscription to end. StateHint drives the glow with a tween and ties its clean-up to that same
 * subscription, so a finished highlight and one cut short end alike.
 */
#include "core/hints/StateHintController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/state/GameStateProvider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Tofkin {

void StateHint::Describe(Fields<StateHint>& fields) {
    fields.Add("_renderer", &StateHint::_renderer);
    fields.Add("_maxValue", &StateHint::_maxValue);
    fields.Add("_minValue", &StateHint::_minValue);
}

Subscription StateHint::ShowHint(float duration) {
    const Subscription highlight = Subscription::Group().Until(this);
    highlight.Add(Tweens::Value(_minValue, _maxValue, duration, {this, &StateHint::SetGlow})
                      .SetLoops(2, LoopType::Yoyo)
                      .OnComplete({this, [highlight] { highlight.Dispose(); }})
                      .AsSubscription());
    // Runs however the group ends, so a highlight that is cut short doesn't leave the object
    // glowing.
    highlight.Add(Subscription::Teardown({this, [this] { SetGlow(_minValue); }}));
    return highlight;
}

void StateHint::SetGlow(float glow) {
    const auto apply = [glow](Platform::Renderer& renderer) { renderer.OwnMaterial().SetFloat("_RimFactor", glow); };
    if (_renderer)
        return apply(*_renderer);
    // Looked up at each step of the tween, so sprites that are swapped in the middle of a glow
    // take part at once.
    for (const auto& sprite : GetComponentsInChildren<Platform::SpriteRenderer>(Inactive::Include))
        apply(*sprite);
}

void StateHintController::Init() {
    _rooms = *EnvironmentStateController;
    _rooms->ChangeEnviroment.Add(this, &StateHintController::RestartHint);
}

void StateHintController::RestartHint() {
    StopHint();
    StartHint();
}

void StateHintController::StopHint() {
    _observerSub.Dispose();
    // Stopping the routine doesn't end a glow that it has already started, so that is disposed as
    // well.
    _highlight.Dispose();
}

void StateHintController::StartHint() {
    // Nobody can be washed while the pet is in bed.
    if (_rooms && !(_rooms->CurrentState() == EnviromentEnum::Bathroom && GameStateProvider->InBed()))
        _observerSub = Cycle().Start(this).Until(_rooms);
}

Routine StateHintController::Cycle() {
    // A copy, because the routine uses it across many waits.
    const auto config = *ConfigProviderProxy->ConfigProvider().StateHintConfig;
    // The room is furnished by then.
    co_await Wait::Seconds(0.5f);
    // Collected once per run: things that appear later join in after RestartHint. A room without
    // hints ends the routine.
    const auto hints = Scenes::FindComponents<InteractiveHint>();
    while (!hints.empty()) {
        co_await Wait::Seconds(config.StartTime);
        for (const Ref<InteractiveHint>& hint : hints) {
            // The hint may have been destroyed during the waits.
            if (!hint)
                continue;
            _highlight = hint->ShowHint(config.HintPlayTime);
            co_await Wait::Until([this] { return !_highlight; });
            // With StartTime 5, DelayTime 3 and two hints of 2 seconds each, the glows start 5.5
            // and 10.5 seconds after the start, and the next round's first at 20.5.
            co_await Wait::Seconds(config.DelayTime);
        }
    }
}

}

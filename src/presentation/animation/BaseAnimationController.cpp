/*
 * Ties the sounds and effects of animation events to the states of the node's animator. The events
 * are read and registered with Handler once, and again after Reinitialize; from then on
 * Handler.Update, run each frame, turns what the animator plays into their Enter, Play, Stop and
 * Leave. _registered remembers what was added and under which state, so that a renewal takes back
 * just that and leaves the handlers of others alone.
 */
#include "presentation/animation/BaseAnimationController.h"

#include "platform/audio/AudioManager.h"
#include "presentation/animation/AnimationXMLSerializer.h"
#include "presentation/sound/SoundExtensions.h"

#include <algorithm>

namespace Qel::Animation {

void BaseAnimationController::Describe(Fields<BaseAnimationController>& fields) {
    fields.Add("_randomize", &BaseAnimationController::_randomize);
}

Ref<Platform::Animator> BaseAnimationController::Animator() {
    if (!_animator)
        _animator = GetComponent<Platform::Animator>();
    // A failed search isn't remembered, so search and error repeat at each call until an animator
    // turns up.
    if (!_animator && !(_animator = GetComponentInChildren<Platform::Animator>()))
        Log::Error("Component \"Animator\" not found!");
    return _animator;
}

void BaseAnimationController::MuteSounds(bool isMuted) {
    if (!isMuted && !Tofkin::AudioSettings::IsSoundOn())
        return;
    for (const auto& event : AnimationEvents)
        if (const auto* sound = dynamic_cast<Audio::SoundAnimationEvent*>(event.get()))
            if (sound->Sound != Tofkin::Sound::None)
                Platform::AudioManager::SetGroupMuted(EnumName(sound->Sound), isMuted);
}

void BaseAnimationController::Disable() {
    // OnDestroy comes here too; after an earlier Disable the events aren't left a second time.
    if (!IsEnabled())
        return;
    SetEnabled(false);
    // Walks a copy, so a Leave that changes AnimationEvents can't upset the loop.
    for (const auto& event : Events(AnimationEvents))
        event->Leave();
}

void BaseAnimationController::RestoreFromBackup() {
    AnimationXMLSerializer::RestoreSettings(*this);
    for (const auto& event : AnimationEvents)
        if (auto* sound = dynamic_cast<Audio::SoundAnimationEvent*>(event.get()); sound && !sound->TargetGameObject)
            sound->TargetGameObject = GetNode();
}

void BaseAnimationController::Awake() {
    TryInit();
}

void BaseAnimationController::Update() {
    // Comes before Handler.Update, so after Reinitialize the new events already count in this
    // frame.
    TryInit();
    if (const auto animator = _randomize ? Animator() : nullptr; animator && animator->IsActiveAndEnabled())
        animator->SetFloat("Random", Platform::Random::Shared().Range(0.0f, 1.0f));
    Handler.Update();
}

void BaseAnimationController::OnDestroy() {
    Disable();
}

void BaseAnimationController::Init() {
    RestoreFromBackup();
    RenewRegistrations();
}

void BaseAnimationController::TryInit() {
    if (!_inited)
        Init();
    _inited = true;
}

void BaseAnimationController::RenewRegistrations() {
    // AnimationEvents may hold other events by now, and the handlers were made from plain
    // pointers, so the list taken out here keeps the old events alive until their handlers are
    // gone. The stored state is used because the event's own AnimationName may have changed since.
    for (const auto& [event, state] : std::exchange(_registered, {})) {
        Handler.RemoveEnterHandler(state, {event.get(), &IAnimationEvent::Enter});
        Handler.RemoveHandler(state, {event.get(), &IAnimationEvent::Play});
        Handler.RemoveHandler(state, {event.get(), &IAnimationEvent::Stop});
        Handler.RemoveLeaveHandler(state, {event.get(), &IAnimationEvent::Leave});
        // Its replacement doesn't know of the effect that it shows, and would never take it away.
        if (dynamic_cast<CompositeFXEvent*>(event.get()) && !std::ranges::count(AnimationEvents, event))
            event->Leave();
    }
    for (const auto& event : AnimationEvents) {
        const std::string& state = event->AnimationName;
        Handler.AddEnterHandler(state, {event.get(), &IAnimationEvent::Enter});
        Handler.AddHandler(state, {event.get(), &IAnimationEvent::Play}, event->TimeToPlay);
        // AddHandler takes a negative time as every update, so a TimeToStop of -1 passed on would
        // stop the event each frame.
        if (event->TimeToStop >= 0)
            Handler.AddHandler(state, {event.get(), &IAnimationEvent::Stop}, event->TimeToStop);
        Handler.AddLeaveHandler(state, {event.get(), &IAnimationEvent::Leave});
        _registered.emplace_back(event, state);
    }
}

}

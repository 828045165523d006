/*
 * Runs a composite effect as one unit: a full Play starts the parts found under the node, and each
 * update then checks whether a clip, particle system or animator is still running. FindParts fills
 * the cached lists that playing, stopping and the end check share. Once nothing is left,
 * FinishIfDone hands the node to its pool and raises FinishedPlaying. Nested IControlableFX parts
 * are started and stopped, but not asked whether they have ended.
 */
#include "presentation/effects/PrefabFX.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/pool/PoolManager.h"

namespace Qel::Vendra {

namespace {

// Returns a filtered copy, so a loop keeps its own list even if a part's call leads back here and
// FindParts replaces the cached one.
template <class T> std::vector<Ref<T>> Living(std::vector<Ref<T>> parts) {
    std::erase_if(parts, [](const Ref<T>& part) { return !part; });
    return parts;
}

}

void PrefabFX::Describe(Fields<PrefabFX>& fields) {
    fields.Add("_animatorState", &PrefabFX::_animatorState);
    fields.Add("_autostart", &PrefabFX::_autostart);
}

void PrefabFX::Play(bool rescan, Pool poolManager) {
    GetNode().SetActive(true);
    FindParts(rescan);
    for (const auto& particles : Living(_cachedParticleSystems))
        particles->Play();
    for (const auto& part : Living(_cachedFXs))
        part->Play();
    PlayAnimations(1, std::move(poolManager));
}

void PrefabFX::Play(float speedFactor, Pool poolManager) {
    FindParts(false);
    PlayAnimations(speedFactor, std::move(poolManager));
}

void PrefabFX::Stop(bool clear) {
    if (!_isPlaying)
        return;
    for (const auto& particles : Living(_cachedParticleSystems)) {
        particles->Stop();
        if (clear)
            particles->Clear();
    }
    for (const auto& player : Living(_cachedAnimations))
        player->Stop();
    // A disabled animator no longer counts in PlayingObjects, so it can't hold back the end.
    for (const auto& animator : Living(_cachedAnimators))
        animator->SetEnabled(false);
    for (const auto& part : Living(_cachedFXs))
        part->Stop(clear);
    FinishIfDone();
}

std::vector<Ref<Component>> PrefabFX::PlayingObjects() const {
    std::vector<Ref<Component>> playing;
    for (const auto& player : _cachedAnimations)
        if (player && player->IsPlaying())
            playing.emplace_back(player);
    for (const auto& particles : _cachedParticleSystems)
        if (particles && particles->IsPlaying())
            playing.emplace_back(particles);
    for (const auto& animator : _cachedAnimators)
        if (animator && animator->IsEnabled() && animator->GetCurrentStateInfo().normalizedTime < 1)
            playing.emplace_back(animator);
    return playing;
}

void PrefabFX::Start() {
    if (_autostart)
        Play();
}

void PrefabFX::FindParts(bool rescan) {
    const auto find = [&]<class T>(std::vector<Ref<T>>& parts) {
        // A list that found nothing is searched again on each play, while one whose parts were
        // destroyed isn't empty and needs `rescan` to be refilled.
        if (rescan || parts.empty())
            parts = GetComponentsInChildren<T>(Inactive::Include);
    };
    find(_cachedParticleSystems);
    find(_cachedAnimations);
    find(_cachedAnimators);
    find(_cachedFXs);
}

void PrefabFX::PlayAnimations(float speedFactor, Pool poolManager) {
    for (const auto& player : Living(_cachedAnimations)) {
        // Factors build up over repeated plays: 2 and then 3 leave six times the first speed, and
        // the 1 from a full Play keeps it there.
        for (auto& state : player->States())
            state.speed *= speedFactor;
        player->Play();
    }
    for (const auto& animator : Living(_cachedAnimators)) {
        animator->SetEnabled(true);
        animator->speed *= speedFactor;
        animator->Play(_animatorState.empty() ? animator->CurrentStatePath() : _animatorState, 0);
    }
    _poolManager = std::move(poolManager);
    _isPlaying = true;
}

void PrefabFX::FinishIfDone() {
    if (!_isPlaying || !PlayingObjects().empty())
        return;
    // Cleared before the pool and the listeners are called, so that a handler may call Play again
    // without its flag being wiped.
    _isPlaying = false;
    if (const Ref<Node> node = GetNode(); _poolManager && _poolManager->IsObjectRegistered(node))
        std::exchange(_poolManager, {})->Push(node, true, false);
    FinishedPlaying.Raise(this);
}

}

#pragma once

#include "platform/Platform.h"

namespace Platform {
class Animator;
class ClipPlayer;
class ParticleSystem;
}

namespace Qel::Vendra {

namespace ObjectPool {
class IPoolManager;
}

// A part of an effect that is started and stopped with it, but doesn't hold back its end.
class IControlableFX {
public:
    virtual ~IControlableFX() = default;
    virtual bool IsPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Stop(bool clear) = 0;
};

// On the root of an effect: starts and stops all its particles, clips and animators, and notices when they are done.
// An animator counts as done after one length of its state, even a looping one.
class PrefabFX : public Component {
public:
    using Pool = Ref<ObjectPool::IPoolManager>;

    static void Describe(Fields<PrefabFX>& fields);

    // Activates the node. Given the pool that it came from, it goes back there when it finishes.
    void Play(Pool poolManager = {}) { Play(false, std::move(poolManager)); }
    // Its parts are looked up once, unless `rescan` is set.
    void Play(bool rescan, Pool poolManager);
    // Plays only the clips and animators, whose speeds stay multiplied afterwards.
    void Play(float speedFactor, Pool poolManager);
    // Without `clear` it finishes when the last particle has died.
    void Stop(bool clear);

    bool IsPlaying() const { return _isPlaying; }
    // The clip players, particle systems and animators that are still playing.
    std::vector<Ref<Component>> PlayingObjects() const;

    Event<Ref<PrefabFX>> FinishedPlaying;

private:
    void Start() override;
    void Update() override { FinishIfDone(); }

    void FindParts(bool rescan);
    void PlayAnimations(float speedFactor, Pool poolManager);
    void FinishIfDone();

    // The state that its animators play; empty restarts the one they are in.
    std::string _animatorState;
    bool _autostart = false;
    bool _isPlaying = false;
    std::vector<Ref<Platform::ParticleSystem>> _cachedParticleSystems;
    std::vector<Ref<Platform::ClipPlayer>> _cachedAnimations;
    std::vector<Ref<Platform::Animator>> _cachedAnimators;
    std::vector<Ref<IControlableFX>> _cachedFXs;
    Pool _poolManager;
};

}

#pragma once

#include "base/di/Dependency.h"
#include "presentation/animation/AnimatorStateHandler.h"

namespace Qel::Animation {

class IAnimationEvent;

// The base of everything animated that has sounds and effects tied to its states. These are read from
// content/resources/SavedSettings/CharControllers/<the node's name>.xml: see docs/animation.md.
// A subclass that overrides one of the protected methods calls this class's first.
class BaseAnimationController : public SceneObject, public IAnimatorHolder {
public:
    using Events = std::vector<std::shared_ptr<IAnimationEvent>>;

    static void Describe(Fields<BaseAnimationController>& fields);

    // The first on its node or below.
    Ref<Platform::Animator> Animator() override;
    // Mutes the groups of its events' sounds, for everyone. While sound is switched off, it unmutes nothing.
    virtual void MuteSounds(bool isMuted);

    void Enable() { SetEnabled(true); }
    // Also ends its events' sounds and effects.
    void Disable();
    // Reads the events again on the next frame. What others have added to the handler stays.
    void Reinitialize() { _inited = false; }
    // Replaces the events by those of its document, if there is one.
    void RestoreFromBackup();

    Vendra::AnimationUtils::AnimatorStateHandler Handler{*this};
    Events AnimationEvents;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Runs at the wake and after Reinitialize. When it throws, it is tried again on the next frame.
    virtual void Init();

private:
    void TryInit();
    void RenewRegistrations();

    Ref<Platform::Animator> _animator;
    bool _inited = false;
    // Gives the animator's float "Random" a new value in 0..1 each frame.
    bool _randomize = false;
    // The events that the handler knows, with the state under which it knows each.
    std::vector<std::pair<std::shared_ptr<IAnimationEvent>, std::string>> _registered;
};

}

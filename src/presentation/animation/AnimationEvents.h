#pragma once

#include "platform/Platform.h"
#include "presentation/sound/Sound.h"

namespace Qel::Animation {

class FXContainer;

// Something that happens at set moments of one animator state.
class IAnimationEvent : public Object {
public:
    virtual void Enter() {}
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Leave() { Stop(); }

    // Only for authoring documents.
    std::optional<std::string> SubStateName = "";
    // The state's full path.
    std::string AnimationName;
    // In the state's normalized time. A negative stop time means no stop before the state is left.
    float TimeToPlay = 1;
    float TimeToStop = -1;
};

// Shows an effect of the character's container, under the first mount point.
class CompositeFXEvent : public IAnimationEvent {
public:
    void Play() override;
    void Stop() override;

    // As many as the effect takes.
    int MountPointsCount() const;
    // These two throw std::out_of_range beyond the count.
    Ref<Node> GetMountPoint(int idx);
    void SetMountPoint(int idx, Ref<Node> node);

    Ref<Animation::FXContainer> FXContainer;
    std::string FXName;
    // The effect outlasts the state, until it is played again or the container goes.
    bool StayOnScene = false;

private:
    Ref<Node>& MountPoint(int idx);

    std::vector<Ref<Node>> _mountPoints{1};
    bool _playing = false;
};

}

namespace Qel::Audio {

// Plays a sound, unless it is playing already, and stops only its own target's voices.
class SoundAnimationEvent : public Animation::IAnimationEvent {
public:
    void Play() override;
    void Stop() override;

    Tofkin::Sound Sound = Tofkin::Sound::None;
    Ref<Node> TargetGameObject;
    // Kept in the document; playback ignores both.
    bool IsSmooth = false;
    float Smooth = 0;
};

}

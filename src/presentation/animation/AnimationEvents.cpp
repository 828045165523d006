/*
 * Carries out timed effects and sounds. An effect is played by name through a container, together
 * with its mount points, and every access to a single point goes through one private method that
 * first fits the list to the effect.
 */
#include "presentation/animation/AnimationEvents.h"

#include "presentation/effects/FXContainer.h"
#include "presentation/sound/SoundExtensions.h"

namespace Qel::Animation {

void CompositeFXEvent::Play() {
    if (!FXContainer)
        return Log::Error("There is no effects container to play \"{}\" in {}", FXName, AnimationName);
    FXContainer->Play(FXName, _mountPoints);
    _playing = true;
}

void CompositeFXEvent::Stop() {
    // Clearing the flag here makes a repeated Stop harmless to an effect that was started
    // elsewhere under the same name.
    if (!StayOnScene && std::exchange(_playing, false) && FXContainer)
        FXContainer->Stop(FXName);
}

int CompositeFXEvent::MountPointsCount() const {
    return FXContainer ? FXContainer->GetMountPointsCount(FXName) : 1;
}

Ref<Node> CompositeFXEvent::GetMountPoint(int idx) {
    return MountPoint(idx);
}

void CompositeFXEvent::SetMountPoint(int idx, Ref<Node> node) {
    MountPoint(idx) = std::move(node);
}

Ref<Node>& CompositeFXEvent::MountPoint(int idx) {
    // The first is the effect's parent, so it is needed even by an effect that takes none.
    if (idx != 0)
        _mountPoints.resize(std::max(MountPointsCount(), 1));
    // With a count of 3, index 2 is the last that works and 3 throws.
    return _mountPoints.at(idx);
}

}

namespace Qel::Audio {

void SoundAnimationEvent::Play() {
    if (!Tofkin::SoundExtensions::IsPlaying(Sound))
        Tofkin::SoundExtensions::Play(Sound, TargetGameObject);
}

void SoundAnimationEvent::Stop() {
    Tofkin::SoundExtensions::Stop(Sound, TargetGameObject);
}

}

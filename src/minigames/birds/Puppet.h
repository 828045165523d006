#pragma once

#include "minigames/birds/BirdsConfig.h"
#include "platform/render/Picture.h"
#include "presentation/animation/AnimatorStateHandler.h"
#include "presentation/sound/SoundExtensions.h"

namespace Platform {
class RigSlot;
}

namespace Tofkin::Minigames {

// A piece of the birds game that lives by the states of the animator beside it.
class Puppet : public Component, public IAnimatorHolder, public ISoundPlayer {
public:
    Ref<Platform::Animator> Animator() override { return GetComponent<Platform::Animator>(); }
    void Pause(bool isPaused) { Animator()->speed = isPaused ? 0 : 1; }

protected:
    // Sets the speed parameter so that the clip lasts that long, if there is such a clip.
    void FitClip(std::string_view clip, std::string_view multiplier, float seconds);

    Qel::Vendra::AnimationUtils::AnimatorStateHandler _handler{*this};

private:
    // Straight after the animator, so that no finger can land between a change of state and its handlers.
    void LateUpdate() override { _handler.Update(); }
};

// Named sets of pictures for some slots of a rig.
class Skins : public Component {
public:
    static void Describe(Fields<Skins>& fields);

    // Throws for an unknown name.
    void SetSkin(const std::string& name);

private:
    std::vector<Ref<Platform::RigSlot>> _slots;
    // A picture for each slot.
    std::map<std::string, std::vector<Platform::Picture>> _skins;
};

}

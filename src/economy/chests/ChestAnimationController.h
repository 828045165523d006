#pragma once

#include "presentation/animation/BaseAnimationController.h"
#include "presentation/sound/SoundExtensions.h"

namespace Tofkin::Chests {

// On every chest model, whether it stands in the playroom or on a card.
class ChestAnimationController : public Qel::Animation::BaseAnimationController, public ISoundPlayer {
public:
    static void Describe(Fields<ChestAnimationController>& fields);

    // Falls into the room. From then on it can shake, but not open.
    void ChestAppear();
    void ChestShake();
    void ChestOpen();

    bool IsAppearing() const { return _isAppearing; }

private:
    void Start() override;

    Platform::AnimatorGraph _chestAppearController;
    bool _isAppearing = false;
};

}

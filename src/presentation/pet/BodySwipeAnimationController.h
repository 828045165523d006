#pragma once

#include "presentation/pet/BodyAnimationController.h"

namespace Config::TofkinConfig::Animation {
struct AnimationConfig;
}
namespace Tofkin::Character::Actions {
class ActionsHandler;
}

namespace Tofkin {

class ConfigProviderProxy;
class FingerFollowController;
class GameStateProvider;

// The box over the pet in which a drag strokes it. While the pet shows that it loves this, its happiness rises.
// A tap goes through to the body part or the furniture beneath.
class BodySwipeAnimationController : public BodyAnimationController,
                                     public Platform::IBeginDragHandler,
                                     public Platform::IDragHandler,
                                     public Platform::IEndDragHandler,
                                     public Platform::IPointerClickHandler {
public:
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Character::Actions::ActionsHandler> ActionsHandler{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::FingerFollowController> FingerFollowController{this};

private:
    void Start() override;
    void OnDisable() override;
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent&) override { EndStroke(); }
    void OnPointerClick(const Platform::PointerEvent& event) override;

    const ::Config::TofkinConfig::Animation::AnimationConfig& AnimationConfig() const;
    bool IsTutorialComplete() const;
    // In the tutorial, stroking is over once it has made the pet wholly happy.
    bool IsStrokingOver() const { return _tutorSwipeDone && !IsTutorialComplete(); }
    void EndStroke();
    void StartLoving();
    void Love();
    void EndLoving() { _loving.Dispose(); }

    // Where the stroke last counted, in screen pixels.
    Vec2 _startPosition{0};
    bool _tutorSwipeDone = false;
    bool _inDrag = false;
    Subscription _loving;
    Subscription _stopDragTimer;
};

}

/*
 * Turns drags over the pet into a flag on its animator, and hands taps on to what lies under its
 * own box. Happiness doesn't rise from the drag itself but from a timer that runs between entering
 * and leaving animator states tagged Loving. Finger following is blocked when a stroke begins and
 * released by EndStroke, which the end of the drag, a pause in it, a full tutorial and disabling
 * all reach.
 */
#include "presentation/pet/BodySwipeAnimationController.h"

#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/needs/ActionsHandler.h"
#include "core/state/GameStateProvider.h"
#include "presentation/animation/BaseAnimationController.h"
#include "presentation/pet/FingerFollowController.h"
#include "rooms/house/NavigationObject.h"

namespace Tofkin {

namespace {

constexpr char LovingTag[] = "Loving";
constexpr char LovingParam[] = "Loving";

// Gives true once the node has a T, even one that takes no clicks, so the caller stops looking
// there.
template <class T> bool Click(const Platform::PointerHit& hit, const Platform::PointerEvent& event) {
    const Ref<T> target = hit.node->GetComponent<T>();
    if (auto* handler = dynamic_cast<Platform::IPointerClickHandler*>(target.Get()))
        handler->OnPointerClick(event);
    return static_cast<bool>(target);
}

}

void BodySwipeAnimationController::Start() {
    // The base finds BaseController, which the next lines need.
    BodyAnimationController::Start();
    BaseController->Handler.AddTaggedEnterHandler(LovingTag, {this, &BodySwipeAnimationController::StartLoving});
    BaseController->Handler.AddTaggedLeaveHandler(LovingTag, {this, &BodySwipeAnimationController::EndLoving});
}

void BodySwipeAnimationController::OnDisable() {
    EndLoving();
    // Ending a stroke sets the pet following: without one, it would stare at nothing when its room next shows.
    if (_inDrag)
        EndStroke();
}

void BodySwipeAnimationController::OnBeginDrag(const Platform::PointerEvent& event) {
    if (IsStrokingOver())
        return;
    _inDrag = true;
    FingerFollowController->BlockDrag(true);
    _startPosition = event.position;
}

void BodySwipeAnimationController::OnDrag(const Platform::PointerEvent& event) {
    if (!_inDrag || IsStrokingOver())
        return;
    // The distance runs from where the stroke last counted, so small moves add up: with a
    // SwipeDelta of 50, drags to 30 and then 60 pixels away count once, at 60.
    if (glm::distance(_startPosition, event.position) >= AnimationConfig().SwipeDelta) {
        BaseController->Handler[LovingParam] = true;
        _startPosition = event.position;
    }
    // Each drag event restarts the wait. If none comes for SwipeInterval the stroke ends, and
    // dragging on does nothing until a new drag begins.
    _stopDragTimer.Dispose();
    _stopDragTimer = Timers::After(AnimationConfig().SwipeInterval, {this, &BodySwipeAnimationController::EndStroke});
}

void BodySwipeAnimationController::OnPointerClick(const Platform::PointerEvent& event) {
    // Lifting the finger after a stroke is no tap.
    if (event.dragging)
        return;
    auto hits = Platform::Pointer::HitsAt(event.position);
    // This box is a BodyAnimationController too, so finding itself would make it call its own
    // OnPointerClick without end.
    std::erase_if(hits, [this](const auto& hit) { return hit.node.Get() == &GetNode(); });
    if (hits.empty() || Click<BodyAnimationController>(hits[0], event))
        return;
    // A body part takes the tap only as the first hit, but furniture is sought through all the
    // hits, and the first found takes it.
    for (const auto& hit : hits)
        if (Click<Environment::NavigationObject>(hit, event))
            return;
}

const ::Config::TofkinConfig::Animation::AnimationConfig& BodySwipeAnimationController::AnimationConfig() const {
    return *ConfigProviderProxy->ConfigProvider().AnimationConfig;
}

bool BodySwipeAnimationController::IsTutorialComplete() const {
    return GameStateProvider->GameState().TuttorialComplete;
}

void BodySwipeAnimationController::EndStroke() {
    _inDrag = false;
    _stopDragTimer.Dispose();
    // OnDisable also comes here, when either of these may be gone.
    if (FingerFollowController)
        FingerFollowController->BlockDrag(false);
    if (BaseController)
        BaseController->Handler[LovingParam] = false;
}

void BodySwipeAnimationController::StartLoving() {
    EndLoving();
    _loving = Timers::Every(AnimationConfig().SwipeInterval, {this, &BodySwipeAnimationController::Love});
    // Called here so that the first action doesn't wait for the timer.
    Love();
}

void BodySwipeAnimationController::Love() {
    const Character::Happiness& happiness = GameStateProvider->Happiness();
    if (happiness.Value >= happiness.MaxValue)
        return;
    ActionsHandler->Subject.OnNext(IsTutorialComplete() ? ActionEnum::BearSwipe : ActionEnum::BearSwipeTutor);
    // Compared again because the action may just have filled the happiness. IsStrokingOver then
    // refuses new strokes until the tutorial is complete.
    if (!IsTutorialComplete() && happiness.Value >= happiness.MaxValue) {
        _tutorSwipeDone = true;
        EndLoving();
        EndStroke();
    }
}

}

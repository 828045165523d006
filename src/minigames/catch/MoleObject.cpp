/*
 * Plays one figure at a time through its stay above a hole. Appear picks mole or civilian, raises
 * it and starts a timer; either that timer runs out or a throw lands first, and both ways end in
 * SinkAfter. _isVisible says that the hole is taken, _isActive that a hit would count, and the two
 * change at different moments. The outcome goes out through events shared by all holes.
 */
#include "minigames/catch/MoleObject.h"

#include "minigames/ShakingObject.h"
#include "platform/canvas/Image.h"
#include "platform/tween/Tween.h"

namespace Qel::Pindle {

namespace {

struct MoleEvents {
    Event<Ref<MoleObject>> catched;
    Event<Ref<MoleObject>> missed;
};

constexpr float ShotStartScale = 0.3837239f;

}

void ControllerSkeletalAnimation::Describe(Fields<ControllerSkeletalAnimation>& fields) {
    fields.Base<BaseAnimationController>();
    fields.Add("_flags", &ControllerSkeletalAnimation::_flags);
}

void ControllerSkeletalAnimation::ClearAnimation() {
    for (const std::string& flag : _flags)
        Handler[flag] = false;
}

void ControllerSkeletalAnimation::StartAnimation(const std::string& flag) {
    ClearAnimation();
    if (!flag.empty())
        Handler[flag] = true;
}

void CatchEnemy::Describe(Fields<CatchEnemy>& fields) {
    fields.Base<ControllerSkeletalAnimation>();
    fields.Add("_bump", &CatchEnemy::_bump);
    fields.Add("_bumpStart", &CatchEnemy::_bumpStart);
    fields.Add("_bumpPath", &CatchEnemy::_bumpPath);
    fields.Add("_bumpScale", &CatchEnemy::_bumpScale);
    fields.Add("_bumpScaleDuration", &CatchEnemy::_bumpScaleDuration);
    fields.Add("_bumpDuration", &CatchEnemy::_bumpDuration);
}

void CatchEnemy::Start() {
    if (const auto animator = GetComponent<Platform::Animator>())
        if (const auto event = animator->GetBehaviour<StateAnimationEvent>())
            event->AnimationEventFrameReached.Add(this, &CatchEnemy::Shoot);
}

void CatchEnemy::StartAnimation(const std::string& flag) {
    // A shot still in flight would otherwise be carried on by its tweens after it is put back at
    // the start.
    Tweens::KillAll(_bump);
    _bump->SetLocalScale({ShotStartScale, ShotStartScale, 0});
    _bump->SetPosition(_bumpStart->Position());
    _bump->SetActive(false);
    ControllerSkeletalAnimation::StartAnimation(flag);
}

void CatchEnemy::Shoot() {
    std::vector<Vec3> path;
    for (const Ref<Node>& point : _bumpPath)
        path.push_back(point->Position());
    _bump->SetActive(true);
    Tweens::Path(_bump, path, _bumpDuration).SetEase(Ease::Linear);
    Tweens::Scale(_bump, _bumpScale, _bumpScaleDuration);
}

void MoleObject::Describe(Fields<MoleObject>& fields) {
    fields.Add("_enemy", &MoleObject::_enemy);
    fields.Add("_civil", &MoleObject::_civil);
    fields.Add("_civilPercent", &MoleObject::_civilPercent);
    fields.Add("_startPoint", &MoleObject::_startPoint);
    fields.Add("_endPoint", &MoleObject::_endPoint);
    fields.Add("_appearTime", &MoleObject::_appearTime);
    fields.Add("_disapearTime", &MoleObject::_disapearTime);
    fields.Add("_hitTime", &MoleObject::_hitTime);
    fields.Add("_missedTime", &MoleObject::_missedTime);
    fields.Add("_myBumb", &MoleObject::_myBumb);
    fields.Add("_enemyHitPoint", &MoleObject::_enemyHitPoint);
    fields.Add("_civilHitPoint", &MoleObject::_civilHitPoint);
    fields.Add("_myBumbMoveTime", &MoleObject::_myBumbMoveTime);
    fields.Add("_myBumbScaleTime", &MoleObject::_myBumbScaleTime);
    fields.Command("Hit", &MoleObject::Hit);
}

Event<Ref<MoleObject>>& MoleObject::Catched() {
    return Global<MoleEvents>().catched;
}

Event<Ref<MoleObject>>& MoleObject::Missed() {
    return Global<MoleEvents>().missed;
}

Ref<ControllerSkeletalAnimation> MoleObject::Figure() const {
    if (IsMole && _enemy)
        return _enemy;
    return _civil;
}

void MoleObject::Appear(bool civilFrize) {
    // Set before everything below, which picks the figure by it. The draw runs from 0 to 100: with
    // a _civilPercent of 30, 31 to 100 give a mole. Without a civilian it is always a mole.
    IsMole = civilFrize || !_civil || _civilPercent < static_cast<float>(Platform::Random::Shared().Range(0, 101));
    if (_civil)
        _civil->GetNode().SetActive(!IsMole);
    // Clears the flag left by the last stay; for the mole this also takes its shot back.
    Figure()->StartAnimation("");
    ChangeRaycastTarget(true);
    ChangeVisibleItem(true);
    _dissapearTimer = StartRoutine(StayUp());
}

void MoleObject::ChangeVisibleItem(bool isVisible) {
    // Changes at once, while _isActive waits for the arrival: a rising figure takes its hole but
    // cannot be hit yet, and a sinking one already leaves it free.
    _isVisible = isVisible;
    const Action arrive{this, [this, isVisible] {
                            if (isVisible)
                                _isActive = true;
                            // The hole counts as free while its figure sinks, so the next one may be up by now.
                            else if (_civil && !_isVisible)
                                _civil->GetNode().SetActive(false);
                        }};
    Tweens::Move(Figure()->GetNode(), (isVisible ? _endPoint : _startPoint)->Position(), _appearTime)
        .OnComplete(arrive);
}

void MoleObject::ChangeRaycastTarget(bool isVisible) {
    if (!IsMole)
        return;
    if (const auto touchArea = _enemy->GetComponentInChildren<Platform::Image>())
        touchArea->raycastTarget = isVisible;
}

Routine MoleObject::StayUp() {
    // Counted from Appear, so it includes the rise: 2 seconds with a rise of 0.5 leave 1.5 fully
    // up.
    co_await Wait::Seconds(_disapearTime);
    Figure()->StartAnimation("mis");
    co_await SinkAfter(_missedTime);
    if (IsMole)
        Missed().Raise(this);
}

Routine MoleObject::SinkAfter(float seconds) {
    // Off before the wait, so that throws landing during it have no effect.
    _isActive = false;
    ChangeRaycastTarget(false);
    co_await Wait::Seconds(seconds);
    ChangeVisibleItem(false);
}

void MoleObject::Hit() {
    if (!_isActive)
        return;
    // A copy for each throw, so several can be in the air; the first to land ends the figure's
    // stay and the rest do nothing.
    const Ref<Node> thrown = _myBumb->Clone(_myBumb->Parent());
    const Action land{this, [this, thrown] {
                          thrown->Destroy();
                          OnThrowLanded();
                      }};
    // The landing depends on the move alone. With the default times the copy is gone after 0.5 of
    // the 2 seconds of growth.
    Tweens::Scale(thrown, 1.f, _myBumbScaleTime);
    Tweens::Move(thrown, (IsMole ? _enemyHitPoint : _civilHitPoint)->Position(), _myBumbMoveTime).OnComplete(land);
}

void MoleObject::OnThrowLanded() {
    // Asked again, because the figure may have been missed or hit during the flight.
    if (!_isActive)
        return;
    if (!IsMole)
        _civil->StartAnimation("hit");
    // Otherwise StayUp would go on, sink the figure a second time and report a caught mole as
    // missed.
    _dissapearTimer.Stop();
    StartRoutine(SinkAfter(_hitTime));
    Catched().Raise(this);
}

}

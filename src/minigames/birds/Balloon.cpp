/*
 * Takes a balloon from its hole to the top of its parent, or, once tapped, through its burst to
 * the fall of its gift. The two halves have animators of their own, and their states drive the
 * sequence: the upper half reports to the owner's handlers, and the gift's final state starts the
 * fall. The owner calls Init first, then OnFlightBegan to set the balloon off and OnLastHitStarted
 * to tear the gift. Both moves use VerticalFlight, which can be paused and retimed on the way.
 */
#include "minigames/birds/Balloon.h"

#include "minigames/birds/Hole.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"

namespace Tofkin::Minigames {

namespace {
constexpr auto FullStartIdleState = "Base Layer.Idle1";
// Both halves have a state of this name: in the upper one it reports the burst, in the gift it
// lets the fall begin.
constexpr auto FullFinalState = "Base Layer.Final";
// How far below the screen a gift's fall ends.
constexpr float BottomShift = 150;
// By BalloonType.
constexpr std::array GiftSkins{"yellow", "green", "bomb"};
}

void VerticalFlight::Start(Ref<Node> node, float to, float seconds, Action onArrived) {
    _node = node;
    _from = node->LocalPosition().y;
    _to = to;
    _onArrived = std::move(onArrived);
    Fly(seconds);
}

void VerticalFlight::Retime(float seconds) {
    // Scales the full time by the share of the way still ahead: from 0 to 100, at height 60, 5
    // seconds become 5 * 40 / 100 = 2. Going down, both differences are negative and the share
    // stays positive. As _from is kept, it can be retimed repeatedly.
    if (_tween)
        Fly(seconds * (_to - _node->LocalPosition().y) / (_to - _from));
}

void VerticalFlight::Pause(bool isPaused) {
    _isPaused = isPaused;
    isPaused ? _tween.Pause() : _tween.Play();
}

void VerticalFlight::Fly(float seconds) {
    _tween.Kill();
    _tween = Tweens::LocalMove(_node, Tweens::Axis::Y, _to, seconds).SetEase(Ease::Linear).OnComplete(_onArrived);
    // The new tween takes over the pause state, so retiming a paused flight doesn't set it moving.
    Pause(_isPaused);
}

void BalloonPart::UpdateAnimations(const BirdsConfig& config) {
    FitClip("up", "UpMultiplier", config.BalloonShowTime);
    FitClip("Final", "HitMultiplier", config.BalloonTearTime);
}

void BalloonPart::SetOrder(int order) {
    for (const auto& drawable : GetComponentsInChildren<Platform::Drawable>(Inactive::Include))
        drawable->sortingOrder = order;
}

// Only the owner's handlers are told here. The balloon itself doesn't move until its OnFlightBegan
// is called.
void Balloons::Init(const BalloonParams& parameters, Ref<Balloon> balloon) {
    _handler.AddEnterHandler(FullStartIdleState, {this, [balloon, tell = parameters.OnFlightBegan] { tell(balloon); }});
    _handler.AddEnterHandler(FullFinalState, {this, [balloon, tell = parameters.OnLastHitStarted] { tell(balloon); }});
}

void Gift::Describe(Fields<Gift>& fields) {
    fields.Add("_giftSections", &Gift::_giftSections);
    fields.Add("_scoreText", &Gift::_scoreText);
}

void Gift::Init(const BalloonParams& parameters, Action onGiftTeared) {
    _handler.AddHandler(FullFinalState, std::move(onGiftTeared), 1);

    const auto type = static_cast<size_t>(parameters.BalloonType);
    GetComponent<Skins>()->SetSkin(GiftSkins[type]);
    // The sections follow the order of BalloonType. With two of them, a bomb's index 2 matches
    // neither, and both are hidden.
    for (size_t i = 0; i < _giftSections.size(); ++i)
        _giftSections[i]->SetActive(i == type);
    // Other types keep a score of 0, which hides the label below.
    if (parameters.BalloonType == BalloonType::Red)
        _score = parameters.Config->Levels[parameters.LevelIndex].BalloonSoftReward;
    _scoreText->GetNode().SetActive(_score != 0);
    _scoreText->text = std::to_string(_score);
}

void Balloon::Describe(Fields<Balloon>& fields) {
    fields.Add("_balloons", &Balloon::_balloons);
    fields.Add("_gift", &Balloon::_gift);
    fields.Add("_button", &Balloon::_button);
}

void Balloon::Init(BalloonParams parameters) {
    _parameters = std::move(parameters);
    _balloons->Init(_parameters, this);
    _gift->Init(_parameters, {this, &Balloon::OnGiftTeared});
    // Both halves take the sorting order of the bird in the same hole.
    const int order = _parameters.Hole->Bird()->Order();
    _balloons->SetOrder(order);
    _gift->SetOrder(order);
    // Sets the clip speeds. Neither flight has started yet, so retiming them has no effect here.
    UpdateTimes(_parameters.Config);
    // Stays off until the flight begins, so that the balloon can't be tapped while it comes out of
    // its hole.
    _button->SetActive(false);
    PlaySound(Sound::SFX0075_Balloon1);
}

void Balloon::OnFlightBegan() {
    _button->SetActive(true);
    const Action arrive{this, [this] {
                            _button->SetActive(false);
                            _parameters.OnFlightCompleted(this);
                        }};
    _flight.Start(GetNode(), GetNode().Parent()->GetRect().Max().y, _parameters.Config->BalloonFlightTime, arrive);
}

void Balloon::OnPointerClick(const Platform::PointerEvent&) {
    // The tutorial has frozen everything, and waits for this burst.
    if (_parameters.IsTutorial)
        _balloons->Pause(false);
    _balloons->Tear();
}

void Balloon::OnGiftTeared() {
    _button->SetActive(false);
    // Ends the rise, so that a burst balloon doesn't go on to report OnFlightCompleted.
    _flight.Kill();

    const Ref<Node> field = GetNode().Parent();
    // Must come before the fall starts: VerticalFlight reads the local height at its start, and
    // the target is given in the field's coordinates. It also frees the gift from the balloon's
    // node.
    _gift->GetNode().SetParent(field);
    _gift->SetOrder(_parameters.FallOrder);
    _fall.Start(_gift->GetNode(), field->GetRect().min.y - BottomShift, _parameters.Config->BoxFallTime,
                {this, [this] { _parameters.OnGiftFlightCompleted(this); }});
    if (BalloonType() != BalloonType::Bomb)
        PlaySound(Sound::SFX0105_Gift);
}

void Balloon::UpdateTimes(std::shared_ptr<const BirdsConfig> config) {
    _balloons->UpdateAnimations(*config);
    _gift->UpdateAnimations(*config);
    _flight.Retime(config->BalloonFlightTime);
    _fall.Retime(config->BoxFallTime);
    // Moved last, because the lines above still read it. Flights that start later take their times
    // from here.
    _parameters.Config = std::move(config);
}

// Covers both flights even if only one is under way, as each remembers the pause for a later
// start.
void Balloon::Pause(bool isPaused) {
    _balloons->Pause(isPaused);
    _gift->Pause(isPaused);
    _flight.Pause(isPaused);
    _fall.Pause(isPaused);
}

void Balloon::Clear() {
    _flight.Kill();
    _fall.Kill();
    // After the burst the gift hangs under the field and no longer under the balloon, so it has to
    // be destroyed by itself.
    for (Node* node : {&_gift->GetNode(), &GetNode()}) {
        node->SetActive(false);
        node->Destroy();
    }
}

}

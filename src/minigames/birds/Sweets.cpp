/*
 * Makes a sweet for a chick and flies it in two stages, a straight move and then a shrinking to
 * nothing. The controller holds each sweet from its launch until its flight completes, so speed
 * changes and pauses reach those in the air. The config has to be set before the first SendSweet,
 * which dereferences it.
 */
#include "minigames/birds/Sweets.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"

namespace Tofkin::Minigames {

void Sweet::Describe(Fields<Sweet>& fields) {
    fields.Add("_sweets", &Sweet::_sweets);
}

void Sweet::Init(Ref<Bird> bird, const BirdsConfig& config) {
    _bird = bird;
    ChangeColor(bird->Color());
    CreateSequence(config, 1, 1);
    PlaySound(Sound::SFX0106_Sweet);
}

void Sweet::ChangeColor(int color) {
    PlaySound(Sound::SFX0071_Slot);
    GetComponent<Platform::Image>()->picture = _sweets.at(color);
}

void Sweet::UpdateSweet(const BirdsConfig& config) {
    // The parent's origin is the start, so the mouth's distance from it is the whole way: 100 left
    // of 400 gives 0.25. Once the sweet has reached a mouth that keeps still this is 0, and only
    // the scale counts.
    const float wayLeft = glm::distance(GetNode().LocalPosition(), Mouth()) / glm::length(Mouth());
    CreateSequence(config, wayLeft, GetNode().LocalScale().x);
}

void Sweet::CreateSequence(const BirdsConfig& config, float flightCoeff, float scaleCoeff) {
    const float moving = config.SweetFlightTime * config.SweetFlightTimeParameter;
    const float shrinking = config.SweetFlightTime - moving;
    // The old sequence would otherwise go on moving the node against the new one, and complete as
    // well.
    seq.Kill();
    seq = Platform::Sequence(this)
              .Append(Tweens::LocalMove(GetNode(), Mouth(), moving * flightCoeff).SetEase(Ease::Linear))
              .Append(Tweens::Scale(GetNode(), 0.f, shrinking * scaleCoeff).SetEase(Ease::Linear))
              .OnComplete({this, [this] { FlightCompleted.Raise(); }});
}

void SweetsController::Describe(Fields<SweetsController>& fields) {
    fields.Add("_sweetPrefab", &SweetsController::_sweetPrefab);
    fields.Add("_sweetsPlace", &SweetsController::_sweetsPlace);
}

void SweetsController::SendSweet(Ref<Bird> bird) {
    const auto sweet = _sweetPrefab.Instantiate<Sweet>(_sweetsPlace);
    sweet->GetNode().SetName(fmt::format("Sweet_{}", bird->Color()));
    sweet->Init(bird, *_config);
    sweet->FlightCompleted.Add(this, [this, sweet, bird] {
        // Off the list before the node is destroyed, so that no later update or pause reaches a
        // dead sweet.
        std::erase(_sweets, sweet);
        sweet->GetNode().Destroy();
        SweetFlought.Raise(bird);
    });
    _sweets.push_back(sweet);
}

void SweetsController::UpdateSweets(const BirdsConfig& config) {
    for (const Ref<Sweet>& sweet : _sweets)
        sweet->UpdateSweet(config);
}

void SweetsController::PauseSweets(bool isPaused) {
    for (const Ref<Sweet>& sweet : _sweets)
        sweet->Pause(isPaused);
}

int SweetsController::Order() const {
    return _sweetsPlace->GetComponent<Platform::Canvas>()->sortingOrder;
}

}

/*
 * Creates balloons from templates and holds the live ones in _spawnedBalloons, which also decides
 * whether another heart may come. Spawn settles the type first, since the choice of template
 * depends on it, then places, starts and stores the balloon. It leaves the list through
 * DestroyBalloon or, together with the others, through Clear.
 */
#include "minigames/birds/BalloonsController.h"

#include "base/generic/RandomExtensions.h"
#include "minigames/birds/BirdsController.h"
#include "minigames/birds/Hole.h"

namespace Tofkin::Minigames {

using Qel::Generic::Extensions::RandomElement;

void BalloonsController::Describe(Fields<BalloonsController>& fields) {
    fields.Add("_balloonsPlace", &BalloonsController::_balloonsPlace);
    fields.Add("_balloons", &BalloonsController::_balloons);
}

void BalloonsController::Spawn(BalloonParams parameters) {
    parameters.BalloonType =
        parameters.IsTutorial ? BalloonType::Red : ChooseType(parameters.Config->Levels[parameters.LevelIndex]);
    const bool plain = parameters.IsTutorial || parameters.BalloonType == BalloonType::Bomb;
    const auto balloon = (plain ? _balloons.at(0) : RandomElement(_balloons)).Instantiate<Balloon>(_balloonsPlace);
    balloon->GetNode().SetPosition(parameters.Hole->Place());
    // The hole has to be read above, because the move gives the parameters away.
    balloon->Init(std::move(parameters));
    _spawnedBalloons.push_back(balloon);
}

// A heart comes only while one is missing, and one at a time.
BalloonType BalloonsController::ChooseType(const BirdsLevel& level) const {
    using enum BalloonType;
    const bool heartIsDue =
        _controller->MistakesLeft() < BirdsController::MaxMistakesCount &&
        std::ranges::none_of(_spawnedBalloons, [](const auto& balloon) { return balloon->BalloonType() == Green; });
    // Indexed by the enum's value, so the order here must follow BalloonType. With weights 6, 2
    // and 2 and all five hearts, this becomes 6, 0 and 2.
    const std::array weights{level.RedBalloonWeight, heartIsDue ? level.GreenBalloonWeight : 0,
                             level.BombBalloonWeight};
    return RandomElement(std::array{Red, Green, Bomb},
                         [&](BalloonType type) { return weights[static_cast<size_t>(type)]; });
}

void BalloonsController::PauseBalloons(bool isPaused) {
    for (const Ref<Balloon>& balloon : _spawnedBalloons)
        balloon->Pause(isPaused);
}

void BalloonsController::UpdateBalloons(const std::shared_ptr<const BirdsConfig>& config) {
    for (const Ref<Balloon>& balloon : _spawnedBalloons)
        balloon->UpdateTimes(config);
}

void BalloonsController::DestroyBalloon(Ref<Balloon> balloon) {
    // Taken out first, so BalloonsCount no longer includes it while it clears.
    std::erase(_spawnedBalloons, balloon);
    balloon->Clear();
}

void BalloonsController::Clear() {
    // The list is emptied before the loop, so it isn't being walked if clearing a balloon changes
    // it.
    for (const Ref<Balloon>& balloon : std::exchange(_spawnedBalloons, {}))
        balloon->Clear();
}

}

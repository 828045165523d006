#pragma once

#include "minigames/birds/Balloon.h"

namespace Tofkin::Minigames {

class BirdsController;

// Makes and keeps the balloons. One counts as alive until its gift has fallen.
class BalloonsController : public Component {
public:
    static void Describe(Fields<BalloonsController>& fields);

    void Init(Ref<BirdsController> controller) { _controller = controller; }
    // Chooses the type and the look.
    void Spawn(BalloonParams parameters);
    int BalloonsCount() const { return static_cast<int>(_spawnedBalloons.size()); }
    void PauseBalloons(bool isPaused);
    void UpdateBalloons(const std::shared_ptr<const BirdsConfig>& config);
    void DestroyBalloon(Ref<Balloon> balloon);
    void Clear();

private:
    BalloonType ChooseType(const BirdsLevel& level) const;

    // As large as the screen.
    Ref<Node> _balloonsPlace;
    // The first serves for bombs and the tutorial.
    std::vector<Template> _balloons;

    Ref<BirdsController> _controller;
    std::vector<Ref<Balloon>> _spawnedBalloons;
};

}

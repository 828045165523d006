#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {

// Loads the game state when the game scene wakes, and then starts the features in one fixed order.
class GameController : public SceneObject {
public:
    // The first stage, once a scene. For a returning player it includes the second.
    void InitAfterMovie();
    // The second stage: all that waits until the tutorial is over.
    void InitAfterTutorComplete();

    // The state must be there before anything else in the scene wakes, and caught up before the interface shows it.
    int ExecutionOrder() const override { return -1000; }

private:
    void Awake() override;
    void Start() override;
    // The film or the first stage, once the notices about the player's data are closed.
    void Begin();
    void OnDestroy() override;
};

}

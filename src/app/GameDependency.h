#pragma once

#include "platform/Platform.h"

namespace Tofkin::Game {

// The composition root: tells the container where every service is. It sits on the top node of the root scene, which
// lasts the whole run. If that scene is loaded again, the first root stays and only the game scene starts afresh.
class GameDependency : public Component {
public:
    // Before anything that has dependencies.
    int ExecutionOrder() const override { return -30000; }

private:
    void Awake() override;
};

}

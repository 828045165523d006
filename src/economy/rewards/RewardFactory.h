#pragma once

#include "base/di/Dependency.h"
#include "economy/rewards/Reward.h"

namespace Tofkin {
class GameStateProvider;
}

namespace Rewards {

// Applies an amount to one of the pet's needs, or to its age.
class ParametreReward : public DependencyObject {
public:
    virtual void ApplyRewar(float reward) = 0;

protected:
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
};

// The one way in which food and potions change the pet. It doesn't save.
class RewardFactory : public Object {
public:
    RewardFactory();

    // Applies the rows in order, and throws at one whose type is unknown. A null reward is logged as an error.
    void ApplyReward(const Reward* reward) const;

private:
    // By the full class name of the target.
    std::map<std::string, std::unique_ptr<ParametreReward>> _rewards;
};

}

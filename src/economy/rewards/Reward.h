#pragma once

#include "platform/Platform.h"

namespace Rewards {

struct ParametrConfigReward {
    static void Describe(Fields<ParametrConfigReward>& fields);

    // The full class name of a need, or "Tofkin.Character.Age".
    std::string Type;
    // The change; for the age, the new age.
    float Value = 0;
};

// What a food or potion does to the pet, row by row.
struct Reward {
    static void Describe(Fields<Reward>& fields);

    std::vector<ParametrConfigReward> ParametreRewards;
};

class IReward {
public:
    virtual ~IReward() = default;
    // Null when there is none.
    virtual const Reward* GetRewardType() const = 0;
};

}

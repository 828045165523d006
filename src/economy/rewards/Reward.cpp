/*
 * Binds the rows of a reward to their field names, with Type marked as required and Value not.
 */
#include "economy/rewards/Reward.h"

namespace Rewards {

void ParametrConfigReward::Describe(Fields<ParametrConfigReward>& fields) {
    fields.Add("Type", &ParametrConfigReward::Type).Required();
    fields.Add("Value", &ParametrConfigReward::Value);
}

void Reward::Describe(Fields<Reward>& fields) {
    fields.Add("ParametreRewards", &Reward::ParametreRewards);
}

}

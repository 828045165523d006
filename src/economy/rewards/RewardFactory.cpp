/*
 * Turns the rows of a reward into changes of the pet. The constructor fills a table from type
 * names to handlers, and ApplyReward looks up each row's handler and passes it the value. Needs
 * receive the amount through their subjects, while the age goes through AgeController.
 */
#include "economy/rewards/RewardFactory.h"

#include "base/di/Container.h"
#include "core/state/GameStateProvider.h"
#include "presentation/pet/AgeController.h"

namespace Rewards {

namespace {

// The amount is a change; the need clamps it by its own rules.
template <auto Need> class NeedReward : public ParametreReward {
    // Need is a pointer to a member of GameStateProvider, so one template serves every need, and
    // the member is reached anew at each call.
    void ApplyRewar(float reward) override { std::invoke(Need, *GameStateProvider).Subject.OnNext(reward); }
};

using HappinesReward = NeedReward<&Tofkin::GameStateProvider::Happiness>;
using HungerReward = NeedReward<&Tofkin::GameStateProvider::Hunger>;
using PurityReward = NeedReward<&Tofkin::GameStateProvider::Purity>;
using PurityFaceReward = NeedReward<&Tofkin::GameStateProvider::PurityFace>;
using ExperienceReward = NeedReward<&Tofkin::GameStateProvider::Experience>;
using FatigueReward = NeedReward<&Tofkin::GameStateProvider::Fatigue>;

// The amount is the new age.
class AgeReward : public ParametreReward {
    void ApplyRewar(float reward) override {
        // Resolved at each use, so building the factory does not require an AgeController.
        SceneObject::Builder().Resolve<Tofkin::AgeController>()->UsePotion(reward);
    }
};

}

RewardFactory::RewardFactory() {
    // Rows are matched against these keys exactly, letter case included; a new kind of reward
    // needs an entry here.
    _rewards["Tofkin.Character.Happiness"] = std::make_unique<HappinesReward>();
    _rewards["Tofkin.Character.Hunger"] = std::make_unique<HungerReward>();
    _rewards["Tofkin.Character.Purity"] = std::make_unique<PurityReward>();
    _rewards["Tofkin.Character.PurityFace"] = std::make_unique<PurityFaceReward>();
    _rewards["Tofkin.Character.Experience"] = std::make_unique<ExperienceReward>();
    _rewards["Tofkin.Character.Fatigue"] = std::make_unique<FatigueReward>();
    _rewards["Tofkin.Character.Age"] = std::make_unique<AgeReward>();
}

void RewardFactory::ApplyReward(const Reward* reward) const {
    if (!reward)
        return Log::Error("[RewardFactory]: не заполнен параметр для еды ");
    for (const auto& [type, value] : reward->ParametreRewards) {
        const auto handler = _rewards.find(type);
        // Rows before the unknown one stay applied: with a hunger row followed by an unknown type,
        // the hunger amount has already been sent when this throws.
        if (handler == _rewards.end())
            throw std::invalid_argument(fmt::format("A reward names '{}', which is neither a need nor the age", type));
        handler->second->ApplyRewar(value);
    }
}

}

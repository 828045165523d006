/*
 * Checks that a Reward's rows change the pet's needs, and that a Coin animates and then removes
 * itself. Rows go straight to RewardFactory, and the coin is driven by running game time forward
 * in chosen steps.
 */
#include "core/CoreTest.h"
#include "economy/rewards/Coin.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/render/Renderer.h"
#include "rooms/bathroom/BathroomConfig.h"

using namespace Rewards;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RewardTest : public CoreTest {
protected:
    void SetUp() override { Boot(); }

    static void Apply(std::vector<ParametrConfigReward> rows) {
        const Reward reward{std::move(rows)};
        RewardFactory().ApplyReward(&reward);
    }
};

TEST_F(RewardTest, EachRowGoesToTheNeedThatItNames) {
    // All rows are applied before any value is checked, so a row sent to the wrong need would show
    // as one too high and another too low instead of 20 + 7.
    for (const auto& need : Needs()) {
        need->SetDebugValue(20);
        Apply({{need->TypeName(), 7}});
    }
    for (const auto& need : Needs())
        EXPECT_FLOAT_EQ(need->Value, 27) << need->TypeName();
}

TEST_F(RewardTest, RowsApplyInOrderUpToABadOne) {
    const std::string hunger = pet->Hunger().TypeName();
    EXPECT_THAT(ErrorOf([&] {
                    // The two rows before Thirst stay applied although the call throws. The last
                    // row must not run, or Hunger would end at 40 instead of 70.
                    Apply({{hunger, 30}, {hunger, -30}, {"Thirst", 1}, {hunger, -30}});
                }),
                HasSubstr("Thirst"));
    EXPECT_EQ(pet->Hunger().Value, 70);

    // A missing reward is logged as one error and does not throw.
    RewardFactory().ApplyReward(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[RewardFactory]")));
}

TEST_F(RewardTest, ACoinFadesInRisesFadesOutAndGoes) {
    const auto coin =
        Build("{Rewards.Coin: {}, SpriteRenderer: {material: {colors: {_Color: '#FFFFFF'}}}}")->GetComponent<Coin>();
    const auto alpha = [&] { return coin->GetComponent<Platform::Renderer>()->OwnMaterial().GetColor().a; };
    Config::TofkinConfig::Coins::CoinsConfig config;
    // The coin fades for a quarter of a second at each end of a one-second flight. At 0.5 it is
    // opaque. At 0.95 only 0.05 of the last 0.25 is left, hence an alpha below 0.2 near the full
    // height of 2. At 1.05 the reference is empty.
    config.FadeTime = 0.25f;
    config.FlightDistance = 2;
    config.FlightTime = config.RotationTime = 1;

    coin->Init(config);
    EXPECT_EQ(alpha(), 0);
    Run(0.5);
    EXPECT_EQ(alpha(), 1);
    Run(0.45);
    EXPECT_LT(alpha(), 0.2f);
    EXPECT_NEAR(coin->GetNode().Position().y, 2, 0.05);
    Run(0.1);
    EXPECT_FALSE(coin);
}

}

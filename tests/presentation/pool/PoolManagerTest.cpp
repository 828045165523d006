/*
 * Runs the pool on a template whose component writes a word for each making, hand-out and return,
 * so a copy's whole history can be read from one string. Copies go from Pop to Push and back to
 * Pop, and the tests check which copy returns, in what state, and when a new one is needed.
 */
#include "presentation/pool/PoolManager.h"

#include "platform/data/Content.h"
#include "support/EngineTest.h"

using namespace Qel::Vendra::ObjectPool;

namespace {

struct LoanRecorder : PoolBehaviour {
    void OnInitialize() override { calls += "made "; }
    void OnActivate() override { calls += "out "; }
    void OnDeactivate() override { calls += "back "; }
    std::string calls;
};

class PoolManagerTest : public EngineTest {
protected:
    PoolManagerTest() {
        Platform::RegisterTypes<LoanRecorder>();
        Platform::Content::Provide("templates/spark", "{scale: 3, LoanRecorder: {}}");
        spark = Template("spark");
    }

    PoolManager pool;
    Template spark;
};

}

TEST_F(PoolManagerTest, ReusesTheLastCopyThatCameBackAndOnlyOnce) {
    const auto first = pool.Pop(spark);
    const auto second = pool.Pop(spark);
    EXPECT_FALSE(second->Instance->Parent());
    pool.Push(first, true, false);
    // The same copy goes back twice, by its node and then by its handle. The second return must
    // not count, or the record would show another "back" and the later plain Pop would give second
    // again instead of first.
    pool.Push(second->Instance, true, false);
    pool.Push(second, true, false);
    EXPECT_FALSE(second->Instance->IsActiveInHierarchy());

    const auto hand = Node::Create("Hand");
    // The borrower's 5 must not reach the next one: Pop resets the scale to 1.
    second->Instance->SetLocalScale(Vec3(5));
    EXPECT_EQ(pool.Pop(spark, Vec3(1, 2, 3), hand, true), second);
    EXPECT_EQ(second->Instance->Parent(), hand);
    EXPECT_EQ(second->Instance->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(second->Instance->LocalScale(), Vec3(1));
    EXPECT_EQ(second->Instance->GetComponent<LoanRecorder>()->calls, "made out back out ");
    EXPECT_EQ(pool.Pop(spark), first);

    pool.Push(hand, true, false);
    EXPECT_EQ(logLines.back(), "Object is not registered");
}

TEST_F(PoolManagerTest, NeverHandsOutADestroyedOrForgottenCopy) {
    const auto doomed = pool.Pop(spark);
    pool.Push(doomed, false, true);
    EXPECT_EQ(doomed->Instance->LocalPosition(), PoolObjectStack::ScrapyardLocation);
    // It dies while lying in the pool, so Pop has to pass it over.
    doomed->Instance->Destroy();
    const auto fresh = pool.Pop(spark);
    EXPECT_TRUE(fresh->Exists());

    pool.Clear(false);
    pool.Push(fresh, true, false);
    EXPECT_NE(pool.Pop(spark), fresh);
    pool.Clear(true);
    EXPECT_FALSE(fresh->Exists());
}

TEST_F(PoolManagerTest, PreloadingMakesOnlyWhatIsLacking) {
    pool.Push(pool.Pop(spark), true, false);
    // One copy already lies there, so two more make three; making three regardless would leave
    // four.
    pool.PreloadStacks({{spark, 10, 3}}, true, false, false);
    EXPECT_EQ(Scenes::FindNode("PoolHeap", Inactive::Include)->ChildCount(), 3);
}

TEST_F(PoolManagerTest, TheFakePoolDestroysWhatComesBack) {
    FakePoolManager fake;
    const auto copy = fake.Pop(spark);
    fake.Push(copy, true, false);
    EXPECT_FALSE(copy->Instance);
}

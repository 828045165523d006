/*
 * Plays pooled effects through a container and checks where they appear, what is logged when
 * something is absent, and how they get back to their pool. The fixture provides one template, a
 * ribbon with two ends, and a container with three mount points. A played effect becomes a
 * descendant of the container, which is how Shown finds it and why it returns null once the effect
 * is stopped or pooled.
 */
#include "platform/data/Content.h"
#include "presentation/animation/AnimationEvents.h"
#include "presentation/animation/AnimationTypes.h"
#include "presentation/effects/PrefabFX.h"
#include "presentation/effects/StretchFX.h"
#include "presentation/pool/PoolManager.h"
#include "support/EngineTest.h"

using namespace Qel::Animation;
using namespace Qel::Vendra;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EffectsTest : public EngineTest {
protected:
    // The ribbon's own ends are one unit apart on the z axis. Its two parts end at different
    // times: Glint is a looping state of 0.5 seconds, Dust a single burst. The entry Blank has no
    // prefab on purpose, for the test of what is logged.
    EffectsTest() {
        RegisterAnimationTypes();
        Platform::Content::Provide("templates/ribbon", R"(
PrefabFX: {}
StretchFX: {PointBgn: [0, 0, 1], PointEnd: [0, 0, 2], AutoStretchDir: true}
children:
  Glint: {Animator: {graph: {states: {Shine: {loop: true, length: 0.5}}}}}
  Dust: {ParticleSystem: {pictures: [cub/body/tear], loop: false, duration: 0.1, burst: 1, lifetime: 1}}
)");
        container = Build(R"(
FXContainer: {_containerEntries: [{EntryName: Ribbon, PrefabFX: ribbon}, {EntryName: Blank}]}
children: {A: {position: [1, 1]}, B: {position: [4, 5]}, C: {position: [1, 3]}}
)")
                        ->GetComponent<FXContainer>();
    }

    Ref<Node> At(const char* name) const { return container->GetNode().Find(name); }
    Ref<StretchFX> Shown() const { return container->GetComponentInChildren<StretchFX>(); }
    // Waits a frame for the ribbon to be placed, then checks that its local end points land on the
    // two mount points. This covers position, direction and length together.
    void ExpectSpan(const char* from, const char* to) {
        Step();
        const Node& ribbon = Shown()->GetNode();
        EXPECT_LT(glm::distance(ribbon.TransformPoint({0, 0, 1}), At(from)->Position()), 1e-4f);
        EXPECT_LT(glm::distance(ribbon.TransformPoint({0, 0, 2}), At(to)->Position()), 1e-4f);
    }

    Ref<FXContainer> container;
};

}

TEST_F(EffectsTest, AReusedEffectSpansItsNewMountPoints) {
    container->Play("Ribbon", {At("A"), At("B")});
    ExpectSpan("A", "B");
    const auto first = Shown();
    // The span shrinks from 5 units, A to B, to 2 units, C to A, so a scale left over from the
    // first use would show.
    container->Play("Ribbon", {At("C"), At("A")});
    EXPECT_EQ(Shown(), first);
    ExpectSpan("C", "A");
    container->Stop("Ribbon");
    EXPECT_FALSE(Shown());
    // The stopped effect is kept for reuse and not destroyed, so it can still be asked.
    EXPECT_FALSE(first->GetComponent<PrefabFX>()->IsPlaying());
}

TEST_F(EffectsTest, WhatIsMissingIsLoggedAndShowsNothing) {
    container->Play("Rainbow", {At("A")});
    container->Play("Blank", {At("A")});
    container->Play("Ribbon", {});
    container->Play("Ribbon", {nullptr, At("A")});
    CompositeFXEvent().Play();
    EXPECT_FALSE(Shown());
    // One error for each of the five calls above, in their order.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FXEntry for \"Rainbow\""), "Missing prefab on Blank",
                                          "Missing mount point on Ribbon", "Null mount point for 'Ribbon'",
                                          HasSubstr("no effects container")));
    // One mount point is too few for the ribbon's two ends, but unlike an empty or null list this
    // is logged and the effect still shows.
    container->Play("Ribbon", {At("A")});
    EXPECT_TRUE(Shown());
    EXPECT_THAT(TakeErrors(), ElementsAre("Not enougth mount points for 'Ribbon'"));
}

TEST_F(EffectsTest, AnEffectThatStaysGoesWithItsContainer) {
    CompositeFXEvent event;
    event.FXContainer = container;
    event.FXName = "Ribbon";
    event.StayOnScene = true;
    event.SetMountPoint(0, At("A"));
    event.SetMountPoint(1, At("B"));
    event.Play();
    // StayOnScene keeps the effect showing after its event is left.
    event.Leave();
    const auto shown = Shown();
    ASSERT_TRUE(shown);
    container->GetNode().Destroy();
    Step();
    EXPECT_FALSE(shown);
    // The destroyed effect must not be handed out again: the pool has to give a live one.
    EXPECT_TRUE(ObjectPool::PoolManagerSingleton::Pop(Template("ribbon"))->Exists());
}

TEST_F(EffectsTest, QuittingWithAnEffectShowingIsHarmless) {
    container->Play("Ribbon", {At("A"), At("B")});
    engine->Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(EffectsTest, AnEffectReturnsToItsPoolWhenItsLastPartEnds) {
    auto& pool = ObjectPool::PoolManagerSingleton::Instance();
    const auto effect = pool.Pop<PrefabFX>(Template("ribbon"), Vec3(0), At("A"), true);
    int finishes = 0;
    effect->FinishedPlaying.Add(this, [&] { ++finishes; });
    effect->Play(pool);
    Run(0.3);
    // Both parts, Glint and Dust, are running.
    EXPECT_EQ(effect->PlayingObjects().size(), 2u);
    Run(0.4);
    // At 0.7 seconds Glint's 0.5 have passed, but Dust lasts up to 0.1 + 1 = 1.1.
    EXPECT_TRUE(effect->IsPlaying());
    Run(0.6);
    // At 1.3 seconds both parts are over. Glint's state loops, yet it does not keep the effect
    // from finishing, and the finish is announced once.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(effect->GetNode().Parent()->Name(), "PoolHeap");
}

TEST_F(EffectsTest, AStretchSkipsTheEndsThatItsTemplateFixes) {
    const auto stretch = Build(R"(
name: Rope
StretchFX: {MountObjects: [{Object: Hook, UserDefined: true}, {}]}
children: {Hook: {}}
)")
                             ->GetComponent<StretchFX>();
    // Ends marked UserDefined are left out of the count and the numbering, so index 0 means the
    // second entry of MountObjects and index 1 is already out of range.
    EXPECT_EQ(stretch->MountPointsCount(), 1);
    stretch->SetMountPoint(0, At("A"));
    EXPECT_EQ(stretch->MountObjects[1].Object, At("A"));
    EXPECT_EQ(ErrorOf([&] { stretch->GetMountPoint(1); }), "Index of mount points for 'Rope(Clone)' is out of range");
}

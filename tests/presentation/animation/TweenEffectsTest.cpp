/*
 * Runs tweens and one-shot effects for measured times and checks where they end and when they call
 * back. The tests build nodes from text and move the clock with Run, often stopping shortly before
 * and shortly after the moment that matters.
 */
#include "presentation/animation/TweenEffects.h"

#include "app/GameTypes.h"
#include "base/di/Container.h"
#include "platform/canvas/Image.h"
#include "presentation/film/MovieController.h"
#include "support/EngineTest.h"

using namespace Qel::Wozzle::Animation;

namespace {

class TweenEffects : public EngineTest {
protected:
    TweenEffects() { Tofkin::RegisterGameTypes(); }
};

TEST_F(TweenEffects, AFadeWaitsEndsExactlyAndLosesItsTargetWhenReversed) {
    const auto node = Build("{Image: {}, TweenAlpha: {_toAlpha: 0.2, _tweenTime: 1, _tweenDelay: 0.5}}");
    const auto fade = node->GetComponent<TweenAlpha>();
    // A reference into the image, so each check reads the alpha of that moment.
    const float& alpha = node->GetComponent<Platform::Image>()->color.a;
    int completed = 0;
    fade->OnComplete({this, [&] { ++completed; }});
    Step();
    fade->Play();
    Run(0.4);
    EXPECT_EQ(alpha, 1);
    // This reaches 1.4 seconds. The fade ends at 0.5 + 1 = 1.5, so the callback is still to come.
    Run(1);
    EXPECT_EQ(completed, 0);
    Run(1);
    EXPECT_EQ(alpha, 0.2f);
    EXPECT_EQ(completed, 1);

    fade->PlayReverse();
    Run(2);
    // PlayReverse has made 1 the target and this Play keeps it, so the alpha ends at 1 and not at
    // 0.2. Both runs still count as completed.
    fade->Play();
    Run(2);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(completed, 3);
}

TEST_F(TweenEffects, AMoveReturnsToWhereTheLastOneBeganAndAFollowerKeepsUp) {
    const auto root = Build(R"(children:
      Mover: {TweenPosition: {_toPosition: [4, 0, 2], _tweenOnEnable: true, _resetOnDisable: true}, scale: 2}
      Follower: {ApplyTransform: {_origin: Mover}})");
    const auto mover = root->Find("Mover");
    const auto tween = mover->GetComponent<TweenPosition>();
    Run(1.1);
    EXPECT_EQ(root->Find("Follower")->Position(), Vec3(4, 0, 2));
    EXPECT_EQ(root->Find("Follower")->LocalScale(), mover->LocalScale());

    // The next tween starts from here, so TweenBack must return to (1, 1, 1) and not to the
    // origin, where the first move began.
    mover->SetLocalPosition({1, 1, 1});
    tween->Tween();
    Run(1.1);
    tween->TweenBack();
    Run(1.1);
    EXPECT_EQ(mover->Position(), Vec3(1));
    tween->Tween();
    Run(1.1);
    // _resetOnDisable puts the node back at once, with no frame in between.
    tween->SetEnabled(false);
    EXPECT_EQ(mover->Position(), Vec3(1));
}

TEST_F(TweenEffects, AnActionPlaysOnceAndCallsEveryCallbackSoFar) {
    VendraDI::SceneObjectBuilder::Create();
    const auto effect = Build(R"(
      Animator: {graph: {bools: [Action], states: {Idle: {loop: true}, Action: {on: Action, from: Idle, .y: {0.5: 1}}}}}
      SingleActionAnimationController: {}
      SingleAnimationEffect: {})")
                            ->GetComponent<SingleAnimationEffect>();
    Step();
    std::string calls;
    for (const char name : {'A', 'B'}) {
        effect->Play({this, [&calls, name] { calls += name; }});
        Run(3);
    }
    // Callbacks are kept from one play to the next: the first play calls A, the second calls A and
    // B.
    EXPECT_EQ(calls, "AAB");
}

TEST_F(TweenEffects, TheFilmsCoverCallsBackAtItsFirstPeak) {
    const auto fader = Build(R"(
      ParticleSystem: {pictures: [film/props/cover-cloud], lifetime: 2, alphaOverLife: {0: 0, 0.5: 1, 0.8: 1, 1: 0}}
      MovieFader: {_particleSystem: .})")
                           ->GetComponent<Qel::Tofkin::Movie::MovieFader>();
    bool covered = false;
    fader->Play({this, [&] { covered = true; }});
    // The alpha first reaches 1 at half of the 2-second lifetime, which is 1 second. The checks at
    // 0.95 and 1.05 enclose that moment; the end of the peak would come only at 1.6.
    Run(0.95);
    EXPECT_FALSE(covered);
    Run(0.1);
    EXPECT_TRUE(covered);
}

}

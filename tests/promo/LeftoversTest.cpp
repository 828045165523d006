/*
 * Checks two leftovers of older advertising code: the mock video and banner report success within
 * the very call that shows them, and the old banner view turns key presses into its click events.
 */
#include "base/di/Container.h"
#include "promo/game/Ads.h"
#include "promo/game/BannerView.h"
#include "support/EngineTest.h"

namespace {

using PromoLeftoversTest = EngineTest;

TEST_F(PromoLeftoversTest, TheDoublesSucceedAtOnce) {
    Tofkin::Ads::MockVideoShow video;
    Tofkin::Advertisement::MockBannerShow banner;
    std::vector<Tofkin::Ads::IAds*> succeeded;
    const Callback<Tofkin::Ads::IAds*> note{this, [&](Tofkin::Ads::IAds* ad) { succeeded.push_back(ad); }};
    video.Succed.Add(note);
    banner.Succed.Add(note);
    video.ShowVideo();
    banner.ShowBanner();
    EXPECT_THAT(succeeded, testing::ElementsAre(&video, &banner));
}

TEST_F(PromoLeftoversTest, TheOldBannerViewAnswersKeys) {
    VendraDI::SceneObjectBuilder::Create();
    const auto view = Node::Create("Banner")->AddComponent<Advertisement::BannerView>();
    std::string heard;
    view->CloseClicked.Add(this, [&] { heard += "close "; });
    view->BannerClicked.Add(this, [&] { heard += "tap "; });
    // Space goes first and Escape second, so "tap close " proves which key raises which event and
    // that neither raises the other's.
    for (const auto key : {Platform::Key::Space, Platform::Key::Escape}) {
        Platform::Input::InjectKey(key, true);
        Step(3);
    }
    EXPECT_EQ(heard, "tap close ");
}

}

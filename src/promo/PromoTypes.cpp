/*
 * Hands the component types for ads, cross promotion and banner placing to the platform's type
 * registration, in batches. The using directives let most types go by their short names. Where two
 * types share a name, as with BannerView and BuildVersionHolder, one of them is written with its
 * namespace so that both are registered.
 */
#include "promo/PromoTypes.h"

#include "promo/ads/AdTestScene.h"
#include "promo/ads/AdvertisementBoot.h"
#include "promo/crosspromo/Boot.h"
#include "promo/crosspromo/PopupManager.h"
#include "promo/game/BannerPlacer.h"
#include "promo/game/BannerView.h"
#include "promo/game/PopupButtonListener.h"

namespace Promo {

void RegisterPromoTypes() {
    using namespace CrossPromo::Program;
    using namespace RovunoGames::AdvertisementPlugin;
    using Platform::RegisterTypes;

    RegisterTypes<AdvertisementController, InterstitialPlayer, AdvertisementBoot, AdvertisementSelfStart>();
    RegisterTypes<InternetChecker, SceneLoader, LoadingCanvas>();
    RegisterTypes<AdNetworkInitializer, ADSNavigationView, InterstitialView, RewardView, BannerView>();
    RegisterTypes<Boot, Links, ViewPresenterConfigs, BuildVersionHolder, CrossPromo::Utility::BuildVersionHolder>();
    RegisterTypes<PopupManager, ViewPresenterFactory, ImageViewPresenter, VideoViewPresenter, GamePause>();
    RegisterTypes<LoadingBarPresenter, CrossPromo::Utility::PopupLoader>();
    RegisterTypes<BannerPlacer, BannerClearance, Tofkin::Ui::Common::PopupButtonListener, Advertisement::BannerView>();
}

}

/*
 * Places the advertising banner by scene name, and slides controls out of its way. BannerPlacer
 * picks the place and hands it to the AdvertisementController, if there is one. BannerClearance
 * asks that controller in each update whether the banner is up, and takes the height from
 * BannerPlacer.
 */
#include "promo/game/BannerPlacer.h"

#include "promo/ads/AdvertisementController.h"

using RovunoGames::AdvertisementPlugin::AdvertisementController;

void BannerPlacer::Describe(Fields<BannerPlacer>& fields) {
    fields.Add("_bannerCanvas", &BannerPlacer::_bannerCanvas);
    fields.Add("_bannerRectTransform", &BannerPlacer::_bannerRectTransform);
    fields.Add("_bannerSize", &BannerPlacer::_bannerSize);
    fields.Add("_currentPlace", &BannerPlacer::_currentPlace);
}

void BannerPlacer::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
    UpdateExampleBannerView(false);
}

void BannerPlacer::UpdateBannerOnScene(const std::string& currentScene) {
    SetCurrentPlacement(currentScene);
    SetActiveBanner(true);
    Log::Info("[BannerPlacer] Updated banner for scene: {}.", currentScene);
}

// A scene missing from the map keeps the place that was set before; UpdateBannerOnScene still asks
// for the banner there.
void BannerPlacer::SetCurrentPlacement(const std::string& currentScene) {
    if (const auto found = _scenePlaceMapper.find(currentScene); found != _scenePlaceMapper.end())
        _currentPlace = found->second;
    else
        Log::Warning("[BannerPlacer] Value for {}, not found", currentScene);
}

void BannerPlacer::SetActiveBanner(bool isActive) {
    if (const auto ads = AdvertisementController::Instance)
        isActive ? ads->ShowBanner(_currentPlace) : ads->HideBanner();
    Log::Info("[BannerPlacer] Set Active Banner: {}", Web::FlagText(isActive));
}

void BannerPlacer::UpdateExampleBannerView(bool canDisplay) {
    if (canDisplay && _bannerRectTransform) {
        _bannerRectTransform->SetSizeDelta(_bannerSize);
        SetExampleBannerPosition(_currentPlace);
    }
    if (_bannerCanvas)
        _bannerCanvas->SetActive(canDisplay);
}

void BannerPlacer::SetExampleBannerPosition(PlaceOnScreen place) {
    if (place != PlaceOnScreen::TopCenter && place != PlaceOnScreen::BottomCenter)
        return;
    // Anchors and pivot share one point, with y at 1 for the top. For TopCenter the middle of the
    // banner's top edge thus lies on that of its parent, and needs no offset.
    const Vec2 edge(0.5f, place == PlaceOnScreen::TopCenter ? 1 : 0);
    _bannerRectTransform->SetAnchors(edge, edge);
    _bannerRectTransform->SetPivot(edge);
    _bannerRectTransform->SetAnchoredPosition({0, 0});
}

void BannerClearance::Describe(Fields<BannerClearance>& fields) {
    fields.Add("_margin", &BannerClearance::_margin);
}

void BannerClearance::Update() {
    constexpr float PixelsPerSecond = 900;
    const auto ads = AdvertisementController::Instance;
    const bool covered = ads && ads->BannerShown() && BannerPlacer::Instance;
    // A banner 140 high with a margin of 40 asks for a lift of 100.
    const float wanted = covered ? BannerPlacer::Instance->BannerSize().y - _margin : 0;
    // Exact comparison works here, because the clamp below yields the wanted value itself once it
    // is within reach.
    if (_lift == wanted)
        return;
    // At 60 frames a second the reach is 15, so a lift of 100 takes seven frames.
    const float reach = PixelsPerSecond * Time::RealDelta();
    const float lift = std::clamp(wanted, _lift - reach, _lift + reach);
    // Adds only the change since the last frame, so a move of the node by other code is kept.
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + Vec2(0, lift - std::exchange(_lift, lift)));
}

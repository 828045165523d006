#pragma once

#include "promo/ads/AdvertisingConfigs.h"

// The game's one bridge to the advertising banner: it knows the banner's place in each scene. It lives in the first
// scene and survives it. Calls are not counted, so the last one wins; while ads are off they only log.
class BannerPlacer : public Component {
public:
    using PlaceOnScreen = RovunoGames::AdvertisementPlugin::PlaceOnScreen;

    static void Describe(Fields<BannerPlacer>& fields);

    static inline Ref<BannerPlacer> Instance;

    // Takes the place of that scene, and asks for the banner.
    void UpdateBannerOnScene(const std::string& currentScene);
    void SetActiveBanner(bool isActive);
    // Shows the banner's area, as an aid to laying screens out.
    void UpdateExampleBannerView(bool canDisplay);

    Vec2 BannerSize() const { return _bannerSize; }

private:
    void Awake() override;
    void SetCurrentPlacement(const std::string& currentScene);
    void SetExampleBannerPosition(PlaceOnScreen place);

    Ref<Node> _bannerCanvas;
    Ref<Node> _bannerRectTransform;
    Vec2 _bannerSize{864, 140};
    PlaceOnScreen _currentPlace = PlaceOnScreen::TopCenter;
    const std::map<std::string, PlaceOnScreen> _scenePlaceMapper{{"GameScene", PlaceOnScreen::BottomCenter}};
};

// For controls along the bottom of the game's screen: lifts its node clear of the banner while that is up.
class BannerClearance : public Component {
public:
    static void Describe(Fields<BannerClearance>& fields);

private:
    void Update() override;

    // How much of the banner's height is free below the node anyway.
    float _margin = 0;
    float _lift = 0;
};

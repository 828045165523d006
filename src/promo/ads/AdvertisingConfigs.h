#pragma once

#include "platform/Platform.h"

// The small types that the ad plug-in shares with the rest of the app.
namespace RovunoGames::AdvertisementPlugin {

// The network knows only the top of the screen, for the first three, and the bottom.
NAMED_ENUM(PlaceOnScreen, TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter,
           BottomRight);

// A banner's size at one place. It only documents a layout: the network decides how large its banners are.
struct BannerPlace {
    static void Describe(Fields<BannerPlace>& fields);

    PlaceOnScreen _placeOnScreen = PlaceOnScreen::TopLeft;
    float _bannerHeight = 0;
    float _bannerWidth = 0;
};

// A screen that holds ads back while it is open. It must also be an Object; one that is destroyed blocks nothing.
struct IAdBlocker {
    virtual ~IAdBlocker() = default;
    virtual void RemoveRestriction() = 0;
};

struct IBannerBlocker : virtual IAdBlocker {
    virtual bool BannerDisplayBlocked() const = 0;
};

struct IInterstitialBlocker : virtual IAdBlocker {
    virtual bool InterstitialDisplayBlocked() const = 0;
};

// Runs the routines of the handlers, which are not components.
struct ICoroutine {
    virtual ~ICoroutine() = default;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    // Does nothing for one that is not running.
    static void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
};

// The app's account with the ad network.
struct AdvertisingConfigs {
    static void Describe(Fields<AdvertisingConfigs>& fields);

    std::string PublisherID;
    std::string InterstitialUnitID;
    std::string RewardedUnitID;
    std::string BannerUnitID;
    std::string AppPrivacyPolicyURL;
};

// The limits on rewarded ads. None is offered until Contruct has been called.
struct RewardSettings {
    static void Describe(Fields<RewardSettings>& fields);

    void Contruct(int rewardCount, bool rewardAvailable);

    std::string RewardCountKey = "reward-count";
    std::string RewardAvailableKey = "reward-available";
    // For when the server gives no value.
    int DefaultRewardCount = 0;
    bool DefaultRewardAvailable = false;

    // Over the life of the installation; 0 is no limit.
    int RewardCount = 0;
    bool RewardAvailable = false;
};

}

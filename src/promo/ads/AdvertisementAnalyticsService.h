#pragma once

#include "platform/Platform.h"

// Reports each step of an ad's life. A failure of the analytics is logged and never reaches the caller.
namespace RovunoGames::AdvertisementPlugin::AdvertisementAnalyticsService {

NAMED_ENUM(AdsType, Interstitial, Banner, Reward);

void SendAdsShowRequested(AdsType type);
void SendAdsLoadSuccess(AdsType type);
void SendAdsLoadFailed(AdsType type);
void SendAdsShowSuccess(AdsType type);
void SendAdsShowFailed(AdsType type);
void SendAdsImpression(AdsType type);
void SendAdsClosed(AdsType type);
void SendUserRewarded(AdsType type);
void SendAdsVideoCompleted(AdsType type);

}

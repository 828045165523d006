#include "promo/ads/AdvertisementAnalyticsService.h"

#include "platform/device/Analytics.h"

namespace RovunoGames::AdvertisementPlugin::AdvertisementAnalyticsService {

namespace {

NAMED_ENUM(Action, Show, Load, Impression);
NAMED_ENUM(ClosingCause, UserRewarded, Closed, Completed);

void SendEvent(const std::string& eventName, const std::string& json) {
    try {
        Log::Info("ANALYTICS: event - {}, params: {}", eventName, json);
        Platform::Analytics::Report(eventName, json);
    } catch (const std::exception& problem) {
        Log::Info("Analytics error:");
        Log::Info(problem.what());
    }
}

std::string GetAdsDataJson(AdsType type) {
    return fmt::format(R"({{"AdsType":"{}"}})", EnumName(type));
}

std::string GetActionAdsDataJson(AdsType type, Action action) {
    return fmt::format(R"({{"AdsType":"{}","Action":"{}"}})", EnumName(type), EnumName(action));
}

std::string GetCloseAdsDataJson(AdsType type, ClosingCause cause) {
    return fmt::format(R"({{"AdsType":"{}","Cause":"{}"}})", EnumName(type), EnumName(cause));
}

}

void SendAdsShowRequested(AdsType type) {
    SendEvent("Ad Show Requested", GetAdsDataJson(type));
}

void SendAdsLoadSuccess(AdsType type) {
    SendEvent("Ad Loaded", GetAdsDataJson(type));
}

void SendAdsLoadFailed(AdsType type) {
    SendEvent("Ad Failed", GetActionAdsDataJson(type, Action::Load));
}

void SendAdsShowSuccess(AdsType type) {
    SendEvent("Ad Shown", GetActionAdsDataJson(type, Action::Show));
}

void SendAdsShowFailed(AdsType type) {
    SendEvent("Ad Failed", GetActionAdsDataJson(type, Action::Show));
}

void SendAdsImpression(AdsType type) {
    SendEvent("Ad Shown", GetActionAdsDataJson(type, Action::Impression));
}

void SendAdsClosed(AdsType type) {
    SendEvent("Ad Closed", GetCloseAdsDataJson(type, ClosingCause::Closed));
}

void SendUserRewarded(AdsType type) {
    SendEvent("Ad Closed", GetCloseAdsDataJson(type, ClosingCause::UserRewarded));
}

void SendAdsVideoCompleted(AdsType type) {
    SendEvent("Ad Closed", GetCloseAdsDataJson(type, ClosingCause::Completed));
}

}

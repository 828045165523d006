/*
 * Turns each step of an ad's life into a named event with a small JSON record and passes it to the
 * platform's analytics. The record holds the ad type, and where needed the action or the cause of
 * closing. Several steps share an event name, so only the record tells them apart: a failed load
 * and a failed show are both "Ad Failed", with Load or Show as the Action.
 */
#include "promo/ads/AdvertisementAnalyticsService.h"

#include "platform/device/Analytics.h"
#include "promo/web/HttpBase.h"

namespace RovunoGames::AdvertisementPlugin::AdvertisementAnalyticsService {

namespace {

// These names go into the records as text through EnumName, so renaming an enumerator changes the
// data that is reported.
NAMED_ENUM(Action, Show, Load, Impression);
NAMED_ENUM(ClosingCause, UserRewarded, Closed, Completed);

struct AdsData {
    static void Describe(Fields<AdsData>& fields) { fields.Add("AdsType", &AdsData::AdsType); }

    std::string AdsType;
};

struct ActionAdsData : AdsData {
    static void Describe(Fields<ActionAdsData>& fields) {
        // Brings in the AdsType field, so that the record holds both.
        fields.Base<AdsData>();
        fields.Add("Action", &ActionAdsData::Action);
    }

    std::string Action;
};

struct CloseAdsData : AdsData {
    static void Describe(Fields<CloseAdsData>& fields) {
        fields.Base<AdsData>();
        fields.Add("Cause", &CloseAdsData::Cause);
    }

    std::string Cause;
};

void SendEvent(const std::string& eventName, const std::string& json) {
    // An exception from the reporting ends here as two log lines, so that analytics trouble does
    // not interrupt the ad flow.
    try {
        Log::Info("ANALYTICS: event - {}, params: {}", eventName, json);
        Platform::Analytics::Report(eventName, json);
    } catch (const std::exception& problem) {
        Log::Info("Analytics error:");
        Log::Info(problem.what());
    }
}

std::string GetAdsDataJson(AdsType type) {
    return Web::WriteRecord(AdsData{EnumName(type)});
}

std::string GetActionAdsDataJson(AdsType type, Action action) {
    // The inner braces fill the AdsData base, the second value the Action.
    return Web::WriteRecord(ActionAdsData{{EnumName(type)}, EnumName(action)});
}

std::string GetCloseAdsDataJson(AdsType type, ClosingCause cause) {
    return Web::WriteRecord(CloseAdsData{{EnumName(type)}, EnumName(cause)});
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
    // Shares its event name with a successful show; the Action is what differs.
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

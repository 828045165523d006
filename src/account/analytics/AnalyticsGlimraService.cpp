/*
 * Turns what happens in the account package into named analytics events, and activates the
 * analytics with a key from the configuration. The functions for single events fix the event's
 * name, build parameters with a GetJson overload where there are some, and pass both to SendEvent
 * or straight to the platform. The activator picks the key and tells the platform whether this
 * installation has been launched before. That answer comes from a stored preference, which the
 * question itself writes.
 */
#include "account/analytics/AnalyticsGlimraService.h"

#include "account/AccountSettings.h"
#include "platform/data/Content.h"
#include "platform/data/Preferences.h"
#include "platform/device/Analytics.h"
#include "promo/crosspromo/AnalyticsService.h"
#include "promo/web/HttpBase.h"

namespace Solvex::Glimra {

namespace AnalyticsGlimraService {

namespace {

// Member names double as the JSON keys, hence the capital letter.
struct SubscribeData {
    static void Describe(Fields<SubscribeData>& fields) { fields.Add("Subscribe", &SubscribeData::Subscribe); }

    bool Subscribe = false;
};

struct DataTracking {
    static void Describe(Fields<DataTracking>& fields) {
        fields.Add("event_name", &DataTracking::event_name);
        fields.Add("app_id", &DataTracking::app_id);
        fields.Add("from", &DataTracking::from);
        fields.Add("partner", &DataTracking::partner);
    }

    std::string event_name;
    std::string app_id;
    std::string from;
    std::string partner;
};

}

// Uses the cross-promotion's own builder, so that both give a name and value pair the same shape.
std::string GetJson(const std::string& name, const std::string& value) {
    return CrossPromo::Utility::AnalyticsService::GetDataJson(name, value);
}

// The only overload with one argument. A string literal passed alone would also land here, as a
// pointer that converts to true.
std::string GetJson(bool value) {
    return Web::WriteRecord(SubscribeData{value});
}

std::string GetDataTrackingJson(const std::string& name, const std::string& app, const std::string& partnerId,
                                const std::string& trackingId) {
    // The record is filled by position, and its order differs from the parameters': trackingId
    // goes to "from" and partnerId to "partner". All four are strings, so the compiler would not
    // notice a swap.
    return Web::WriteRecord(DataTracking{name, app, trackingId, partnerId});
}

void SendEvent(const std::string& eventName) {
    Log::Info("ANALYTICS: event - {}", eventName);
    Platform::Analytics::Report(eventName);
}

// Catches whatever derives from std::exception, so a caller in the middle of a sign-in step need
// not guard its report. The overload without parameters has no such catch.
void SendEvent(const std::string& eventName, const std::string& json) {
    try {
        Platform::Analytics::Report(eventName, json);
    } catch (const std::exception& problem) {
        Log::Info("ANALYTICS: the report failed");
        Log::Info(problem.what());
    }
}

// The name appears twice: as the event and as the key inside the JSON, whose value is the app's
// id.
void SendStartApp(const std::string& appId) {
    SendEvent("App run", GetJson("App run", appId));
}

void SendSanId(const std::string& sanId) {
    SendEvent("SanId", GetJson("SanId", sanId));
    Log::Warning("Analytics: SanId: ");
}

void SendAverageSessionLength(int time) {
    SendEvent("Average Session Length", GetJson("New Account", std::to_string(time)));
}

void SendHelloWindow() {
    SendEvent("Subscribe Profile Window", GetJson(true));
}

// Two names are at work: the platform sees "Adv company event", while "Deeplink open" travels
// inside the JSON as event_name.
void SendDeeplinkRedirected(const std::string& appId, const std::string& partnerId, const std::string& trackingId) {
    Platform::Analytics::Report("Adv company event",
                                GetDataTrackingJson("Deeplink open", appId, partnerId, trackingId));
}

// The value becomes part of the name, so each distinct value is an event of its own: "x" is
// reported as "Sex x", with no parameters.
void SendSex(const std::string& sex) {
    SendEvent("Sex " + sex);
}

void SendAge(const std::string& age) {
    SendEvent("Age " + age);
}

// From here to the end of the namespace the events carry no parameters. The name is the whole
// report, so changing a string makes it a different event to the analytics.
void SendFirstOpen() {
    SendEvent("First Open Game");
}

void SendEnterPhoneWindow() {
    SendEvent("Enter Phone Window");
}

void SendOnEnteredPhoneWindow() {
    SendEvent("On Entered Phone");
}

void SendEnterOtpCodeWindow() {
    SendEvent("Enter Otp Code Window");
}

void SendOnEnteredOtpCodeWindow() {
    SendEvent("On Entered Otp Code");
}

void SendOnEnteredOtpCodeAgainWindow() {
    SendEvent("On Entered Otp Code Again");
}

void SendRepeatOtpCodeRequestButtonClick() {
    SendEvent("Repeat Otp Code Request");
}

void SendOnEnteredCorrecOtpCodeWindow() {
    SendEvent("On Entered Correct Otp Code");
}

void SendOnEnteredWrongOtpCodeWindow() {
    SendEvent("On Entered Wrong Otp Code");
}

void SendSupportLink() {
    SendEvent("Support Link");
}

void SendDeleteWindow() {
    SendEvent("Delete Window");
}

void SendAccountDeletionWindow() {
    SendEvent("Account Deletion Window");
}

void SendDeleteAccountButtonClickOnSetting() {
    SendEvent("Delete Account Button On Settings");
}

void SendSupportButtonClickOnSetting() {
    SendEvent("Support Button On Settings");
}

void SendChangeOrientationWindow() {
    SendEvent("Change Orientation Window");
}

void SendPlayerRotateDevice() {
    SendEvent("Player Rotate Device");
}

}

void AnalyticsInfo::Describe(Fields<AnalyticsInfo>& fields) {
    fields.Add("Key", &AnalyticsInfo::Key);
    fields.Add("ExperimentsId", &AnalyticsInfo::ExperimentsId);
}

void AnalyticsActivator::Activate() {
    constexpr const char* Document = "config/AnalyticsInfo";
    // The document wins whenever it exists, even if its Key is empty; the fallback is read only
    // when there is no document.
    const std::string key = Platform::Content::HasDocument(Document)
                                ? Platform::Content::Load<AnalyticsInfo>(Document)->Key
                                : AccountSettings::Get().fallbackAnalyticsKey;
    // False on the first launch and true on later ones. Asking uses up the first launch, so a call
    // to IsFirstLaunch before this one would make a new installation look like an update.
    Platform::Analytics::Activate({.apiKey = key, .firstActivationAsUpdate = !IsFirstLaunch()});
}

bool AnalyticsActivator::IsFirstLaunch() {
    // Installations already hold the key in this spelling. Correcting it would make each of them
    // count as new once more.
    constexpr const char* FirtsAnalyticsLaunch = "FirtsAnalyticsLaunch";
    if (Platform::Preferences::HasKey(FirtsAnalyticsLaunch))
        return false;
    // Only the key's presence is tested, never its value.
    Platform::Preferences::SetString(FirtsAnalyticsLaunch, "true");
    return true;
}

}

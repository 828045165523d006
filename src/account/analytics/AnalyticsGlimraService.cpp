#include "account/analytics/AnalyticsGlimraService.h"

#include "account/AccountSettings.h"
#include "platform/data/Content.h"
#include "platform/data/Preferences.h"
#include "platform/device/Analytics.h"

namespace Solvex::Glimra {

namespace AnalyticsGlimraService {

namespace {

std::string GetJson(std::initializer_list<Platform::Value::Member> members) {
    auto record = Platform::Value::Map();
    record.Members() = members;
    return record.ToJson();
}

std::string GetJson(const std::string& name, const std::string& value) {
    return GetJson({{"Name", name}, {"Value", value}});
}

}

void SendEvent(const std::string& eventName) {
    Log::Info("ANALYTICS: event - {}", eventName);
    Platform::Analytics::Report(eventName);
}

void SendEvent(const std::string& eventName, const std::string& json) {
    try {
        Platform::Analytics::Report(eventName, json);
    } catch (const std::exception& problem) {
        Log::Info("ANALYTICS: the report failed");
        Log::Info(problem.what());
    }
}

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
    SendEvent("Subscribe Profile Window", R"({"Subscribe":true})");
}

void SendDeeplinkRedirected(const std::string& appId, const std::string& partnerId, const std::string& trackingId) {
    Platform::Analytics::Report(
        "Adv company event",
        GetJson({{"event_name", "Deeplink open"}, {"app_id", appId}, {"from", trackingId}, {"partner", partnerId}}));
}

void SendSex(const std::string& sex) {
    SendEvent("Sex " + sex);
}

void SendAge(const std::string& age) {
    SendEvent("Age " + age);
}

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
    const std::string key = Platform::Content::HasDocument(Document)
                                ? Platform::Content::Load<AnalyticsInfo>(Document)->Key
                                : AccountSettings::Get().fallbackAnalyticsKey;
    Platform::Analytics::Activate({.apiKey = key, .firstActivationAsUpdate = !IsFirstLaunch()});
}

bool AnalyticsActivator::IsFirstLaunch() {
    constexpr const char* FirtsAnalyticsLaunch = "FirtsAnalyticsLaunch";
    if (Platform::Preferences::HasKey(FirtsAnalyticsLaunch))
        return false;
    Platform::Preferences::SetString(FirtsAnalyticsLaunch, "true");
    return true;
}

}

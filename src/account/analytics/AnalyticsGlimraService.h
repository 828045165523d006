#pragma once

#include "platform/Platform.h"

// What the account package reports to the analytics.
namespace Solvex::Glimra::AnalyticsGlimraService {

void SendEvent(const std::string& eventName);
// A report that fails is logged, and goes no further.
void SendEvent(const std::string& eventName, const std::string& json);

// The events' parameters.
std::string GetJson(const std::string& name, const std::string& value);
std::string GetJson(bool value);
std::string GetDataTrackingJson(const std::string& name, const std::string& app, const std::string& partnerId,
                                const std::string& trackingId);

void SendStartApp(const std::string& appId);
void SendSanId(const std::string& sanId);
// In minutes.
void SendAverageSessionLength(int time);
void SendHelloWindow();
void SendDeeplinkRedirected(const std::string& appId, const std::string& partnerId, const std::string& trackingId);
void SendSex(const std::string& sex);
void SendAge(const std::string& age);

void SendFirstOpen();
void SendEnterPhoneWindow();
void SendOnEnteredPhoneWindow();
void SendEnterOtpCodeWindow();
void SendOnEnteredOtpCodeWindow();
void SendOnEnteredOtpCodeAgainWindow();
void SendRepeatOtpCodeRequestButtonClick();
void SendOnEnteredCorrecOtpCodeWindow();
void SendOnEnteredWrongOtpCodeWindow();
void SendSupportLink();
void SendDeleteWindow();
void SendAccountDeletionWindow();
void SendDeleteAccountButtonClickOnSetting();
void SendSupportButtonClickOnSetting();
void SendChangeOrientationWindow();
void SendPlayerRotateDevice();

}

namespace Solvex::Glimra {

// The record in config/AnalyticsInfo.
struct AnalyticsInfo {
    static void Describe(Fields<AnalyticsInfo>& fields);

    std::string Key;
    std::string ExperimentsId;
};

namespace AnalyticsActivator {
// Runs before the first scene.
void Activate();
// True only for the first call in the life of the installation.
bool IsFirstLaunch();
}

}

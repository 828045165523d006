#include "promo/crosspromo/AnalyticsService.h"

#include "platform/Platform.h"
#include "platform/device/Analytics.h"

namespace CrossPromo::Utility::AnalyticsService {

namespace {

void Send(const std::string& name, const std::string& value, std::optional<int> count = {}) {
    Platform::Value data = Platform::Value::Map();
    data.Set("Name", name);
    data.Set("Value", value);
    if (count)
        data.Set("Count", *count);
    Platform::Analytics::Report(name, data.ToJson());
}

}

void SendStartApp(const std::string& appId) {
    Send("App run", appId);
}

void SendPopupView(const std::string& popupId) {
    Send("Popup view", popupId);
}

void SendPopupClosed(const std::string& popupId) {
    Send("Popup closed", popupId);
}

void SendPopupRedirectClick(const std::string& popupId, int count) {
    Send("Popup redirect click", popupId, count);
    Log::Info("#Analytics# Send Popup Redirect event");
}

void SendGamePushClicked(const std::string& push) {
    // The event is known by this spelling, with a Cyrillic letter.
    Send("Game push cli\u0441ked", push);
}

}

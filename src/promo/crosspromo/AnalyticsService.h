#pragma once

#include <string>

// The cross-promotion package's analytics events. A popup's id is that of the promoted app.
namespace CrossPromo::Utility::AnalyticsService {

// The events' parameters.
std::string GetDataJson(const std::string& name, const std::string& value);
std::string GetCountedDataJson(const std::string& name, const std::string& value, int count);

void SendStartApp(const std::string& appId);
void SendPopupView(const std::string& popupId);
void SendPopupClosed(const std::string& popupId);
// `count` is the number of popups shown in this run.
void SendPopupRedirectClick(const std::string& popupId, int count);
void SendGamePushClicked(const std::string& push);

}

#pragma once

#include "promo/web/Preloader.h"

namespace RovunoGames::AdvertisementPlugin::Utility {

// Asks whether ads run in this build, and with which timers.
class PreloadService : public Promo::Preloader {
public:
    PreloadService(AdvertisementAPI& api, int bundlIdVersion, bool vip, DTO::AppData appData)
        : _api(api), _appData(std::move(appData)), _bundlIdVersion(bundlIdVersion), _isVip(vip) {}

    // Null when the server gave none.
    std::shared_ptr<DTO::AdsSdkSettingsData> Settings;

private:
    static constexpr const char* PayedSettingsRCName = "get-ads-sdk-settings";

    Task<bool> InitApp() override;

    Ref<AdvertisementAPI> _api;
    DTO::AppData _appData;
    int _bundlIdVersion;
    bool _isVip;
};

// Remote keys, through the newest AdvertisementAPI. The default stands in for every kind of failure.
namespace RemoteConfig {

Task<int> IntRemoteConfig(std::string configName, int defaultValue);
Task<bool> BoolRemoteConfig(std::string configName, bool defaultValue);
Task<std::string> StringRemoteConfig(std::string configName, std::string defaultValue);

int ParseIntConfig(std::string_view countStr, int defaultValue);
bool ParseBoolConfig(std::string_view boolStr, bool defaultValue);

}

}

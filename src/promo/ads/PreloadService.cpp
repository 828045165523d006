/*
 * Fetches what the ad plug-in needs from the server before it starts: the ad settings, and single
 * remote config values. InitApp publishes the settings and answers whether ads are allowed for
 * this bundle version and vip state. The config functions work apart from it, through
 * AdvertisementAPI::Instance, which must exist first; the int and bool ones fetch text and then
 * parse it.
 */
#include "promo/ads/PreloadService.h"

#include "platform/data/Numbers.h"

namespace RovunoGames::AdvertisementPlugin::Utility {

Task<bool> PreloadService::InitApp() {
    Log::Info("#PreloadService in CrossPromo# Used bundle id version = {}, in init app method.", _bundlIdVersion);
    const DTO::RequestAdData question{_appData, _isVip};
    const DTO::Response response = co_await _api->GetAppSettings(Promo::ControllerName, PayedSettingsRCName, question);
    const auto settings = Read<DTO::AdsSdkSettingsData>(response, "settings", PayedSettingsRCName);
    // False here means unreadable settings, and Settings keeps its former value. A false from
    // Allows comes after Settings has been replaced.
    if (!settings)
        co_return false;
    Settings = std::make_shared<DTO::AdsSdkSettingsData>(*settings);
    Log::Info(
        "#PreloadService# Advertisement Plugin settings: {}\n---->Review: first ad timer - {}, regular ad timer - {}",
        settings->Summary(), settings->first_timer, settings->regular_timer);
    co_return settings->Allows(_bundlIdVersion, _isVip);
}

namespace RemoteConfig {

// The strings are taken by value because the coroutine still needs them after it suspends, when a
// caller's temporaries may be gone.
Task<std::string> StringRemoteConfig(std::string configName, std::string defaultValue) {
    // Named as every other call names what went wrong.
    std::string problem;
    try {
        const DTO::Response response = co_await AdvertisementAPI::Instance->GetRemoteConfig(configName);
        if (response.IsSuccess() && !response.body.empty())
            co_return response.body;
        problem = response.IsSuccess() ? "value is NULL" : response.reasonPhrase;
    } catch (const Platform::DataError&) {
        // A success that holds no single value.
        problem = EnumName(Web::RequestResult::DataProcessingError);
    }
    // Failed requests, empty bodies and data errors all end here, so only the log tells a default
    // from a fetched value.
    Log::Error("Fail to recieve remote config '{}': {}", configName, problem);
    co_return defaultValue;
}

Task<int> IntRemoteConfig(std::string configName, int defaultValue) {
    const std::string text = co_await StringRemoteConfig(configName, "");
    co_return ParseIntConfig(text, defaultValue);
}

Task<bool> BoolRemoteConfig(std::string configName, bool defaultValue) {
    const std::string text = co_await StringRemoteConfig(configName, "");
    co_return ParseBoolConfig(text, defaultValue);
}

// The default stands in only when parsing yields nothing: a parsed 0 is kept, even with a default
// of 5.
int ParseIntConfig(std::string_view countStr, int defaultValue) {
    return Platform::ParseNumber<int>(countStr).value_or(defaultValue);
}

bool ParseBoolConfig(std::string_view boolStr, bool defaultValue) {
    return Web::ParseFlag(boolStr).value_or(defaultValue);
}

}

}

/*
 * Asks the server whether popups may run in this build, and fetches the links and presentation
 * values that popups use. The yes-or-no answers are worked out per call, while links and
 * presentation values share one RemoteValues object that begins with defaults. Each Initialize
 * stores the API first, since the requests go through it, then waits for a connection and a delay
 * before it overwrites those defaults. The static getters read whatever stands there at the time,
 * so an early caller gets the defaults.
 */
#include "promo/crosspromo/RemoteSettings.h"

#include "platform/data/Numbers.h"
#include "promo/PromoSettings.h"

namespace CrossPromo::Utility {

Task<bool> PreloadService::InitFreeApp() {
    Log::Info("#PreloadService in CrossPromo# Used bundle id version = {}, in init free app method.", _bundlIdVersion);
    // The key joins app id, platform and store with slashes, so one app can have different
    // settings for each platform and store.
    const std::string key = fmt::format("{}/{}/{}", _appData.app_id, Promo::PlatformName, EnumName(_storeName));
    const DTO::Response response = co_await _api->GetRemoteSettings(key);
    // Without settings the answer is no: popups stay off rather than run by unknown rules.
    // InitPayedApp does the same.
    const auto settings = Read<DTO::PluginSettings>(response, "config", key);
    if (!settings)
        co_return false;
    Log::Info("#PreloadService# Plugin settings: State - {}, release - {}\n---->Test state - {},  review - {}",
              settings->plugin_state, settings->released_version, settings->test_review, settings->review_version);
    co_return settings->Allows(_bundlIdVersion);
}

Task<bool> PreloadService::InitPayedApp() {
    constexpr const char* Endpoint = "popup-payed-settings";
    Log::Info("#PreloadService in CrossPromo# Used bundle id version = {}, in init payed app method.", _bundlIdVersion);
    // The VIP flag counts twice: it goes to the server with the question, and into the local rule
    // when the answer is judged.
    const DTO::RequestPayedPopupData question{_appData, _isVip};
    const DTO::Response response = co_await _api->GetAppSettings(Promo::ControllerName, Endpoint, question);
    const auto settings = Read<DTO::PopupPayedSettingsData>(response, "settings", Endpoint);
    if (!settings)
        co_return false;
    Log::Info("#PreloadService# Plugin settings: {}", settings->Summary());
    co_return settings->Allows(_bundlIdVersion, _isVip);
}

void BuildVersionHolder::Describe(Fields<BuildVersionHolder>& fields) {
    fields.Add("StoreName", &BuildVersionHolder::StoreName);
    fields.Add("Version", &BuildVersionHolder::Version);
    fields.Add("BundleId", &BuildVersionHolder::BundleId);
}

}

namespace CrossPromo::Program {

namespace {

constexpr float FetchDelay = 3;

// The links are copied when the shared object is made, so a later change in the settings doesn't
// reach them.
struct RemoteValues {
    std::string support = Promo::Settings::Get().supportLink;
    std::string agreement = Promo::Settings::Get().agreementLink;
    std::string privacy = Promo::Settings::Get().privacyLink;
    std::string viewPresenterType;
    float closingDelay = 2;
    float enablingTime = 2;
};

// An empty answer may be a failed request or an empty body. Either way the target keeps its value,
// so a link can't be blanked from the server.
void TakeText(std::string& target, const std::string& answer) {
    if (!answer.empty())
        target = answer;
}

// An answer of "4.5" moves closingDelay from 2 to 4.5, while "abc" leaves it at 2.
void TakeSeconds(float& target, const std::string& answer) {
    // An endless wait would leave a popup without its close button.
    if (const auto seconds = Platform::ParseNumber<float>(answer); seconds && std::isfinite(*seconds))
        target = *seconds;
}

}

const std::string& Links::Support() {
    return Global<RemoteValues>().support;
}

const std::string& Links::Agreement() {
    return Global<RemoteValues>().agreement;
}

const std::string& Links::Privacy() {
    return Global<RemoteValues>().privacy;
}

Routine Links::Initialize(Ref<Utility::PromoAPI> api) {
    _api = api;
    co_await Promo::InternetReachable();
    co_await Wait::RealSeconds(FetchDelay);
    SetLinks();
}

// The requests run one after another, and nothing is stored until the last has ended, so readers
// never see a half-updated set while one is pending. A failed key leaves only its own link as it
// was.
Task<> Links::SetLinks() {
    const std::string support = co_await GetLink("support_bot");
    const std::string agreement = co_await GetLink("agreement");
    const std::string privacy = co_await GetLink("privacy");
    auto& values = Global<RemoteValues>();
    TakeText(values.support, support);
    TakeText(values.agreement, agreement);
    TakeText(values.privacy, privacy);
}

// The key is taken by value because the coroutine needs it after the wait, for the log.
Task<std::string> Links::GetLink(std::string key) {
    const DTO::Response response = co_await _api->GetRemoteConfig(key);
    if (response.IsSuccess())
        co_return response.body;
    Log::Warning("#Links# Fail to recieve remote config '{}': {}", key, response.reasonPhrase);
    co_return "";
}

const std::string& ViewPresenterConfigs::ViewPresenterType() {
    return Global<RemoteValues>().viewPresenterType;
}

float ViewPresenterConfigs::ClosingDelay() {
    return Global<RemoteValues>().closingDelay;
}

float ViewPresenterConfigs::EnablingTime() {
    return Global<RemoteValues>().enablingTime;
}

Routine ViewPresenterConfigs::Initialize(Ref<Utility::PromoAPI> api) {
    _api = api;
    co_await Promo::InternetReachable();
    co_await Wait::RealSeconds(FetchDelay);
    // Each value is stored as soon as it arrives. If the second request raises a DataError, the
    // new presenter type stays, and both times keep their old values.
    try {
        co_await SetConfigs();
    } catch (const Platform::DataError& problem) {
        Log::Error("#ViewPresenterConfigs# {}", problem.what());
    }
}

Task<> ViewPresenterConfigs::SetConfigs() {
    co_await SetViewPresenterTypeConfig();
    co_await SetClosingDelayConfig();
    co_await SetEnablingTimeConfig();
}

Task<> ViewPresenterConfigs::SetViewPresenterTypeConfig() {
    TakeText(Global<RemoteValues>().viewPresenterType,
             co_await GetConfig("view-presenter-type", "view presenter type"));
}

Task<> ViewPresenterConfigs::SetClosingDelayConfig() {
    TakeSeconds(Global<RemoteValues>().closingDelay, co_await GetConfig("closing-delay", "Closing Delay Config"));
}

Task<> ViewPresenterConfigs::SetEnablingTimeConfig() {
    TakeSeconds(Global<RemoteValues>().enablingTime, co_await GetConfig("enabling-time", "Enabling Time Config"));
}

// A failure becomes an empty text, which the Take functions pass over.
Task<std::string> ViewPresenterConfigs::GetConfig(std::string key, std::string title) {
    const DTO::Response response = co_await _api->GetRemoteConfig(key);
    if (response.IsSuccess())
        co_return response.body;
    Log::Error("#ViewPresenterConfigs# Fail to Set {} with error: {}", title, response.reasonPhrase);
    co_return "";
}

}

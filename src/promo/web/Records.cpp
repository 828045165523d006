#include "promo/web/Records.h"

namespace Promo {

void BuildSwitches::Describe(Fields<BuildSwitches>& fields) {
    fields.Base<AppData<void>>();
    fields.Add("released_version", &BuildSwitches::released_version);
    fields.Add("released_state", &BuildSwitches::released_state);
    fields.Add("review_version", &BuildSwitches::review_version);
    fields.Add("review_state", &BuildSwitches::review_state);
    fields.Add("vip_state", &BuildSwitches::vip_state);
}

bool BuildSwitches::Allows(int build, bool vip) const {
    if (build == review_version)
        return review_state;
    return released_state && released_version >= build && (!vip || vip_state);
}

std::string BuildSwitches::Summary() const {
    return fmt::format("State - {}, release - {}, vip state - {}\n---->Review: state - {}, version - {}",
                       Web::FlagText(released_state), released_version, Web::FlagText(vip_state),
                       Web::FlagText(review_state), review_version);
}

void PluginSettings::Describe(Fields<PluginSettings>& fields) {
    fields.Add("app_name", &PluginSettings::app_name);
    fields.Add("platform", &PluginSettings::platform);
    fields.Add("released_version", &PluginSettings::released_version);
    fields.Add("review_version", &PluginSettings::review_version);
    fields.Add("plugin_state", &PluginSettings::plugin_state);
    fields.Add("test_review", &PluginSettings::test_review);
    fields.Add("common", &PluginSettings::common);
}

bool PluginSettings::Allows(int build) const {
    if (build == review_version)
        return test_review == "true";
    return plugin_state == "on" && released_version >= build;
}

}

namespace CrossPromo::DTO {

void AppSettingsData::Describe(Fields<AppSettingsData>& fields) {
    fields.Base<AppData>();
    fields.Add("ads_app_id", &AppSettingsData::ads_app_id);
    fields.Add("first_timer", &AppSettingsData::first_timer);
    fields.Add("regular_timer", &AppSettingsData::regular_timer);
    fields.Add("carousel", &AppSettingsData::carousel);
    fields.Add("carousel_count", &AppSettingsData::carousel_count);
}

void AdsFilePathsData::Describe(Fields<AdsFilePathsData>& fields) {
    fields.Add("ads_app_id", &AdsFilePathsData::ads_app_id);
    fields.Add("file_path", &AdsFilePathsData::file_path);
    fields.Add("app_link", &AdsFilePathsData::app_link);
}

void FtpCreds::Describe(Fields<FtpCreds>& fields) {
    fields.Add("name", &FtpCreds::name);
    fields.Add("host", &FtpCreds::host);
    fields.Add("login", &FtpCreds::login);
    fields.Add("password", &FtpCreds::password);
}

void AnalyticsInfo::Describe(Fields<AnalyticsInfo>& fields) {
    fields.Add("Key", &AnalyticsInfo::Key);
    fields.Add("Id", &AnalyticsInfo::Id);
}

}

namespace RovunoGames::AdvertisementPlugin::DTO {

void AdsSdkSettingsData::Describe(Fields<AdsSdkSettingsData>& fields) {
    fields.Base<BuildSwitches>();
    fields.Add("first_timer", &AdsSdkSettingsData::first_timer);
    fields.Add("regular_timer", &AdsSdkSettingsData::regular_timer);
    fields.Add("ads_lk_id", &AdsSdkSettingsData::ads_lk_id);
    fields.Add("common", &AdsSdkSettingsData::common);
}

}

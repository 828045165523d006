#pragma once

#include "promo/web/WebClient.h"

// What the advertising-settings server is asked and answers. Members are named as on the wire, and timers are in
// seconds.
namespace Promo {

// The question of the endpoints that answer differently for a vip.
template <class Package> struct VipAppData : AppData<Package> {
    static void Describe(Fields<VipAppData>& fields) {
        fields.template Base<AppData<Package>>();
        fields.Add("vip", &VipAppData::vip);
    }

    bool vip = false;
};

// For which builds a package is switched on.
struct BuildSwitches : AppData<void> {
    static void Describe(Fields<BuildSwitches>& fields);

    // The build under store review follows the review switch alone, vip or not.
    bool Allows(int build, bool vip) const;
    // For the log.
    std::string Summary() const;

    int released_version = 0;
    bool released_state = false;
    int review_version = 0;
    bool review_state = false;
    bool vip_state = false;
};

// The same in the form of a remote key, with switches as texts.
struct PluginSettings {
    static void Describe(Fields<PluginSettings>& fields);

    bool Allows(int build) const;

    std::string app_name;
    std::string platform;
    int released_version = 0;
    int review_version = 0;
    std::string plugin_state;
    std::string test_review;
    std::string common;
};

}

namespace CrossPromo::DTO {

using Request = Promo::Request<Promo::CrossPromoPackage>;
using Response = Promo::Response<Promo::CrossPromoPackage>;
using AppData = Promo::AppData<Promo::CrossPromoPackage>;
using RequestPayedPopupData = Promo::VipAppData<Promo::CrossPromoPackage>;
struct PluginSettings : Promo::PluginSettings {};
struct PopupPayedSettingsData : Promo::BuildSwitches {};

// The schedule of the popups.
struct AppSettingsData : AppData {
    static void Describe(Fields<AppSettingsData>& fields);

    // The app that is promoted first, and always when there is no carousel.
    std::string ads_app_id;
    int first_timer = 0;
    int regular_timer = 0;
    bool carousel = false;
    int carousel_count = 0;
};

struct PopupPayedConfigsData : AppSettingsData {};

struct AdsFilePathsData {
    static void Describe(Fields<AdsFilePathsData>& fields);

    std::string ads_app_id;
    // On the FTP server. Asked for "array_aps", it holds a JSON list of the promoted apps instead.
    std::string file_path;
    std::string app_link;
};

// Never to be logged.
struct FtpCreds {
    static void Describe(Fields<FtpCreds>& fields);

    std::string name;
    // With its scheme.
    std::string host;
    std::string login;
    std::string password;
};

struct PopupSourceLinkData {
    std::string app_id;
    std::string source_link;
    std::string platform;
};

struct AnalyticsInfo {
    static void Describe(Fields<AnalyticsInfo>& fields);

    std::string Key;
    std::string Id;
};

}

namespace CrossPromo::Utility {

using WebClient = Promo::WebClient<Promo::CrossPromoPackage>;
using PromoAPI = Promo::Api<Promo::CrossPromoPackage>;
// Travels by name.
NAMED_ENUM(Store, AppStore, Google, Huawei, RuStore, test);

}

namespace RovunoGames::AdvertisementPlugin::DTO {

using Request = Promo::Request<Promo::AdvertisementPackage>;
using Response = Promo::Response<Promo::AdvertisementPackage>;
using AppData = Promo::AppData<Promo::AdvertisementPackage>;
using RequestAdData = Promo::VipAppData<Promo::AdvertisementPackage>;
struct PluginSettings : Promo::PluginSettings {};

struct AdsSdkSettingsData : Promo::BuildSwitches {
    static void Describe(Fields<AdsSdkSettingsData>& fields);

    // Before the first interstitial, and between later ones.
    int first_timer = 0;
    int regular_timer = 0;
    std::string ads_lk_id;
    std::string common;
};

}

namespace RovunoGames::AdvertisementPlugin::Utility {

using WebClient = Promo::WebClient<Promo::AdvertisementPackage>;
using AdvertisementAPI = Promo::Api<Promo::AdvertisementPackage>;
NAMED_ENUM(Store, AppStore, Google, Huawei, RuStore, test);

}

#pragma once

#include "promo/web/Preloader.h"

// What the cross-promotion package asks its server before it shows anything.
namespace CrossPromo::Utility {

// Asks whether popups run in this build; each edition has its own endpoint and rule.
class PreloadService : public Promo::Preloader {
public:
    PreloadService(PromoAPI& api, int bundlIdVersion, bool freeApp, bool vip, DTO::AppData appData, Store storeName)
        : _api(api), _appData(std::move(appData)), _bundlIdVersion(bundlIdVersion), _storeName(storeName),
          _freeApp(freeApp), _isVip(vip) {}

private:
    Task<bool> InitApp() override { return _freeApp ? InitFreeApp() : InitPayedApp(); }
    Task<bool> InitFreeApp();
    Task<bool> InitPayedApp();

    Ref<PromoAPI> _api;
    DTO::AppData _appData;
    int _bundlIdVersion;
    Store _storeName;
    bool _freeApp;
    bool _isVip;
};

// This build, as the servers know it. The account package reads it too.
class BuildVersionHolder : public Component {
public:
    static void Describe(Fields<BuildVersionHolder>& fields);

    Store StoreName = Store::AppStore;
    std::string Version;
    // The number that is compared with the released and the reviewed version.
    int BundleId = 0;
};

}

namespace CrossPromo::Program {

class BuildVersionHolder : public Utility::BuildVersionHolder {};

// The publisher's pages: those of the settings, until the server names others.
class Links : public Component {
public:
    static const std::string& Support();
    static const std::string& Agreement();
    static const std::string& Privacy();

    // Starts the fetch after three seconds, and doesn't wait for it.
    Routine Initialize(Ref<Utility::PromoAPI> api);

private:
    Task<> SetLinks();
    Task<std::string> GetLink(std::string key);

    Ref<Utility::PromoAPI> _api;
};

// How popups are presented. A key that the server doesn't answer keeps its value.
class ViewPresenterConfigs : public Component {
public:
    // "image" or "video"; empty until the server says.
    static const std::string& ViewPresenterType();
    // Seconds between the link button and the close button.
    static float ClosingDelay();
    // Seconds that each fade takes.
    static float EnablingTime();

    // Fetches after three seconds, and always ends.
    Routine Initialize(Ref<Utility::PromoAPI> api);

private:
    Task<> SetConfigs();
    Task<> SetViewPresenterTypeConfig();
    Task<> SetClosingDelayConfig();
    Task<> SetEnablingTimeConfig();
    // `title` names the key in the log.
    Task<std::string> GetConfig(std::string key, std::string title);

    Ref<Utility::PromoAPI> _api;
};

}

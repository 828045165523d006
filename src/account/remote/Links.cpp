/*
 * Hands out the support, agreement and privacy addresses. They start as the ones in
 * AccountSettings, so a caller that comes early still gets those, and SetLinks later replaces them
 * in place with what the remote config answers.
 */
#include "account/remote/Links.h"

#include "account/AccountSettings.h"
#include "account/remote/RemoteConfig.h"
#include "platform/device/App.h"
#include "promo/web/Preloader.h"

using namespace Solvex::Glimra;

namespace {

struct Addresses {
    std::string support = AccountSettings::Get().supportLink;
    std::string agreement = AccountSettings::Get().agreementLink;
    std::string privacy = AccountSettings::Get().privacyLink;
    bool initialized = false;
};

}

const std::string& Links::Support() {
    return Global<Addresses>().support;
}

const std::string& Links::Agreement() {
    return Global<Addresses>().agreement;
}

const std::string& Links::Privacy() {
    return Global<Addresses>().privacy;
}

bool Links::Initialized() {
    return Global<Addresses>().initialized;
}

Routine Links::SetLinks() {
    co_await Promo::InternetReachable();
    co_await Wait::Until(PhoneLoginApi::Initialized);
    co_await Wait::RealSeconds(3);
    Addresses& addresses = Global<Addresses>();
    // These pointers stay good across the waits below because they lead into the Global record,
    // not into this routine.
    const std::pair<const char*, std::string*> links[] = {{SupportRmtKey, &addresses.support},
                                                          {AgreementRmtKey, &addresses.agreement},
                                                          {PrivacyRmtKey, &addresses.privacy}};
    // The keys are asked for one after another, and an empty answer leaves that address as it was.
    for (const auto& link : links) {
        const std::string address = co_await GetLink(link.first);
        if (!address.empty())
            *link.second = address;
    }
    // Tells that all three have been asked for, not that any was replaced.
    addresses.initialized = true;
}

// Takes the key by value, so that the routine owns it while the request is awaited and can still
// log it afterwards.
Task<std::string> Links::GetLink(std::string key) {
    const DTO::Response response = co_await RemoteConfig::Fetch(key);
    if (!response.IsSuccess())
        Log::Warning("Fail to recieve remote config '{}': {}", key, response.reasonPhrase);
    co_return response.body;
}

void WebViewPresenter::OpenBrowser(const std::string& url, Action then) {
    Platform::App::OpenUrl(url, std::move(then));
}

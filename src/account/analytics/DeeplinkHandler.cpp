/*
 * Picks the campaign and tracking id out of a link that opened the app, and reports them if the
 * campaign is the one named in the remote config. Init feeds both the launch link and later links
 * into the same handler. The handler parses the address, waits for the remote name and compares.
 * The subscription doubles as the "not yet reported" flag, so it must exist before the first link
 * is handled.
 */
#include "account/analytics/DeeplinkHandler.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "account/remote/RemoteConfig.h"
#include "platform/device/App.h"

#include <algorithm>

namespace Solvex::Glimra {

namespace {

// The first run of accepted characters that follows the marker anywhere in the address.
std::optional<std::string> After(std::string_view url, std::string_view marker, bool (*accepts)(char)) {
    // A marker with nothing acceptable behind it is skipped and the search goes on: for digits,
    // "id=&id=42" yields "42".
    for (size_t at = url.find(marker); at != url.npos; at = url.find(marker, at + 1)) {
        const std::string_view rest = url.substr(at + marker.size());
        if (const auto end = std::ranges::find_if_not(rest, accepts); end != rest.begin())
            return std::string(rest.begin(), end);
    }
    return std::nullopt;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsInParameter(char c) {
    return c != '&';
}

}

void DeeplinkHandler::Init() {
    // Comes before the launch link, because the handler reports only while _listening is set.
    _listening = Platform::App::DeepLinkActivated().Add(this, &DeeplinkHandler::OnDeepLinkActivated);
    if (!Platform::App::LaunchUrl().empty())
        OnDeepLinkActivated(Platform::App::LaunchUrl());
}

Task<> DeeplinkHandler::OnDeepLinkActivated(std::string url) {
    const std::string trackingId = After(url, "analytics_tracking_id=", IsDigit).value_or("no id");
    std::string partner = "no partner name";
    if (const auto campaign = After(url, "campaign=", IsInParameter)) {
        // Cuts off a second query glued to the name: "spring?x=1" becomes "spring". Without a '?'
        // the whole name stays.
        partner = campaign->substr(0, campaign->find('?'));
        const std::string expected = co_await GetAdvName();
        // Checked after the wait, since another link may have been reported meanwhile. The test
        // for empty keeps a missing remote name from matching an empty campaign.
        if (_listening && !expected.empty() && expected == partner) {
            _listening.Dispose();
            AnalyticsGlimraService::SendDeeplinkRedirected(Platform::App::Identifier(), partner, trackingId);
            Log::Warning("Deeplink detected '{}' (campaing: {}), analytics send:, with campaing {}", url, partner,
                         expected);
        }
    }
    Log::Warning("analytics_tracking_id={}", trackingId);
    Log::Warning("campaign={}", partner);
    Log::Warning("content={}", After(url, "content=", IsInParameter).value_or("default"));
    Log::Warning("Deeplink detected: {}", url);
}

Task<std::string> DeeplinkHandler::GetAdvName() {
    constexpr const char* Source = "Solvex.Glimra.DeeplinkHandler";
    const DTO::Response response = co_await RemoteConfig::Fetch(RemoteName);
    if (!response.IsSuccess())
        Log::Error("#{}# Get remote fail", Source);
    else if (response.body.empty())
        Log::Error("#{}# Fail to recieve remote config '{}': value is NULL", Source, RemoteName);
    co_return response.body;
}

}

/*
 * Plays the part of an ad network on the device itself. AdNetwork works out at the call whether a
 * step can succeed, then starts a routine that waits a frame and reports to the listener;
 * initialising must come before loading, and loading before showing. A slot per ad type holds the
 * load, the show and the view. The commands of the view's AdSurface set the `answer` for which the
 * showing routines wait, and ConsentManager runs its window in the same way.
 */
#include "platform/net/AdNetwork.h"

#include "platform/canvas/Text.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/App.h"
#include "platform/net/NetTypes.h"
#include "platform/scene/Template.h"

namespace Platform::Ads {

namespace {

const std::string Refusal = "The ad network refused";

// The listener may be unset or gone, and what it throws is its own affair.
template <class Listener, class Method, class... Args>
void Tell(const Ref<Listener>& listener, Method method, const Args&... args) {
    if (listener)
        Log::Guard([&] { ((*listener).*method)(args...); });
}

// Stores the new node in the owner's `view`, so that the owner can destroy it, and removes an
// earlier one first. The name is cut at its first '(', so "banner(1)" becomes "banner"; without
// one, find gives npos and the name stays whole.
Ref<AdSurface> Open(const std::string& name, Ref<Node>& view) {
    if (view)
        view->DestroyNow();
    view = Template("ad-network/" + name).Instantiate();
    view->SetName(view->Name().substr(0, view->Name().find('(')));
    view->KeepAcrossScenes();
    return view->GetComponent<AdSurface>();
}

bool Works(Operation operation) {
    return !AdNetwork::Current().failing.contains(operation);
}

}

AdNetwork& AdNetwork::Current() {
    return Global<AdNetwork>();
}

void AdNetwork::Initialize(const std::string& publisherId, Ref<IInitializationListener> listener) {
    Connect(!publisherId.empty() && Works(Operation::Initialize), listener).Start(this);
}

Routine AdNetwork::Connect(bool possible, Ref<IInitializationListener> listener) {
    co_await Wait::Frame();
    // A failed attempt also takes back an earlier success, and loads then fail until the next one
    // that succeeds.
    _initialized = possible;
    if (possible)
        Tell(listener, &IInitializationListener::OnInitializeSuccess);
    else
        Tell(listener, &IInitializationListener::OnInitializeFailed, Refusal);
}

bool AdNetwork::CanLoad(AdType type) const {
    const Slot& slot = SlotOf(type);
    return _initialized && !slot.loading && (type == AdType::Banner || !slot.view);
}

void AdNetwork::Load(AdType type, const std::string& placement) {
    const bool possible = _initialized && !placement.empty() && Works(Operation::Load);
    SlotOf(type).loading.Stop();
    SlotOf(type).loading = Fetch(type, possible).Start(this);
}

Routine AdNetwork::Fetch(AdType type, bool possible) {
    co_await Wait::Frame();
    // Cleared before the report, so that CanLoad no longer sees a load under way when the listener
    // asks.
    SlotOf(type).loading = {};
    // A failed load leaves an ad that was loaded before in place.
    SlotOf(type).loaded |= possible;
    const auto report = [&](const auto& listener, auto loaded, auto failed) {
        possible ? Tell(listener, loaded) : Tell(listener, failed, Refusal);
    };
    if (type == AdType::Banner)
        report(bannerListener, &IBannerListener::OnBannerLoaded, &IBannerListener::OnBannerLoadFailed);
    else if (type == AdType::Rewarded)
        report(rewardedListener, &IRewardedListener::OnRewardedLoaded, &IRewardedListener::OnRewardedLoadFailed);
    else
        report(interstitialListener, &IInterstitialListener::OnInterstitialLoaded,
               &IInterstitialListener::OnInterstitialLoadFailed);
}

// Ads other than banners ignore the call while one of their type is showing, and lose their loaded
// state even if the show is refused. A new banner replaces the present one. A refused banner
// leaves the present one alone and reports nothing; with none on screen, the routine runs and
// reports the failure.
void AdNetwork::Show(AdType type) {
    Slot& slot = SlotOf(type);
    const bool possible = slot.loaded && Works(Operation::Show);
    if (type != AdType::Banner) {
        if (slot.showing)
            return;
        slot.loaded = false;
    } else if (possible || !slot.view) {
        slot.showing.Stop();
    } else {
        return;
    }
    const auto run = type == AdType::Banner     ? &AdNetwork::RunBanner
                     : type == AdType::Rewarded ? &AdNetwork::RunRewarded
                                                : &AdNetwork::RunInterstitial;
    slot.showing = (this->*run)(possible).Start(this);
}

// Empties the slot before anything is stopped or destroyed. The showing routines call this before
// they report the close, so the listener already finds the slot free for the next load.
void AdNetwork::Destroy(AdType type) {
    const Slot old = std::exchange(SlotOf(type), {});
    old.loading.Stop();
    old.showing.Stop();
    if (old.view)
        old.view->Destroy();
}

Routine AdNetwork::RunBanner(bool possible) {
    const BannerSettings settings = bannerSettings;
    co_await Wait::Frame();
    if (!possible)
        co_return Tell(bannerListener, &IBannerListener::OnBannerShowFailed, Refusal);

    const Ref<AdSurface> surface = Open("banner", SlotOf(AdType::Banner).view);
    // Anchors and pivot share one point, the middle of the chosen edge, so the banner sits flush
    // against it: (0.5, 1) at the top, (0.5, 0) at the bottom.
    const Vec2 edge(0.5f, settings.position == BannerPosition::Top ? 1 : 0);
    surface->panel->SetAnchors(edge, edge);
    surface->panel->SetPivot(edge);
    surface->closeButton->SetActive(settings.closeButton);
    surface->Refresh();
    Tell(bannerListener, &IBannerListener::OnBannerShown);
    // Each round reports one impression, then waits for the refresh time or an answer. A setting
    // of 30 gives about one impression every 30 seconds.
    while (!surface->answer) {
        co_await Wait::Frame();
        Tell(bannerListener, &IBannerListener::OnBannerImpression);
        const double refreshAt = Time::RealNow() + settings.refreshSeconds;
        co_await Wait::Until([&] { return surface->answer || Time::RealNow() >= refreshAt; });
        surface->Refresh();
    }
    Destroy(AdType::Banner);
    Tell(bannerListener, &IBannerListener::OnBannerClosed);
}

Routine AdNetwork::RunInterstitial(bool possible) {
    co_await Wait::Frame();
    if (!possible)
        co_return Tell(interstitialListener, &IInterstitialListener::OnInterstitialShowFailed, Refusal);

    const Ref<AdSurface> surface = Open("interstitial", SlotOf(AdType::Interstitial).view);
    Tell(interstitialListener, &IInterstitialListener::OnInterstitialShown);
    co_await Wait::Until([&] { return surface->answer.has_value(); });
    Destroy(AdType::Interstitial);
    Tell(interstitialListener, &IInterstitialListener::OnInterstitialClosed);
}

Routine AdNetwork::RunRewarded(bool possible) {
    co_await Wait::Frame();
    if (!possible)
        co_return Tell(rewardedListener, &IRewardedListener::OnRewardedShowFailed, Refusal);

    const Ref<AdSurface> surface = Open("rewarded", SlotOf(AdType::Rewarded).view);
    Tell(rewardedListener, &IRewardedListener::OnRewardedShown);
    co_await Wait::Frame();
    Tell(rewardedListener, &IRewardedListener::OnRewardedVideoStarted);
    // The bar's right anchor follows the real time played: 4 of 10 seconds gives 0.4. A length of
    // zero skips the loop, so nothing is divided by zero and the clip counts as watched.
    for (float played = 0; played < surface->clipSeconds && !surface->answer; played += Time::RealDelta()) {
        surface->progress->SetAnchors({0, 0}, {played / surface->clipSeconds, 1});
        co_await Wait::Frame();
    }
    if (!surface->answer) {
        surface->finished->SetActive(true);
        Tell(rewardedListener, &IRewardedListener::OnRewardedVideoCompleted);
        Tell(rewardedListener, &IRewardedListener::OnUserRewarded);
        co_await Wait::Until([&] { return surface->answer.has_value(); });
    }
    Destroy(AdType::Rewarded);
    Tell(rewardedListener, &IRewardedListener::OnRewardedClosed);
}

ConsentManager::~ConsentManager() {
    if (_window)
        _window->Destroy();
}

void ConsentManager::Load() {
    Fetch().Start(this);
}

void ConsentManager::ShowConsentWindow() {
    RunWindow().Start(this);
}

Routine ConsentManager::Fetch() {
    co_await Wait::Frame();
    _loaded = Works(Operation::LoadConsent);
    if (_loaded)
        Tell(listener, &IConsentListener::OnConsentManagerLoaded);
    else
        Tell(listener, &IConsentListener::OnConsentManagerLoadFailed, Refusal);
}

Routine ConsentManager::RunWindow() {
    co_await Wait::Frame();
    // An open window refuses a second call, since Open would destroy it while the first routine
    // still waits for its answer.
    if (!_loaded || _window || !Works(Operation::ShowConsent))
        co_return Tell(listener, &IConsentListener::OnConsentManagerShownFailed, Refusal);

    const Ref<AdSurface> surface = Open("consent", _window);
    surface->link = customVendor ? customVendor->privacyPolicyUrl : "";
    surface->vendor->GetComponent<Text>()->text = surface->link;
    Tell(listener, &IConsentListener::OnConsentWindowShown);
    co_await Wait::Until([&] { return surface->answer.has_value(); });
    // `_window` is emptied before the report, so that the listener can ask for the window again.
    std::exchange(_window, {})->Destroy();
    Tell(listener, &IConsentListener::OnConsentWindowClosed, *surface->answer);
}

void AdSurface::Describe(Fields<AdSurface>& fields) {
    fields.Add("panel", &AdSurface::panel);
    fields.Add("closeButton", &AdSurface::closeButton);
    fields.Add("vendor", &AdSurface::vendor);
    fields.Add("progress", &AdSurface::progress);
    fields.Add("finished", &AdSurface::finished);
    fields.Add("clipSeconds", &AdSurface::clipSeconds);
    fields.Add("artworks", &AdSurface::_artworks);
    fields.Command("Accept", [](AdSurface& surface) { surface.answer = true; });
    fields.Command("Close", [](AdSurface& surface) { surface.answer = false; });
    fields.Command("OpenLink", [](AdSurface& surface) {
        if (!surface.link.empty())
            App::OpenUrl(surface.link);
    });
}

void AdSurface::Refresh() {
    // The count picks the artworks in turn: with three of them, counts 0, 1, 2 and 3 show numbers
    // 0, 1, 2 and 0. With none the loop does not run, so there is no modulo by zero.
    for (size_t i = 0; i < _artworks.size(); ++i)
        _artworks[i]->SetActive(i == _shownCount % _artworks.size());
    ++_shownCount;
}

}

void Platform::RegisterNetTypes() {
    RegisterTypes<Ads::AdSurface>();
}

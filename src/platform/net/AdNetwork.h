#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

#include <set>

// A stand-in for an ad network. It draws its own ads and consent window above everything else, from the templates
// under ad-network/, and talks to nobody. Every answer comes on a later frame.
namespace Platform::Ads {

NAMED_ENUM(AdType, Interstitial = 1, Banner = 2, Rewarded = 3);
NAMED_ENUM(BannerPosition, Bottom, Top);
NAMED_ENUM(Operation, Initialize, Load, Show, LoadConsent, ShowConsent);

struct IInitializationListener {
    virtual ~IInitializationListener() = default;
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailed(const std::string& error) = 0;
};

struct IBannerListener {
    virtual ~IBannerListener() = default;
    virtual void OnBannerLoaded() = 0;
    virtual void OnBannerLoadFailed(const std::string& error) = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerShowFailed(const std::string& error) = 0;
    virtual void OnBannerClosed() = 0;
    virtual void OnBannerImpression() = 0;
};

struct IInterstitialListener {
    virtual ~IInterstitialListener() = default;
    virtual void OnInterstitialLoaded() = 0;
    virtual void OnInterstitialLoadFailed(const std::string& error) = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialShowFailed(const std::string& error) = 0;
    virtual void OnInterstitialClosed() = 0;
};

// A clip that is watched to its end is completed and rewarded before it is closed.
struct IRewardedListener {
    virtual ~IRewardedListener() = default;
    virtual void OnRewardedLoaded() = 0;
    virtual void OnRewardedLoadFailed(const std::string& error) = 0;
    virtual void OnRewardedShown() = 0;
    virtual void OnRewardedShowFailed(const std::string& error) = 0;
    virtual void OnRewardedClosed() = 0;
    virtual void OnRewardedVideoStarted() = 0;
    virtual void OnRewardedVideoCompleted() = 0;
    virtual void OnUserRewarded() = 0;
};

struct IConsentListener {
    virtual ~IConsentListener() = default;
    virtual void OnConsentManagerLoaded() = 0;
    virtual void OnConsentManagerLoadFailed(const std::string& error) = 0;
    virtual void OnConsentWindowShown() = 0;
    virtual void OnConsentManagerShownFailed(const std::string& error) = 0;
    virtual void OnConsentWindowClosed(bool hasConsent) = 0;
};

struct BannerSettings {
    int refreshSeconds = 30;
    bool closeButton = false;
    BannerPosition position = BannerPosition::Bottom;
};

// Holds at most one ad of each type. A load fails when its placement is empty.
class AdNetwork : public Object {
public:
    static AdNetwork& Current();

    // Fails without a publisher id.
    void Initialize(const std::string& publisherId, Ref<IInitializationListener> listener);
    bool IsInitialized() const { return _initialized; }

    bool CanLoad(AdType type) const;
    void Load(AdType type, const std::string& placement);
    // A banner stays loaded while it is on screen; any other ad is used up by showing it.
    bool IsLoaded(AdType type) const { return SlotOf(type).loaded; }
    void Show(AdType type);
    // Takes the ad off the screen and unloads it. Nothing more is heard of it.
    void Destroy(AdType type);

    Ref<IBannerListener> bannerListener;
    Ref<IInterstitialListener> interstitialListener;
    Ref<IRewardedListener> rewardedListener;
    // For the banners shown from now on.
    BannerSettings bannerSettings;
    // For tests: these fail for as long as they are listed.
    std::set<Operation> failing;

private:
    struct Slot {
        bool loaded = false;
        RoutineHandle loading;
        RoutineHandle showing;
        Ref<Node> view;
    };

    const Slot& SlotOf(AdType type) const { return _slots.at(static_cast<size_t>(type) - 1); }
    Slot& SlotOf(AdType type) { return _slots.at(static_cast<size_t>(type) - 1); }
    Routine Connect(bool possible, Ref<IInitializationListener> listener);
    Routine Fetch(AdType type, bool possible);
    Routine RunBanner(bool possible);
    Routine RunInterstitial(bool possible);
    Routine RunRewarded(bool possible);

    bool _initialized = false;
    std::array<Slot, 3> _slots;
};

struct ConsentVendor {
    std::string privacyPolicyUrl;
    bool gdpr = false;
};

// Asks the user whether ads may be personalised.
class ConsentManager : public Object {
public:
    ~ConsentManager() override;

    void Load();
    // Fails until loaded.
    void ShowConsentWindow();

    // Named in the window.
    std::optional<ConsentVendor> customVendor;
    Ref<IConsentListener> listener;

private:
    Routine Fetch();
    Routine RunWindow();

    bool _loaded = false;
    Ref<Node> _window;
};

// The root of each of the network's templates. Buttons call its commands Accept, Close and OpenLink.
class AdSurface : public Component {
public:
    static void Describe(Fields<AdSurface>& fields);

    // Swaps the artwork for the next one.
    void Refresh();

    Ref<Node> panel;
    Ref<Node> closeButton;
    // A Text for the vendor's address. A button on it calls the command OpenLink, which opens the address.
    Ref<Node> vendor;
    std::string link;
    // Grows while a clip plays, which takes `clipSeconds` and ends by showing `finished`.
    Ref<Node> progress;
    Ref<Node> finished;
    float clipSeconds = 0;

    // True for Accept, false for Close.
    std::optional<bool> answer;

private:
    std::vector<Ref<Node>> _artworks;
    size_t _shownCount = 0;
};

}

#pragma once

#include "promo/StartSceneLoader.h"
#include "promo/ads/AdvertisingConfigs.h"
#include "promo/ads/PreloadService.h"

namespace Platform {
class CanvasGroup;
}

// The two ways to start the ad plug-in. Each waits for a network without a limit, and destroys the controller's node
// when the ad network fails.
namespace RovunoGames::AdvertisementPlugin {

class AdvertisementController;

// Starts ads if the settings server allows them for this build, with its timers and reward limits.
class AdvertisementBoot : public Component {
public:
    static void Describe(Fields<AdvertisementBoot>& fields);

    // Ends when ads are set up or known to be off. The work is done once, and goes on if the caller is stopped: a
    // later call only waits for it. The interstitial countdown is the caller's to start.
    Routine Construct(bool vip, int bundleId, std::string storeName, std::string appId, std::string platform,
                      std::string privacy);
    // What the server said. The controller may be gone all the same.
    bool IsPluginAvailable() const { return _preloadService && _preloadService->IsPluginAvailable; }

private:
    void Awake() override;
    Routine SetUp(bool vip, int bundleId, DTO::AppData appData, std::string privacy);
    Routine GetRewardRemote();

    Ref<AdvertisementController> _advertisementController;
    std::shared_ptr<AdvertisingConfigs> _advertisingConfigs;
    std::shared_ptr<RewardSettings> _rewardSettings;
    // With _selfInit it constructs itself on waking, as this store's build of this number.
    bool _selfInit = false;
    Utility::Store _storeName = Utility::Store::AppStore;
    int _bundleId = 0;

    std::optional<Utility::AdvertisementAPI> _api;
    std::optional<Utility::PreloadService> _preloadService;
    std::optional<RoutineHandle> _construction;
};

// Covers the screen while the device is offline.
class InternetChecker : public Component {
public:
    static void Describe(Fields<InternetChecker>& fields);

    // Starts checking, once a second for the life of the app.
    void EnternetChecking();

private:
    Routine Check();

    Ref<Platform::CanvasGroup> _canvasGroup;
    bool _isOpened = false;
    RoutineHandle _checking;
};

class SceneLoader : public Promo::StartSceneLoader {};

// Turns a spinner by a fixed angle each frame.
class LoadingCanvas : public Component {
public:
    static void Describe(Fields<LoadingCanvas>& fields);

private:
    void Update() override { _loadingImage->Rotate({0, 0, 2}); }

    Ref<Node> _loadingImage;
};

// Starts ads without the server: with authored timers, and so without rewarded ads.
class AdvertisementSelfStart : public Component {
public:
    static void Describe(Fields<AdvertisementSelfStart>& fields);

    // Ends once the consent window, if one is due, is out of the way and the countdown runs.
    Routine Construct() { return SetUp("construct"); }

private:
    void Start() override;
    Routine SetUp(const char* occasion);
    Routine SetUpAndLoadGame();

    Ref<SceneLoader> _sceneLoader;
    std::shared_ptr<AdvertisingConfigs> _advertisingConfigs;
    std::shared_ptr<RewardSettings> _rewardSettings;
    int _firstTimer = 120;
    int _regularTimer = 60;
    Ref<AdvertisementController> _advertisementController;
    Ref<InternetChecker> _internetChecker;
    // Runs by itself on its first frame, and then loads the game.
    bool _selfStart = false;
};

}

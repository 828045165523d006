#pragma once

#include "account/boot/PreloadService.h"

namespace CrossPromo::Utility {
class BuildVersionHolder;
}
namespace RovunoGames::AdvertisementPlugin {
class AdvertisementBoot;
class AdvertisementSelfStart;
}

namespace Solvex::Glimra {

class GlimraAccessManager;
class LoadingProgressBar;
class SceneLoader;

struct IBoot {
    // A user has signed in while the game ran, and their cloud copy has been asked for: start again on it.
    Event<> Restarted;
};

// The first thing that the app runs. If the server has the package switched on, it restores the login, loads the cloud
// copy and starts the advertising packages; either way it then loads the start scene, and stays for the life of the
// app.
//
// Nothing may touch the game's preferences before that load, or the local record would be taken for the user's.
class Boot : public Component, public IBoot {
public:
    static void Describe(Fields<Boot>& fields);

    // The seconds of real time that a cloud load may take.
    static constexpr float TimeOutTime = 60;
    static inline Ref<Boot> Instance;

    int ExecutionOrder() const override { return -123; }

private:
    void Start() override { StartRoutine(Starting()); }
    void OnDestroy() override;

    Routine Starting();
    Routine StartSwitchedOff();
    Routine StartSwitchedOn();
    // The sign-in stage: the cloud load, the windows that the user has to close, and cross-promotion.
    Routine OnStarted();
    Routine LoadStartScene();
    Routine CloudSavesLoading();
    Routine TimeOutWaiting();
    void OnDownloadCloudSavesProgress(float progress);
    void OnSuccessfully();
    Routine Restarting();

    Ref<CrossPromo::Utility::BuildVersionHolder> _buildVersionHolder;
    Ref<GlimraAccessManager> _glimraAccessManager;
    Ref<GlimraSignInHandlerUI> _glimraSignInHandlerUI;
    Ref<SceneLoader> _sceneLoader;
    Ref<LoadingProgressBar> _loadingProgressBar;
    // Whether the boot itself loads the start scene again after Restarted.
    bool _restartAfterAuth = true;
    Ref<RovunoGames::AdvertisementPlugin::AdvertisementBoot> _advertisementBoot;
    // With _advertisementStart it starts ads when the package is switched off.
    Ref<RovunoGames::AdvertisementPlugin::AdvertisementSelfStart> _advertisementSelfStart;
    bool _advertisementStart = false;

    std::optional<PreloadService> _preloadService;
    RoutineHandle _signInProcess;
    bool _bootStarted = false;
};

}

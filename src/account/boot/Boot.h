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
// It waits for the servers for StartDeadline seconds in all. What is still under way then is stopped, or goes on
// without the boot where it can't change the game, and the game starts on its local save.
//
// Nothing may touch the game's preferences before that load, or the local record would be taken for the user's.
class Boot : public Component, public IBoot {
public:
    static void Describe(Fields<Boot>& fields);

    // The seconds of real time that a cloud load after a sign-in may take.
    static constexpr float TimeOutTime = 60;
    // The seconds of real time, from when the device is online, that the boot waits for servers; the user's windows
    // don't count. A few more than the links wait on purpose.
    static constexpr float StartDeadline = 8;
    static inline Ref<Boot> Instance;

    int ExecutionOrder() const override { return -123; }

private:
    void Start() override { StartRoutine(Starting()); }
    void OnDestroy() override;

    Routine Starting();
    Routine StartSwitchedOff();
    Routine StartSwitchedOn();
    // Everything of the switched-on start that asks a server before the sign-in stage.
    Routine Connecting();
    // The sign-in stage: the cloud load, the windows that the user has to close, and cross-promotion.
    Routine OnStarted();
    Routine LoadStartScene();
    Routine CloudSavesLoading();
    Routine LoadCloud();
    // A signed-in user's game starts on the local save: the parent is told, as after any cloud load that took too long.
    void StartWithoutCloud();
    Routine TimeOutWaiting();
    Routine CountDeadline();
    // Runs the stage until it ends or the deadline has passed, then stops it. True if it ended; one that begins after
    // the deadline gets as far as its first wait.
    Task<bool> InTime(Routine stage);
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
    bool _waitingForUser = false;
    bool _late = false;
};

}

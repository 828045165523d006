#pragma once

#include "account/boot/PreloadService.h"

#include <set>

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
// It waits for a server for as long as it answers. One that has left a request of the boot without a move for
// SilenceSeconds is silent for the rest of the boot: what waits for it is stopped, or goes on without the boot where it
// can't change the game, and the game starts on its local save.
//
// Nothing may touch the game's preferences before that load, or the local record would be taken for the user's.
class Boot : public Component, public IBoot {
public:
    static void Describe(Fields<Boot>& fields);

    // The seconds of real time that a cloud load after a sign-in may take.
    static constexpr float TimeOutTime = 60;
    // The seconds of real time that a request of the boot may go without moving: its answer may take longer, as long as
    // it keeps coming. One that stays silent, or drips its answer byte by byte, counts as silent. Fixed waits and the
    // user's windows never count: they leave no request unanswered.
    static constexpr double SilenceSeconds = 4;
    static inline Ref<Boot> Instance;

    int ExecutionOrder() const override { return -123; }

private:
    void Start() override { StartRoutine(Starting()); }
    void OnDestroy() override;

    Routine Starting();
    Routine StartSwitchedOff();
    Routine StartSwitchedOn();
    // Which servers a stage waits for: the account server, or those of the advertising packages.
    enum class Servers { Account, Others };

    // What the switched-on start asks the account server before the sign-in stage.
    Routine Connecting();
    Routine StartAds();
    Routine ConstructCrossPromotion();
    // Runs an advertising package's start for as long as its servers answer.
    Routine Alongside(Routine stage);
    // The sign-in stage: the cloud load, the windows that the user has to close, and cross-promotion.
    Routine OnStarted();
    Routine LoadStartScene();
    Routine CloudSavesLoading();
    Routine LoadCloud();
    // A signed-in user's game starts on the local save: the parent is told, as after any cloud load that took too long.
    void StartWithoutCloud();
    Routine TimeOutWaiting();
    // Runs the stage until it ends, one of the servers that it asks is silent, or it has run for `limitSeconds` (0: no
    // limit), and then stops it. True if it ended. A request to a server that was found silent before counts as silent
    // at once.
    Task<bool> InTime(Routine stage, Servers servers, double limitSeconds = 0);
    // Whether a request to those servers, sent since `since`, has met a silent one.
    bool MetSilence(double since, Servers servers);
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
    RoutineHandle _ads;
    // Once it has begun.
    std::optional<RoutineHandle> _crossPromotion;
    bool _bootStarted = false;
    // "host:port" of each.
    std::set<std::string> _silentServers;
};

}

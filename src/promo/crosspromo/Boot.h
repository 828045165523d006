#pragma once

#include "promo/crosspromo/AssetsBundlesLoader.h"
#include "promo/crosspromo/RemoteSettings.h"

namespace RovunoGames::AdvertisementPlugin {
class AdvertisementBoot;
}

namespace CrossPromo::Program {

class LoadingBarPresenter;

// Starts the cross-promotion package, and survives scene changes.
//
// The free edition constructs itself, starts the ad plug-in too, and shows popups only if ads are switched off. The
// paid edition waits to be constructed, and shows popups if its own server says so.
class Boot : public Component {
public:
    static void Describe(Fields<Boot>& fields);

    // Set on its first frame.
    static inline Ref<Boot> Instance;

    // Waits for a network without a limit. The work is done once, and goes on if the caller is stopped: a later call
    // only waits for it.
    Routine Construct(bool vip);
    bool Constructed() const { return _construction && !*_construction; }

private:
    void Start() override;
    Routine SetUp(bool vip);
    Routine SetUpFreeEdition(bool vip);
    // Builds the popup manager.
    Routine Initialize(bool vip);

    Ref<Links> _links;
    Ref<ViewPresenterConfigs> _viewPresenterConfigs;
    Ref<Utility::BuildVersionHolder> _buildVersionHolder;
    bool _freeApp = true;
    Ref<RovunoGames::AdvertisementPlugin::AdvertisementBoot> _advertisementBoot;
    bool _useAssetBundles = true;
    AssetsBundlesLoader _assetsBundlesLoader;
    Template _defaultAsset;
    // Don't wait for the popups' files.
    bool _asyncLoadContent = false;
    Ref<LoadingBarPresenter> _loadingBarPresenter;

    std::optional<Utility::PromoAPI> _api;
    DTO::AppData _appData;
    std::optional<Utility::PreloadService> _preloadService;
    std::optional<RoutineHandle> _construction;
};

}

namespace CrossPromo::Utility {

// For a loading scene: turns a spinner until the boot is constructed, and then opens the start scene.
class PopupLoader : public Component {
public:
    static void Describe(Fields<PopupLoader>& fields);

private:
    void Start() override { StartRoutine(LoadWhenConstructed()); }
    void Update() override { _loadingImage->Rotate({0, 0, 2}); }
    Routine LoadWhenConstructed();

    Ref<Program::Boot> _boot;
    Ref<Node> _loadingImage;
    std::string _startSceneName;
};

}

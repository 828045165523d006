/*
 * Gets a popup template from the asset server in one pass: credentials, then the catalog, the
 * bundle it lists, and the template inside that bundle. GetPopupObject runs the pass and turns
 * failures on the way into an empty template. DownloadAndSave keeps the bundle as a file, because
 * it is opened from disk, and records its path in _filePath. Unload later deletes that file, so it
 * belongs after the template has been taken.
 */
#include "promo/crosspromo/AssetsBundlesLoader.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Layout.h"
#include "platform/data/Files.h"
#include "platform/device/App.h"
#include "platform/render/ParticleSystem.h"
#include "platform/video/VideoPlayer.h"
#include "promo/PromoSettings.h"
#include "promo/crosspromo/PopupManager.h"
#include "promo/web/FileUtils.h"

#include <algorithm>

namespace CrossPromo::Program {

using Platform::AssetBundle;
using Web::ReplaceAll;

namespace {

// The one part of the catalog that is needed. The field's name has to match the JSON key.
struct AssetPath {
    static void Describe(Fields<AssetPath>& fields) { fields.Add("m_InternalIds", &AssetPath::m_InternalIds); }
    std::vector<std::string> m_InternalIds;
};

std::string BundleAddress(const std::string& catalog) {
    for (const std::string& id : Web::ReadRecord<AssetPath>(catalog).value_or(AssetPath()).m_InternalIds)
        if (id.starts_with("http"))
            return ReplaceAll(id, "http", "ftp");
    throw Platform::DataError("The catalog lists no bundle");
}

// The cast also accepts classes derived from a listed kind, so BaseViewPresenter stands for its
// subclasses too.
template <class... Kinds> bool IsOneOf(const Component& component) {
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

// LoadTemplate gets this as its test for components. A popup that needs a further kind of
// component must have it added here, or the test turns it down.
bool BelongsInPopup(const Component& component) {
    using namespace Platform;
    return IsOneOf<Canvas, CanvasElement, Layout, IgnoreLayout, ParticleSystem, VideoPlayer, PopupManager,
                   ViewPresenterFactory, BaseViewPresenter, GamePause>(component);
}

}

void AssetsBundlesLoader::Describe(Fields<AssetsBundlesLoader>& fields) {
    fields.Add("_assetName", &AssetsBundlesLoader::_assetName);
}

Task<Template> AssetsBundlesLoader::GetPopupObject() {
    const DTO::Response response =
        co_await Utility::PromoAPI::Instance->GetRemoteConfig(Promo::ControllerName, "ftp-creds");
    if (!response.IsSuccess())
        co_return Template();
    // The parsing and both downloads run inside this block, so what they throw becomes a warning
    // and an empty template, and the caller can fall back to its own.
    try {
        if (const auto creds = Web::ReadRecord<DTO::FtpCreds>(response.body))
            co_return LoadPopupObject(*creds);
        Log::Error("#AssetsBundlesLoader# Fail get creds data");
    } catch (const std::exception& problem) {
        Log::Warning("#AssetsBundlesLoader# {}", problem.what());
    }
    co_return Template();
}

Template AssetsBundlesLoader::LoadPopupObject(const DTO::FtpCreds& creds) {
    const std::string catalog =
        fmt::format("{}/{}/catalog_1_1.json", Promo::Settings::Get()._catalogPath, Promo::PlatformName);
    Log::Info("#AssetsBundlesLoader# Try download catalog: {}", catalog);
    const std::string address = BundleAddress(DownloadConfigFile(catalog, creds));
    Log::Info("#AssetsBundlesLoader# {}", address);

    const auto bundle = DownloadAssetBundleFile(address, creds);
    // The cause has been logged further down. This line adds which template was wanted.
    if (!bundle) {
        Log::Error("#AssetsBundlesLoader# Fail load bundle: {}", _assetName);
        return {};
    }
    const Template loaded = bundle->LoadTemplate(_assetName, BelongsInPopup);
    if (!loaded)
        Log::Error("#AssetsBundlesLoader# Fail load obj from asset bundle: {}", _assetName);
    return loaded;
}

std::string AssetsBundlesLoader::DownloadConfigFile(const std::string& ftpUrl, const DTO::FtpCreds& creds) {
    return Platform::Net::DownloadBlocking({ftpUrl, creds.login, creds.password});
}

std::optional<AssetBundle> AssetsBundlesLoader::DownloadAssetBundleFile(const std::string& ftpUrl,
                                                                        const DTO::FtpCreds& creds) {
    const std::string tail = ReplaceAll(ftpUrl, Promo::Settings::Get().assetFolderPrefix, "");
    const std::string name = ReplaceAll(ReplaceAll(tail, "/", ""), Promo::PlatformName, "");
    Log::Info("#AssetsBundlesLoader# Asset bundle name to load: {}", name);
    try {
        // Only runtime errors end here, and other exceptions pass on to GetPopupObject.
        return DownloadAndSave({ftpUrl, creds.login, creds.password}, name);
    } catch (const std::runtime_error& problem) {
        Log::Error("#AssetsBundlesLoader# Fail to download asset bundle #DownloadAssetBundleFile()#: {}: {}", name,
                   problem.what());
        return std::nullopt;
    }
}

std::optional<AssetBundle> AssetsBundlesLoader::DownloadAndSave(const Platform::Net::FtpRequest& file,
                                                                const std::string& name) {
    // The download comes before any work on the disk, so a failed one leaves the folder as it was.
    const std::string bytes = Platform::Net::DownloadBlocking(file);
    const std::filesystem::path folder = Platform::App::FilesFolder() / "Assets";
    // create_directory returns false for a folder that is already there. If it can't make one it
    // throws a filesystem error, which is a runtime error and so is caught by the caller.
    Log::Info("#AssetsBundlesLoader# {}: {}", create_directory(folder) ? "Created folder" : "Folder exist",
              folder.string());
    // A name that means a folder fails here; a folder that stands in the file's place is moved aside.
    Utility::FileUtils::ClearPlaceFor(folder / name);
    Platform::Files::Replace(folder / name, bytes, Platform::Net::LargestDownload);
    // Set once the file is written but before it is opened, so Unload also deletes a file that
    // proves to be no usable bundle.
    _filePath = folder / name;

    Log::Info("#AssetsBundlesLoader# Try load resource {} from: {}", name, folder.string());
    auto bundle = AssetBundle::LoadFromFile(_filePath);
    if (!bundle) {
        Log::Info("#AssetsBundlesLoader# Failed to load AssetBundle!");
    } else if (bundle->assets.empty()) {
        // A bundle without assets counts as a failure, and the branch below relies on there being
        // a first asset.
        Log::Error("#AssetsBundlesLoader# Fail to load bundle web");
        bundle.reset();
    } else {
        Log::Info("#AssetsBundlesLoader# Loaded bundle web {}", bundle->assets.begin()->first);
    }
    return bundle;
}

void AssetsBundlesLoader::Unload() {
    std::error_code noFile;
    // Taking the path out leaves it empty, so a second call has nothing to delete. The error code
    // keeps a missing file from throwing.
    remove(std::exchange(_filePath, {}), noFile);
}

}

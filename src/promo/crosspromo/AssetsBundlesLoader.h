#pragma once

#include "platform/net/AssetBundle.h"
#include "promo/web/Records.h"

namespace CrossPromo::Program {

// Fetches a newer popup template from the FTP asset server. The catalog and the bundle hold the frame while they come,
// for one bound together.
class AssetsBundlesLoader : public Object {
public:
    static void Describe(Fields<AssetsBundlesLoader>& fields);

    // Empty after any failure.
    Task<Template> GetPopupObject();
    // Deletes the downloaded file. The template stays usable.
    void Unload();

private:
    Template LoadPopupObject(const DTO::FtpCreds& creds);
    static std::string DownloadConfigFile(const std::string& ftpUrl, const DTO::FtpCreds& creds);
    std::optional<Platform::AssetBundle> DownloadAssetBundleFile(const std::string& ftpUrl, const DTO::FtpCreds& creds);
    std::optional<Platform::AssetBundle> DownloadAndSave(const Platform::Net::FtpRequest& file,
                                                         const std::string& name);

    // The template's name in the bundle.
    std::string _assetName;
    std::filesystem::path _filePath;
};

}

#pragma once

#include "serve/FtpServer.h"
#include "serve/HttpsServer.h"
#include "serve/SlowLink.h"

#include <map>
#include <string_view>

namespace Services {

// A folder under the system's temporary one, removed with all it holds.
struct TemporaryFolder {
    // Named for what it is for, and made unique by a few characters after that.
    explicit TemporaryFolder(std::string_view name = "tofkin-serve");
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path path;
};

// The advertising-settings server, which answers as data/promo.json says, and the FTP server with the pictures of
// three invented apps, a video and a popup bundle.
class PromoServices {
public:
    // Port 0 takes a free one.
    explicit PromoServices(const Certificate& certificate, int webPort = 0, int ftpPort = 0);

    // Points the game at these servers, when laid over config/settings.
    std::string SettingsYaml() const;
    // From now on the FTP server is reached through a slow link on that port (0 takes a free one), which passes every
    // byte that long after it was sent.
    void SlowFtp(double seconds, int port = 0);
    // Merges JSON into an answer, named as in data/promo.json. Null removes the answer.
    void Change(const std::string& answer, const std::string& json);

    // Where the FTP server keeps the bundle.
    static constexpr const char* BundlePath = "AssetsBundles/Android/popups.bundle";

private:
    void StockFiles() const;
    void StockCatalog() const;
    HttpsServer::Reply Answer(const HttpsServer::Call& call) const;
    HttpsServer::Reply AnswerFilePath(const std::string& app) const;

    std::filesystem::path _certificateFile;
    TemporaryFolder _files;
    // As JSON.
    std::map<std::string, std::string> _answers;
    std::unique_ptr<SlowLink> _slowFtp;

public:
    FtpServer ftp;
    HttpsServer web;
};

}

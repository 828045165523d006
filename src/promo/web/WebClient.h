#pragma once

#include "promo/web/HttpBase.h"

#include <filesystem>

// The two advertising packages each have their own client, facade and records. They behave alike, so they are written
// once here, as templates over a tag that names the package.
namespace Promo {

using Web::RequestResult;

struct CrossPromoPackage {
    static constexpr std::string_view ApiName = "PromoAPI";
};

struct AdvertisementPackage {
    static constexpr std::string_view ApiName = "AdvertisementAPI";
};

// The platform under which the settings server files this app.
inline constexpr const char* PlatformName = "Android";
// The settings server's controller for everything but remote keys.
inline constexpr const char* ControllerName = "AdsApp";

template <class Package> struct Request {
    // "Controller/action"; for a download, the file's whole address.
    std::string api_name;
    std::string body;
    std::string access_token;
    std::string refresh_token;
    std::string login;
    std::string password;
};

template <class Package> struct Response {
    bool IsSuccess() const { return statusCode == RequestResult::Success; }

    RequestResult statusCode = RequestResult::InProgress;
    // The name of the status code.
    std::string reasonPhrase;
    std::string body;
    bool isBase64Encoded = false;
    // The file, for a download.
    std::optional<std::string> bytes;
};

// The app that asks.
template <class Package> struct AppData {
    static void Describe(Fields<AppData>& fields) {
        fields.Add("app_id", &AppData::app_id);
        fields.Add("store_id", &AppData::store_id);
        fields.Add("platform", &AppData::platform);
    }

    std::string app_id;
    std::string store_id;
    std::string platform;
};

// Sends one request to the advertising-settings server and logs how it ended. Failures of HTTP come back in the
// response; nothing is retried, and no answer is logged. An exchange may outlive its client.
template <class Package> class WebClient : public Web::HttpBase {
public:
    using Reply = Task<Response<Package>>;
    using HttpBase::HttpBase;

    // The body is the key's value; a success that is not one JSON value fails the task. A failure keeps its body.
    Reply GetRemote(std::string apiName, std::string key) const;
    Reply GetPluginSettings(const std::string& apiName, const std::string& key) const;
    Reply GetRemote(const Request<Package>& request) const;
    Reply GetFilePath(const Request<Package>& request) const { return GetAppSettings(request); }
    Reply GetAppSettings(const Request<Package>& request) const;
    // Downloads by FTP; a failure fails the task.
    static Reply GetBytesData(Request<Package> request);
    // Gives the file; with a `savePath` it puts it there instead, whole or not at all, and makes its folder.
    static Task<std::optional<std::string>> DownloadWithFTP(std::string ftpUrl, std::filesystem::path savePath,
                                                            std::string userName, std::string password);

private:
    static Reply Exchange(std::string apiName, Platform::Net::HttpRequest request);
};

// The settings server's operations, for one app.
template <class Package> class Api : public Object {
public:
    using Reply = Task<Response<Package>>;

    // Not initialised: every operation fails with a std::logic_error.
    Api() = default;
    // Throws when either is empty.
    Api(const std::string& serverPath, std::string appId);

    // The newest one.
    static inline Ref<Api> Instance;

    bool Initialized() const { return _webClient.has_value(); }

    // A remote key's record, as JSON.
    Reply GetRemoteSettings(const std::string& remoteName) const;
    // A remote key's single value, as text.
    Reply GetRemoteConfig(const std::string& remoteName) const;
    Reply GetRemoteConfig(const std::string& controllerName, const std::string& apiName) const;
    Reply GetRemoteConfig(const std::string& controllerName, const std::string& apiName,
                          const AppData<Package>& data) const;
    Reply GetFilePath(const std::string& controllerName, const std::string& apiName,
                      const AppData<Package>& data) const;
    template <class T>
    Reply GetAppSettings(const std::string& controllerName, const std::string& apiName, const T& data) const {
        return Call(&WebClient<Package>::GetAppSettings, {controllerName + "/" + apiName, Web::WriteRecord(data)});
    }
    Reply GetBytesData(const std::string& host, const std::string& filePath, const std::string& login,
                       const std::string& password) const;

private:
    const WebClient<Package>& EnsureInitialize() const;
    Reply Call(const std::function<Reply(const WebClient<Package>&)>& operation) const;
    Reply Call(Reply (WebClient<Package>::*operation)(const Request<Package>&) const,
               const Request<Package>& request) const;

    std::optional<WebClient<Package>> _webClient;
    std::string _appId;
};

extern template class WebClient<CrossPromoPackage>;
extern template class WebClient<AdvertisementPackage>;
extern template class Api<CrossPromoPackage>;
extern template class Api<AdvertisementPackage>;

}

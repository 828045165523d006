#include "promo/web/WebClient.h"

#include "platform/data/Files.h"

namespace Promo {

namespace Net = Platform::Net;

namespace {

void TryShowRequestInfo(const std::string& url, const Net::HttpResult& outcome, const std::string& method) {
    Log::Info("#WebClient# response {} to {} done {}.", method, url, EnumName(outcome.result));
    if (outcome.result != RequestResult::Success)
        Log::Error("#WebClient# Response {} fail: {}, {}", method, outcome.error, EnumName(outcome.result));
}

}

template <class P> Task<Response<P>> WebClient<P>::Exchange(std::string apiName, Net::HttpRequest request) {
    Net::HttpResult outcome = co_await Net::Send(request);
    TryShowRequestInfo(request.url, outcome, apiName);
    co_return Response<P>{outcome.result, EnumName(outcome.result), std::move(outcome.body)};
}

template <class P> Task<Response<P>> WebClient<P>::GetRemote(std::string apiName, std::string key) const {
    Response<P> response = co_await GetPluginSettings(apiName, key);
    // An error page is no value: read as one, it would hide the failure behind an answer that makes no sense.
    if (response.IsSuccess())
        response.body = Web::DecodeValue(response.body);
    co_return response;
}

template <class P>
Task<Response<P>> WebClient<P>::GetPluginSettings(const std::string& apiName, const std::string& key) const {
    return Exchange(apiName, CreateWebRequest(GetHttpPath(apiName, Web::Lowered(key)), RequestType::GET));
}

template <class P> Task<Response<P>> WebClient<P>::GetRemote(const Request<P>& request) const {
    return Exchange(request.api_name,
                    CreateWebRequest(GetHttpPath(request.api_name), RequestType::GET, "", request.body));
}

template <class P> Task<Response<P>> WebClient<P>::GetAppSettings(const Request<P>& request) const {
    return Exchange(request.api_name,
                    CreateWebRequest(GetHttpPath(request.api_name), RequestType::POST, "", request.body));
}

template <class P> Task<Response<P>> WebClient<P>::GetBytesData(Request<P> request) {
    Log::Info("#WebClient# Web address: {}", request.api_name);

    Response<P> response{RequestResult::Success, EnumName(RequestResult::Success)};
    response.bytes = co_await DownloadWithFTP(request.api_name, "", request.login, request.password);
    co_return response;
}

template <class P>
Task<std::optional<std::string>> WebClient<P>::DownloadWithFTP(std::string ftpUrl, std::filesystem::path savePath,
                                                               std::string userName, std::string password) {
    const Net::FtpRequest file{ftpUrl, userName, password};
    std::string bytes = co_await Net::Download(file);
    if (savePath.empty())
        co_return bytes;
    create_directories(absolute(savePath).parent_path());
    Platform::Files::Replace(savePath, bytes, Net::LargestDownload);
    co_return std::nullopt;
}

template <class P>
Api<P>::Api(const std::string& serverPath, std::string appId)
    : _webClient(std::in_place, serverPath), _appId(std::move(appId)) {
    if (serverPath.empty())
        throw std::invalid_argument(fmt::format("{} Ip not entered", P::ApiName));
    if (_appId.empty())
        throw std::invalid_argument(fmt::format("{} appId not entered", P::ApiName));
    Instance = this;
}

template <class P> const WebClient<P>& Api<P>::EnsureInitialize() const {
    if (!_webClient)
        throw std::logic_error(fmt::format("{} is not initialized", P::ApiName));
    return *_webClient;
}

template <class P> Task<Response<P>> Api<P>::Call(const std::function<Reply(const WebClient<P>&)>& operation) const {
    try {
        return operation(EnsureInitialize());
    } catch (const std::logic_error&) {
        const Platform::TaskSource<Response<P>> refusal;
        refusal.SetError(std::current_exception());
        return refusal.GetTask();
    }
}

template <class P>
Task<Response<P>> Api<P>::Call(Reply (WebClient<P>::*operation)(const Request<P>&) const,
                               const Request<P>& request) const {
    return Call([&](auto& client) { return (client.*operation)(request); });
}

template <class P> Task<Response<P>> Api<P>::GetRemoteSettings(const std::string& remoteName) const {
    return Call([&](auto& client) { return client.GetPluginSettings("RemoteConfig", remoteName); });
}

template <class P> Task<Response<P>> Api<P>::GetRemoteConfig(const std::string& remoteName) const {
    return Call([&](auto& client) { return client.GetRemote("Remoteconfig", remoteName); });
}

template <class P>
Task<Response<P>> Api<P>::GetRemoteConfig(const std::string& controllerName, const std::string& apiName) const {
    return Call(&WebClient<P>::GetRemote, {controllerName + "/" + apiName});
}

template <class P>
Task<Response<P>> Api<P>::GetRemoteConfig(const std::string& controllerName, const std::string& apiName,
                                          const AppData<P>& data) const {
    return Call(&WebClient<P>::GetRemote, {controllerName + "/" + apiName, Web::WriteRecord(data)});
}

template <class P>
Task<Response<P>> Api<P>::GetFilePath(const std::string& controllerName, const std::string& apiName,
                                      const AppData<P>& data) const {
    return Call(&WebClient<P>::GetFilePath, {controllerName + "/" + apiName, Web::WriteRecord(data)});
}

template <class P>
Task<Response<P>> Api<P>::GetBytesData(const std::string& host, const std::string& filePath, const std::string& login,
                                       const std::string& password) const {
    const Request<P> request{.api_name = host + "/" + filePath, .login = login, .password = password};
    return Call([&](auto& client) { return client.GetBytesData(request); });
}

template class WebClient<CrossPromoPackage>;
template class WebClient<AdvertisementPackage>;
template class Api<CrossPromoPackage>;
template class Api<AdvertisementPackage>;

}

/*
 * Gives the package free functions for the account server's operations, all working through one
 * global client. Initialize stores the app's id and creates the client, and must come before any
 * request. Each function then names the path, writes its record as JSON and goes through Call,
 * which either runs the client's operation or returns a task that has already failed. SampleAuth
 * is the exception: it judges the token locally. The functions that return void drop their task.
 */
#include "account/api/PhoneLoginApi.h"

#include "account/api/TokenLifeHelper.h"

namespace PhoneLogin::Program::PhoneLoginApi {

using Web::WriteRecord;

namespace {

constexpr const char* NotInitialized = "PhoneLoginApi is not initialized";

struct State : Object {
    // Empty until Initialize; its presence is what Initialized reports.
    std::optional<HttpWebClient> _httpClient;
    std::string _appId;
    Event<float> downloadProgress;
};

// Before Initialize the error is put into the task instead of being thrown here, so a caller meets
// it where it awaits the answer. The operation runs before Call returns, which lets the lambdas
// below capture their arguments by reference; the client's coroutines take their own copies.
Answer Call(const std::function<Answer(const HttpWebClient&)>& operation) {
    if (Initialized())
        return operation(*Global<State>()._httpClient);
    const Platform::TaskSource<DTO::Response> refusal;
    refusal.SetError(std::make_exception_ptr(std::logic_error(NotInitialized)));
    return refusal.GetTask();
}

// For operations that need only a Request. Its fields are often filled by position below: path,
// body, access token, refresh token.
Answer Call(Answer (HttpWebClient::*operation)(const DTO::Request&) const, const DTO::Request& request) {
    return Call([&](auto& client) { return (client.*operation)(request); });
}

const std::string& AppId() {
    return Global<State>()._appId;
}

}

// The arguments are checked before anything is stored, so a call that throws leaves the state as
// it was.
void Initialize(const std::string& connectId, const std::string& appId) {
    if (connectId.empty())
        throw std::logic_error("PhoneLoginApi Ip not entered");
    if (appId.empty())
        throw std::logic_error("PhoneLoginApi appId not entered");
    if (Initialized())
        throw std::logic_error("PhoneLoginApi has already been initialized");
    Global<State>()._appId = appId;
    // Comes last, since it is the step that opens the door to the other functions.
    Global<State>()._httpClient.emplace(connectId);
}

bool Initialized() {
    return Global<State>()._httpClient.has_value();
}

// The number travels in the address, not in a body.
Answer Regist(const std::string& phoneNumber) {
    return Call([&](auto& client) { return client.Regist("Registration", phoneNumber); });
}

Answer Regist(const DTO::RequestHashOtpData& requestHashOtpData) {
    // Regist is overloaded; the parameter type of Call selects the one that takes a Request.
    return Call(&HttpWebClient::Regist, {"registration/otphash", WriteRecord(requestHashOtpData)});
}

Answer Login(const DTO::LoginData& loginData) {
    return Call(&HttpWebClient::Login, {"Login", WriteRecord(loginData)});
}

Answer Refresh(const std::string& refreshToken) {
    return Call(&HttpWebClient::Refresh, {.apiName = "Refresh", .refresh_token = refreshToken});
}

// The token is a copy, as it is read only after the frame has passed. Being a coroutine, this
// delivers the exception below through its task, like Call.
Answer SampleAuth(std::string accessToken) {
    if (!Initialized())
        throw std::logic_error(NotInitialized);
    co_await Wait::Frame();
    DTO::Response response;
    // An expired token is given as ConnectionError, with refused left false: no server has turned
    // it down.
    response.statusCode =
        TokenLifeHelper::IsTokenAlive(accessToken) ? DTO::RequestResult::Success : DTO::RequestResult::ConnectionError;
    response.reasonPhrase = "Access Token expired";
    co_return response;
}

// Shares the path "Login" with the sign-in. That one is a POST, this a GET with the app's id at
// the end of the address.
Answer GetDevices(const std::string& accessToken, const std::string& app_id) {
    return Call(&HttpWebClient::GetDevices, {"Login", app_id, accessToken});
}

Answer Unlink(const std::string& accessToken, const DTO::UnlinkData& unlinkData) {
    return Call(&HttpWebClient::Unlink, {"Unlink", WriteRecord(unlinkData), accessToken});
}

Answer DeleteAccount(const std::string& accessToken) {
    // The client puts the second AppId() into the address; the one in the request stays behind, as
    // DeleteAccount posts no body.
    return Call([&](auto& client) { return client.DeleteAccount({"DeleteAccount", AppId(), accessToken}, AppId()); });
}

Answer GetRemoteConfig(const std::string& remoteName) {
    return Call([&](auto& client) { return client.GetRemote("Remoteconfig", remoteName); });
}

// Unlike GetRemoteConfig, leaves the body undecoded, so the caller has to parse it.
Answer GetPluginSettings(const std::string& remoteName) {
    return Call([&](auto& client) { return client.GetPluginSettings("RemoteConfig", remoteName); });
}

Answer GetRemoteServerConfig() {
    return Call([](auto& client) { return client.GetServerRemote("RemoteConfig/getremote-table"); });
}

// The save is the request's body, and the app's id in the address says whose it is among the
// account's apps.
Answer SetSave(const std::string& accessToken, const std::string& body) {
    return Call([&](auto& client) { return client.SetCloudData({"CloudSave", body, accessToken}, AppId()); });
}

Answer GetSave(const std::string& accessToken) {
    // All downloads share this one event, so two at once would mix their shares.
    const Callback<float> progress(Global<State>(), [](float share) { DownloadCloudSavesProgress().Raise(share); });
    return Call([&](auto& client) { return client.GetCloudData({"CloudSave", AppId(), accessToken}, progress); });
}

// Can be subscribed to before Initialize, because the event does not depend on the client.
Event<float>& DownloadCloudSavesProgress() {
    return Global<State>().downloadProgress;
}

Answer GetSanId(const std::string& phoneNumber) {
    return Call(&HttpWebClient::GetSanId, {"Account/subscription/get-san-id", phoneNumber});
}

Answer SendStartData(const DTO::StartUserData& data) {
    return Call(&HttpWebClient::SendStartData, {"Registration/start-save-data", WriteRecord(data)});
}

// Nobody awaits the task, so the caller learns nothing of a failure, not even that Initialize has
// not run. The same holds for the three functions below.
void SetTimespentAllUsers(const std::string& appId, int64_t minutes) {
    Call(&HttpWebClient::SetTimespent,
         {"Analytics/timespent-all-users", WriteRecord(DTO::TimespentAllUsersData{appId, minutes})});
}

void SetTimespentAllApp(const std::string& phone, const std::string& appId, int64_t seconds) {
    Call(&HttpWebClient::SetTimespent,
         {"Analytics/timespent-user-app", WriteRecord(DTO::TimespentUserAllAppData{phone, appId, seconds})});
}

void SendEventSubscriberData(const std::string& san, const std::string& phone, const std::string& date,
                             const std::string& appId, const std::string& version, const std::string& platform) {
    // Six strings filled by position: a swapped pair would compile and send wrong data, so keep
    // the record's order.
    const DTO::SubscriberEventsData data{san, phone, date, appId, version, platform};
    Call(&HttpWebClient::SendEventSubscriberData, {"Analytics/send-event-subscriber-data", WriteRecord(data)});
}

void OnUserAddApp(const std::string& phone, const std::string& sanId, const std::string& appId) {
    Call(&HttpWebClient::OnUserAddApp,
         {"Analytics/user-add-app", WriteRecord(DTO::AverageCountAppsUserData{phone, sanId, appId})});
}

}

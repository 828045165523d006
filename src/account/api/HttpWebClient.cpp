/*
 * Builds one HTTP request for each kind of call to the account server and turns the result into a
 * Response. The operations differ in verb, path, token and body, and they all end in Exchange,
 * which sends, takes note of the server's time and classifies the status. Two coroutines work on
 * the answer afterwards: GetRemote decodes the body and PostAnalytics empties it. The client keeps
 * nothing between calls.
 */
#include "account/api/HttpWebClient.h"

#include "account/api/TokenLifeHelper.h"
#include "platform/data/Crypto.h"

namespace PhoneLogin {

std::string DTO::Response::Text() const {
    // Exchange leaves the flag false, so the body comes back unchanged unless the response's
    // holder has set it.
    if (!isBase64Encoded)
        return body;
    if (auto text = Platform::Crypto::FromBase64(body))
        return *text;
    throw Platform::DataError("The server's answer is not Base64");
}

namespace Program {

using enum HttpWebBase::RequestType;
using Answer = HttpWebClient::Answer;

Answer HttpWebClient::Regist(const std::string& apiName, const std::string& phone) const {
    return Exchange(apiName, CreateWebRequest(GetHttpPath(apiName, phone), POST));
}

Answer HttpWebClient::Refresh(const Request& request) const {
    // The body is a bare JSON string, abc being sent as "abc" with its quotes. The token is not
    // escaped, so it must hold no quote or backslash. No access token goes along.
    auto post = CreateWebRequest(GetHttpPath(request.apiName), POST, "", '"' + request.refresh_token + '"');
    // The last upload may be waiting for it.
    post.outlastsQuit = true;
    return Exchange(request.apiName, std::move(post));
}

Answer HttpWebClient::Unlink(const Request& request) const {
    return Exchange(request.apiName,
                    CreateWebRequest(GetHttpPath(request.apiName), POST, request.access_token, request.body));
}

// The key ends the address; request.body is not sent.
Answer HttpWebClient::DeleteAccount(const Request& request, const std::string& key) const {
    return Exchange(request.apiName, CreateWebRequest(GetHttpPath(request.apiName, key), POST, request.access_token));
}

Answer HttpWebClient::SetCloudData(const Request& request, const std::string& key) const {
    auto upload = CreateWebRequest(GetHttpPath(request.apiName, key), PUT, request.access_token, request.body);
    // The game saves as it quits: an upload cut short there would leave the cloud a copy behind until the next start.
    upload.outlastsQuit = true;
    return Exchange(request.apiName, std::move(upload));
}

Answer HttpWebClient::GetCloudData(const Request& request, Callback<float> progress) const {
    return Exchange(request.apiName,
                    CreateWebRequest(GetHttpPath(request.apiName, request.body), GET, request.access_token), progress);
}

// Takes its strings by value: a coroutine may still be waiting when the caller's own are gone.
Answer HttpWebClient::GetRemote(std::string apiName, std::string key) const {
    DTO::Response response = co_await GetPluginSettings(apiName, key);
    // An error page is no value: read as one, it would hide the failure behind an answer that makes no sense.
    if (response.IsSuccess())
        response.body = Web::DecodeValue(response.body);
    co_return response;
}

// Returns the body as it came, whereas GetRemote decodes it.
Answer HttpWebClient::GetPluginSettings(const std::string& apiName, const std::string& key) const {
    return Exchange(apiName, CreateWebRequest(GetHttpPath(apiName, Web::Lowered(key)), GET));
}

// The false keeps the path outside "/api", as in PostAnalytics.
Answer HttpWebClient::GetSanId(const Request& request) const {
    return Exchange(request.apiName, CreateWebRequest(GetHttpPath(request.apiName, request.body, false), GET));
}

Answer HttpWebClient::Post(const Request& request) const {
    return Exchange(request.apiName, CreateWebRequest(GetHttpPath(request.apiName), POST, "", request.body));
}

Answer HttpWebClient::PostAnalytics(Request request) const {
    const auto post = CreateWebRequest(GetHttpPath(request.apiName, "", false), POST, "", request.body);
    DTO::Response response = co_await Exchange(request.apiName, post);
    response.body.clear();
    co_return response;
}

// Everything is taken by value, because the request must live until the answer arrives.
Answer HttpWebClient::Exchange(std::string apiName, Platform::Net::HttpRequest request, Callback<float> progress) {
    const Platform::Net::HttpResult answer = co_await Platform::Net::Send(request, progress);
    // Done before the status is looked at, so that a refusal can set the clock too.
    if (answer.serverTime)
        Time::HearServerTime(*answer.serverTime);
    // A 404, 401 or 403 also gets its flag, since statusCode alone does not tell these apart from
    // other failures.
    const DTO::Response response{.statusCode = answer.result,
                                 .reasonPhrase = EnumName(answer.result),
                                 .body = answer.body,
                                 .notFound = answer.status == 404,
                                 .refused = answer.status == 401 || answer.status == 403};
    if (!response.IsSuccess())
        Log::Info("Response {} fail: {}, {}", apiName, answer.error, response.reasonPhrase);
    co_return response;
}

}

}

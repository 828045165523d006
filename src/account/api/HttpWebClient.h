#pragma once

#include "promo/web/HttpBase.h"

namespace PhoneLogin::DTO {

using Web::RequestResult;

struct Request {
    // The path below the root; also what the log calls the request.
    std::string apiName;
    // What is uploaded or, for a GET, the end of the address.
    std::string body;
    std::string access_token;
    std::string refresh_token;
};

struct Response {
    bool IsSuccess() const { return statusCode == RequestResult::Success; }
    // The body, decoded if it is Base64. Throws DataError when it only claims to be.
    std::string Text() const;

    RequestResult statusCode = RequestResult::InProgress;
    std::string reasonPhrase;
    std::string body;
    bool isBase64Encoded = false;
    // Tells "there is no such thing" from every other refusal.
    bool notFound = false;
    // A 401 or 403: the server has read the credentials and won't take them. Any other failure may be the network's or
    // a server's that is unwell.
    bool refused = false;
};

}

namespace PhoneLogin::Program {

using HttpWebBase = Web::HttpBase;

// One operation for each endpoint of the account server. A failure is a response and one line in the log, which never
// holds an address, a token or a body. Nothing is retried or kept.
class HttpWebClient : public HttpWebBase {
public:
    using Request = DTO::Request;
    using Answer = Task<DTO::Response>;

    explicit HttpWebClient(std::string connectId) : HttpWebBase(std::move(connectId)) {}

    Answer Regist(const std::string& apiName, const std::string& phone) const;
    Answer Regist(const Request& request) const { return Post(request); }
    Answer Login(const Request& request) const { return Post(request); }
    Answer Refresh(const Request& request) const;
    Answer SendStartData(const Request& request) const { return Post(request); }
    Answer GetDevices(const Request& request) const { return GetCloudData(request, {}); }
    Answer Unlink(const Request& request) const;
    Answer DeleteAccount(const Request& request, const std::string& key) const;
    Answer SetCloudData(const Request& request, const std::string& key) const;
    Answer GetCloudData(const Request& request, Callback<float> progress) const;

    // The body is the text of one JSON value; the task fails with a DataError on a success that holds anything else.
    // A failure keeps the body that came with it.
    Answer GetRemote(std::string apiName, std::string key) const;
    Answer GetPluginSettings(const std::string& apiName, const std::string& key) const;
    Answer GetServerRemote(const std::string& apiName) const { return Post({.apiName = apiName}); }

    // These lie outside "/api". The three posts drop the body of the answer.
    Answer GetSanId(const Request& request) const;
    Answer SetTimespent(const Request& request) const { return PostAnalytics(request); }
    Answer SendEventSubscriberData(const Request& request) const { return PostAnalytics(request); }
    Answer OnUserAddApp(const Request& request) const { return PostAnalytics(request); }

private:
    Answer Post(const Request& request) const;
    Answer PostAnalytics(Request request) const;
    static Answer Exchange(std::string apiName, Platform::Net::HttpRequest request, Callback<float> progress = {});
};

}

/*
 * Signs people in by a code sent as an SMS and keeps their cloud texts, as an HTTPS handler. A
 * call enters at Answer, which tries the scripted failures, then the paths that need no token, and
 * hands the others to AnswerSignedIn once Verify has accepted the access token. SendCode leaves a
 * code by phone, Login uses it up and makes the account, and IssueTokens signs what Verify later
 * checks with the same key. Handlers run under the web server's lock, so the public methods called
 * from other threads reach the shared maps through web.Locked.
 */
#include "serve/AccountServices.h"

#include "platform/data/Crypto.h"

#include <ctime>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace Services {

using Json = nlohmann::json;

namespace {

const HttpsServer::Reply Done{200, ""}, BadRequest{400, ""}, Unauthorized{401, ""}, NotFound{404, ""};

const std::map<std::string, Json> RemoteValues{{"support_bot", "https://tofkin.example/help"},
                                               {"agreement", "https://tofkin.example/legal/agreement"},
                                               {"privacy", "https://tofkin.example/legal/privacy"},
                                               {"sms-delay-seconds", 60},
                                               {"adv-comp-name", "picnic"}};
// For every app and store.
constexpr const char* PluginSettings = R"({"app_name": "Tofkin", "platform": "Android", "released_version": 999,
    "review_version": 1000, "plugin_state": "on", "test_review": "false", "common": ""})";
constexpr const char* RemoteTable = "key|Value1|Value2|Value3\ntech_supp_1|Need help?|Write to us|";

const std::set<std::string> Reports{"/api/registration/start-save-data/", "/analytics/timespent-all-users/",
                                    "/analytics/timespent-user-app/", "/analytics/send-event-subscriber-data/",
                                    "/analytics/user-add-app/"};

std::string RandomBytes(int count) {
    std::string bytes(count, 0);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("Can't get random bytes");
    return bytes;
}

std::string RandomCode() {
    std::string digits;
    for (const unsigned char byte : RandomBytes(4))
        digits += static_cast<char>('0' + byte % 10);
    return digits;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = Platform::Crypto::ToBase64(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string Unescaped(const std::string& text) {
    std::string plain;
    // An escape takes three characters: "a%20b" gives "a", then 0x20 as a space, then "b". One
    // without hex digits makes stoi throw, which the server answers with 400.
    for (size_t i = 0; i < text.size(); i += text[i] == '%' ? 3 : 1)
        plain += text[i] == '%' ? static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)) : text[i];
    return plain;
}

// The rest of the path, if the call has this method and its path this beginning.
std::optional<std::string> Match(const HttpsServer::Call& call, std::string_view method, std::string_view beginning) {
    if (call.method != method || !call.path.starts_with(beginning))
        return std::nullopt;
    return call.path.substr(beginning.size());
}

}

// The server is declared last in the class, so its threads start when the other members are ready
// and are joined before those go. The path is made absolute because the settings may be read from
// another working folder.
AccountServices::AccountServices(const Certificate& certificate, Options options)
    : _options(std::move(options)), _certificateFile(absolute(certificate.file)), _signingKey(RandomBytes(32)),
      web(
          certificate, _options.port, [this](const Call& call) { return Answer(call); }, [this] { return Now(); }) {}

// Handlers call this under the lock, but the Date of an answer is taken without it, so a given
// clock must stand calls from several threads at once.
int64_t AccountServices::Now() const {
    return _options.now ? _options.now() : std::time(nullptr);
}

std::string AccountServices::SettingsYaml() const {
    return Json{{"network", {{"trustedCertificate", _certificateFile.string()}}}, {"account", {{"_ip", web.Host()}}}}
        .dump();
}

// Copied under the lock, because a handler may be replacing the text. Calling this from sendSms
// would wait forever, as the handler already holds that lock.
std::string AccountServices::LastSms() const {
    std::string text;
    web.Locked([&] { text = _lastSms; });
    return text;
}

bool AccountServices::HasAccount(const std::string& phone) const {
    bool has = false;
    web.Locked([&] { has = _accounts.contains(phone); });
    return has;
}

std::string AccountServices::CloudText(const std::string& phone, const std::string& app) const {
    std::string text;
    web.Locked([&] {
        if (_accounts.contains(phone) && _accounts.at(phone).saves.contains(app))
            text = _accounts.at(phone).saves.at(app);
    });
    return text;
}

void AccountServices::Fail(const std::string& method, const std::string& pathBeginning, int status, std::string body) {
    // Failures add up, and Answer takes the first that matches, so an earlier one with a wider
    // beginning hides later ones.
    web.Locked([&] { _failures.push_back({method, pathBeginning, status, std::move(body)}); });
}

void AccountServices::StopFailing() {
    web.Locked([&] { _failures.clear(); });
}

HttpsServer::Reply AccountServices::Answer(const Call& call) {
    // Ahead of the rest, so a failing call changes nothing, and calls without a token can fail
    // this way too.
    for (const Failure& failure : _failures)
        if (Match(call, failure.method, failure.pathBeginning))
            return {failure.status, failure.body};
    if (call.method == "POST" && Reports.contains(call.path))
        return Json::parse(call.body).is_object() ? Done : BadRequest;
    // Has to come before the shorter beginning below, which would take "otphash/" for a phone.
    if (Match(call, "POST", "/api/registration/otphash/")) {
        const Json request = Json::parse(call.body);
        return SendCode(request.at("phone"), request.at("hashText"));
    }
    if (const auto phone = Match(call, "POST", "/api/registration/"))
        return SendCode(*phone, "{code}");
    if (Match(call, "POST", "/api/login/"))
        return Login(call.body);
    if (Match(call, "POST", "/api/refresh/"))
        return Refresh(call.body);
    if (Match(call, "POST", "/api/remoteconfig/getremote-table/"))
        return {200, RemoteTable};
    if (const auto key = Match(call, "GET", "/api/remoteconfig/")) {
        if (key->find("/android/") != key->npos)
            return {200, PluginSettings};
        return RemoteValues.contains(*key) ? Reply{200, RemoteValues.at(*key).dump()} : NotFound;
    }
    if (const auto phone = Match(call, "GET", "/account/subscription/get-san-id/"))
        return _accounts.contains(*phone) ? Reply{200, fmt::format("san-{}", _accounts[*phone].id)} : NotFound;

    constexpr std::string_view Scheme = "Bearer ";
    if (call.authorization.starts_with(Scheme))
        if (const auto bearer = Verify(call.authorization.substr(Scheme.size()), "access"))
            return AnswerSignedIn(call, *bearer);
    return Unauthorized;
}

HttpsServer::Reply AccountServices::AnswerSignedIn(const Call& call, const Bearer& bearer) {
    Account& account = _accounts.at(bearer.phone);
    // An empty optional equals no app, so one comparison checks the method, the path and that the
    // app in it is the token's. Another app's path falls through to 404.
    if (Match(call, "GET", "/api/login/") == bearer.app)
        return {200, Json(account.devices[bearer.app]).dump()};
    // The app comes from the token, not from the path. A removed device can't refresh until it
    // logs in again, though its access token lasts until it expires.
    if (Match(call, "POST", "/api/unlink/"))
        return account.devices[bearer.app].erase(Json::parse(call.body).at("device_id").get<std::string>()) ? Done
                                                                                                            : NotFound;
    if (Match(call, "GET", "/api/cloudsave/") == bearer.app)
        return {200, account.saves[bearer.app]};
    if (Match(call, "PUT", "/api/cloudsave/") == bearer.app) {
        account.saves[bearer.app] = call.body;
        return Done;
    }
    if (Match(call, "POST", "/api/deleteaccount/") == bearer.app) {
        // This leaves the reference account dangling, so nothing may use it afterwards. The tokens
        // die with the account, as Verify no longer finds their id.
        _accounts.erase(bearer.phone);
        return Done;
    }
    return NotFound;
}

HttpsServer::Reply AccountServices::SendCode(const std::string& phone, const std::string& hashText) {
    constexpr std::string_view Slot = "{code}";
    if (phone.size() != 11 || phone.find_first_not_of("0123456789") != phone.npos || !hashText.starts_with(Slot))
        return BadRequest;
    // With the code 1234, "{code}%0Aabc" becomes "1234", a line break and "abc".
    const std::string ending = Unescaped(hashText.substr(Slot.size()));
    // A new code replaces the phone's old one and sets the wrong tries back to 0. Sent at 1000, it
    // expires at 1120.
    const Code& code = _codes[phone] = {_options.code.empty() ? RandomCode() : _options.code, Now() + CodeSeconds};
    _lastSms = "Your Tofkin code is " + code.digits + ending;
    if (_options.sendSms)
        _options.sendSms(phone, _lastSms);
    return Done;
}

HttpsServer::Reply AccountServices::Login(const std::string& body) {
    const Json request = Json::parse(body);
    const Bearer bearer{request.at("phone"), request.at("app_id"), request.at("device_id")};
    const auto sent = _codes.find(bearer.phone);
    // The caller isn't told which of the three it was. The code is refused from its expiry second
    // on, and after five wrong tries even the right one fails until another is sent.
    if (sent == _codes.end() || Now() >= sent->second.expires || sent->second.wrongTries >= WrongCodesAllowed)
        return Unauthorized;
    if (request.at("otp_code") != sent->second.digits) {
        ++sent->second.wrongTries;
        return Unauthorized;
    }
    _codes.erase(sent);
    Account& account = _accounts[bearer.phone];
    // An id of 0 marks an account that [] has just made; real ids start at 1 and aren't used
    // again.
    if (account.id == 0)
        account.id = ++_accountsMade;
    account.devices[bearer.app].insert(bearer.device);
    return IssueTokens(bearer);
}

HttpsServer::Reply AccountServices::Refresh(const std::string& body) {
    const auto bearer = Verify(Json::parse(body), "refresh");
    // The signature alone isn't enough: the device must still be linked to the account.
    if (!bearer || !_accounts[bearer->phone].devices[bearer->app].contains(bearer->device))
        return Unauthorized;
    return IssueTokens(*bearer);
}

HttpsServer::Reply AccountServices::IssueTokens(const Bearer& bearer) const {
    Json pair;
    for (const auto& [kind, seconds] : {std::pair{"access", AccessSeconds}, std::pair{"refresh", RefreshSeconds}}) {
        // Issued at 1000, the access token expires at 4600 and the refresh token at 2593000. The
        // account's id stands in for the phone, so a token doesn't outlive its account.
        const Json claims{{"kind", kind},
                          {"sub", _accounts.at(bearer.phone).id},
                          {"app", bearer.app},
                          {"device", bearer.device},
                          {"exp", Now() + seconds}};
        const std::string content = ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + ToBase64Url(claims.dump());
        pair[kind] = content + "." + Sign(content);
    }
    return {200, pair.dump()};
}

std::string AccountServices::Sign(const std::string& text) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha256(), _signingKey.data(), static_cast<int>(_signingKey.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    return ToBase64Url({reinterpret_cast<const char*>(digest), length});
}

std::optional<AccountServices::Bearer> AccountServices::Verify(const std::string& token,
                                                               const std::string& kind) const {
    // The signature covers what is before the last dot. Without a dot, content is the whole token
    // and the genuine one is longer, so the sizes differ and it is refused.
    const std::string content = token.substr(0, token.rfind('.'));
    const std::string genuine = content + "." + Sign(content);
    if (token.size() != genuine.size() || CRYPTO_memcmp(token.data(), genuine.data(), token.size()) != 0)
        return std::nullopt;
    // Parsed only once the signature fits, so the claims are what IssueTokens wrote.
    const Json claims = Json::parse(Platform::Crypto::FromBase64Url(content.substr(content.find('.') + 1)).value());
    if (claims.at("kind") != kind || claims.at("exp") <= Now())
        return std::nullopt;
    for (const auto& [phone, account] : _accounts)
        if (claims.at("sub") == account.id)
            return Bearer{phone, claims.at("app"), claims.at("device")};
    return std::nullopt;
}

}

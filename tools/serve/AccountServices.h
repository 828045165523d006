#pragma once

#include "serve/HttpsServer.h"

#include <map>
#include <optional>
#include <set>

namespace Services {

// The account server. It signs people in with a code, issues signed tokens that expire, and keeps each account's
// cloud texts as they came. All of it lives in memory.
class AccountServices {
public:
    struct Options {
        // Port 0 takes a free one.
        int port = 0;
        // In seconds since 1970; by default the system's. It is called from the server's threads, as is the next.
        std::function<int64_t()> now;
        // Gets what an SMS would carry.
        std::function<void(const std::string& phone, const std::string& text)> sendSms;
        // Four random digits when empty.
        std::string code;
    };

    static constexpr int CodeSeconds = 120;
    static constexpr int WrongCodesAllowed = 5;
    static constexpr int AccessSeconds = 60 * 60;
    static constexpr int RefreshSeconds = 30 * 24 * 60 * 60;

    AccountServices(const Certificate& certificate, Options options);

    // Points the game at this server, when laid over config/settings.
    std::string SettingsYaml() const;
    // The text of the last SMS.
    std::string LastSms() const;
    bool HasAccount(const std::string& phone) const;
    // Empty when there is none.
    std::string CloudText(const std::string& phone, const std::string& app) const;
    // From now on, calls of this method whose path begins so are answered with this status and body, and do nothing
    // else, until StopFailing.
    void Fail(const std::string& method, const std::string& pathBeginning, int status, std::string body = "");
    void StopFailing();

private:
    using Call = HttpsServer::Call;
    using Reply = HttpsServer::Reply;

    struct Account {
        // A new account of the same phone gets a new one, so that the old tokens are void.
        int id = 0;
        // Both by app.
        std::map<std::string, std::set<std::string>> devices;
        std::map<std::string, std::string> saves;
    };
    struct Code {
        std::string digits;
        int64_t expires = 0;
        int wrongTries = 0;
    };
    // Whom a valid token was issued to.
    struct Bearer {
        std::string phone;
        std::string app;
        std::string device;
    };
    struct Failure {
        std::string method;
        std::string pathBeginning;
        int status = 500;
        std::string body;
    };

    Reply Answer(const Call& call);
    Reply AnswerSignedIn(const Call& call, const Bearer& bearer);
    Reply SendCode(const std::string& phone, const std::string& hashText);
    Reply Login(const std::string& body);
    Reply Refresh(const std::string& body);

    int64_t Now() const;
    Reply IssueTokens(const Bearer& bearer) const;
    std::string Sign(const std::string& text) const;
    std::optional<Bearer> Verify(const std::string& token, const std::string& kind) const;

    Options _options;
    std::filesystem::path _certificateFile;
    // New in each run.
    std::string _signingKey;
    // Both by phone.
    std::map<std::string, Account> _accounts;
    std::map<std::string, Code> _codes;
    int _accountsMade = 0;
    std::string _lastSms;
    std::vector<Failure> _failures;

public:
    HttpsServer web;
};

}

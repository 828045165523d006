/*
 * Turns a script's words about the loopback servers into steps that run later. Wording and number
 * ranges are checked while a line is compiled; what can change until then, such as whether a
 * server exists or the game is running, is checked when the step runs. The steps share one Served
 * object, made by the first 'serve' step, so the other verbs act on servers that an earlier step
 * started. A verb unknown here gives an empty step.
 */
#include "platform/data/Content.h"
#include "platform/device/Telephone.h"
#include "play/Driver.h"
#include "play/Script.h"
#include "serve/AccountServices.h"
#include "serve/PromoServices.h"

#include <atomic>
#include <cmath>

namespace Play {

// The loopback services that a script has asked for. They outlast restarts of the game.
struct Script::Served {
    Services::TemporaryFolder folder;
    // Built from the folder's path, so the folder must stay declared above it. Destruction runs
    // the other way: servers, certificate, folder.
    Services::Certificate certificate{folder.path};
    std::optional<Services::PromoServices> promo;
    std::optional<Services::AccountServices> account;
    // How far the account server's clock stands ahead of the device's; its threads read it.
    std::atomic<int64_t> accountAhead = 0;
};

Services::AccountServices& Script::Account() const {
    if (!_served || !_served->account)
        throw Failure("there is no account server: 'serve account' starts one");
    return *_served->account;
}

Script::Step Script::CompileServe(const std::string& verb, Words& words) {
    if (verb == "receive-sms")
        return [this] {
            _driver.RequireRunning();
            if (!_served || !_served->account || _served->account->LastSms().empty())
                throw Failure("the account server has sent no SMS");
            Platform::SmsRetriever::Current().Deliver(_served->account->LastSms());
        };
    if (verb == "fail") {
        if (!words.Accept("account"))
            throw Failure("expected 'account'");
        if (words.Accept("off"))
            return [this] { Account().StopFailing(); };
        const std::string method = words.Next("a method"), path = words.Next("a path");
        const double status = words.Number("a status");
        // The comparison with floor also turns away NaN, which equals nothing, so the later cast
        // to int is exact.
        if (status != std::floor(status) || status < 100 || status > 599)
            throw Failure("a status is a whole number from 100 to 599");
        return [=, this] { Account().Fail(method, path, static_cast<int>(status)); };
    }
    if (verb == "pace") {
        const bool account = words.Accept("account");
        if (!account && !words.Accept("promo"))
            throw Failure("expected 'account' or 'promo'");
        // The three paces exclude each other: 'drip' is looked for only without 'silent', and a
        // number is read only when neither is there.
        const bool silent = words.Accept("silent"), drip = !silent && words.Accept("drip");
        const double seconds = silent || drip ? 0 : words.Number("seconds, 'silent' or 'drip'");
        if (!std::isfinite(seconds) || seconds < 0)
            throw Failure("a delay is a number of seconds, 0 or more");
        return [=, this] {
            if (!_served || !(account ? bool(_served->account) : bool(_served->promo)))
                throw Failure(account ? "there is no account server: 'serve account' starts one"
                                      : "there are no advertising servers: 'serve promo' starts them");
            Services::HttpsServer& web = account ? _served->account->web : _served->promo->web;
            // Every run writes all the settings, so a new pace replaces the old one whole: 'pace
            // account 2' after 'pace account silent' also calls Restore.
            web.Delay(seconds);
            web.Drip(drip ? 1 : 0);
            if (silent)
                web.Stall("*");
            else
                web.Restore("*");
        };
    }
    if (verb == "ahead") {
        if (!words.Accept("account"))
            throw Failure("expected 'account'");
        const double seconds = words.Number("seconds");
        // NaN fails the first test and infinity the second; the bound keeps the cast to int64_t in
        // range.
        if (seconds != std::floor(seconds) || std::abs(seconds) > 1e12)
            throw Failure("the server's clock is a whole number of seconds ahead, or behind");
        return [=, this] {
            // Called only for its exception: once it returns, _served is known to be set.
            Account();
            _served->accountAhead = static_cast<int64_t>(seconds);
        };
    }
    if (verb != "serve")
        return {};

    const auto served = [this]() -> Served& {
        if (_driver.IsRunning())
            throw Failure("a service can be started only while the game is not running");
        return *(_served ? _served : _served = std::make_shared<Served>());
    };
    if (words.Accept("account"))
        return [=, this, code = words.AtEnd() ? "" : words.Next("a code")] {
            Served& services = served();
            // The reference stays good because Served lives on the heap and _served is not
            // replaced once set. After 'ahead account 60' this gives the device's time plus 60.
            const auto now = [this, &services] { return _driver.clock.now.ToUnixSeconds() + services.accountAhead; };
            // A repeated 'serve account' destroys the former server and builds another;
            // accountAhead lies outside it and keeps its value.
            services.account.emplace(services.certificate,
                                     Services::AccountServices::Options{.now = now, .code = code});
            _driver.UseAccountServer(services.account->SettingsYaml());
        };
    if (!words.Accept("promo"))
        throw Failure("expected 'account' or 'promo'");
    const std::string answer = words.AtEnd() ? "" : words.Next("an answer");
    const std::string json = answer.empty() ? "" : words.Rest("JSON");
    return [=, this] {
        // Only the first run starts the servers and registers the override. Later runs skip
        // served(), so an answer can be changed while the game is running.
        if (!_served || !_served->promo) {
            Served& services = served();
            const std::string settings = services.promo.emplace(services.certificate).SettingsYaml();
            _driver.OnEveryStart([=] { Platform::Content::Override("config/settings", settings); });
        }
        if (!answer.empty())
            _served->promo->Change(answer, json);
    };
}

}

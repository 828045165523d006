/*
 * Runs the whole game once for each way in which the advertising servers can fail, and checks that
 * play goes on and the saved money stays. Point stores the addresses for a round in hosts, and the
 * start callback lays them over the working settings, so Point has to come before Restart. Each
 * round ends with Quit, and a last start after them all reads the save once more.
 */
#include "platform/data/Content.h"
#include "platform/net/Net.h"
#include "serve/AccountServices.h"
#include "serve/PromoServices.h"
#include "support/PlayTest.h"

using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

// The shipped game, started by the account server, against advertising servers that misbehave.
class ServersTest : public PlayTest {
protected:
    ServersTest() {
        UseAccountServer(account.SettingsYaml());
        OnEveryStart([this] {
            Platform::Content::Override("config/settings", promo.SettingsYaml());
            // Laid on second, so the addresses of the round win over those of the working servers.
            // The callback reads hosts anew at each start, and the initial "{}" changes nothing.
            Platform::Content::Override("config/settings", hosts);
            // A silent server holds each frame for no more than this.
            Platform::Net::HoldTimeForTransfers(2);
        });
        for (const char* expected :
             {"#WebClient#", "#PreloadService#", "#ViewPresenterConfigs#", "#PopupManager#", "#AssetsBundlesLoader#",
              "#FileUtils#", "Fail to", "The server's answer", "FTP download failed"})
            AllowError(expected);
    }

    // Lays this over the settings that point at the working servers.
    void Point(const std::string& promoServer, const std::string& ftpServer) {
        hosts = fmt::format("{{promo: {{_serverPath: '{0}', _catalogPath: '{1}/AssetsBundles', assetFolderPrefix: "
                            "'{1}/AssetsBundles/'}}}}",
                            promoServer, ftpServer);
        promo.Change("adsapp/ftp-creds", fmt::format(R"({{"host": "{}"}})", ftpServer));
    }

    // Declaration order matters: the certificate is made in the folder, and both services are
    // built with the certificate.
    Services::TemporaryFolder folder;
    Services::Certificate certificate{folder.path / "trusted"};
    Services::AccountServices account{certificate, {.now = [this] { return clock.now.ToUnixSeconds(); }}};
    Services::PromoServices promo{certificate};
    std::string hosts = "{}";
};

TEST_F(ServersTest, TheGameGoesOnAndTheSaveStaysWhateverTheServersDo) {
    const Services::HttpsServer garbled(certificate, 0, [](const auto&) {
        return Services::HttpsServer::Reply{200, "<secret>"};
    });
    // Its answers are well-formed, unlike the garbled ones, so only the foreign certificate can
    // keep them out. That it has received no calls at the end shows that the game stops before it
    // sends a request.
    const Services::HttpsServer impostor(Services::Certificate(folder.path / "other"), 0, [](const auto&) {
        return Services::HttpsServer::Reply{200, R"({"plugin_state": "on", "released_state": true})"};
    });
    Services::SilentPort silent;
    const std::string ftp = promo.ftp.Url(), silentFtp = "ftp://" + silent.Host();
    // The first four rows break the web server and leave FTP working; the last two do the reverse,
    // so that the game can get as far as the FTP server that fails.
    const std::pair<const char*, std::pair<std::string, std::string>> servers[] = {
        {"refused", {"127.0.0.1:1", ftp}},
        {"silent", {silent.Host(), ftp}},
        {"garbled", {garbled.Host(), ftp}},
        {"untrusted", {impostor.Host(), ftp}},
        {"refused FTP", {promo.web.Host(), "ftp://127.0.0.1:1"}},
        {"silent FTP", {promo.web.Host(), silentFtp}},
    };
    Lines("given Money._money.Soft 4321\n given TuttorialComplete true\n given MovieShown true\n given-pref Movie 1");
    for (const auto& [kind, where] : servers) {
        SCOPED_TRACE(kind);
        Point(where.first, where.second);
        Restart();
        // The first time that the web server is spoken to, it asks for consent.
        WaitUntil(
            "the playroom", [&] { return !WhyUnreachable("HungerButton") || !WhyHidden("AdConsent/Panel"); }, 400);
        if (!WhyHidden("AdConsent/Panel"))
            Tap("AdConsent/Panel/Accept");
        WaitFor("HungerButton", 400);
        // It is there only when popups can come.
        if (!WhyUnreachable("PopupButton"))
            Tap("PopupButton");
        Wait(35);
        if (!WhyHidden("Popup/CloseButton"))
            Tap("Popup/CloseButton");
        Lines("expect reachable HungerButton\n expect state Money._money.Soft == 4321\n"
              "rub 540,700 1\n tap SettingsButton\n wait-for Settings\n back\n wait-gone Settings");
        Quit();
    }
    EXPECT_TRUE(impostor.Calls().empty());
    // Calls did reach this one, so the search of the log for its text below has something to
    // catch.
    EXPECT_FALSE(garbled.Calls().empty());
    Lines("start\n wait-for HungerButton 90\n expect state Money._money.Soft == 4321");
    EXPECT_THAT(record.log, Each(Not(HasSubstr("secret"))));
    EXPECT_THAT(record.log, Each(Not(HasSubstr(promo.ftp.password))));
}

}

/*
 * Boots the game against a scripted HTTPS server and checks how remote settings, sign-in, stored
 * tokens, account deletion and usage reports behave. A test usually scripts replies by path, then
 * boots, drives the windows or calls the session directly, and compares the log, the preferences
 * and the server's recorded calls with what it expects. The server, clock, keyring and options
 * come from the fixture and outlast a boot, so one test can follow a login through several starts.
 * Replies and options therefore have to be set before the start that reads them, and call counts
 * add up over all the starts of a test.
 */
#include "account/AccountTest.h"
#include "account/boot/PreloadService.h"
#include "account/remote/Links.h"
#include "account/remote/RemoteConfig.h"
#include "platform/canvas/Text.h"
#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/device/Analytics.h"
#include "support/ReadFile.h"

using namespace Solvex::Glimra;
using Services::AccountServices;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace Preferences = Platform::Preferences;
namespace TokenLifeHelper = PhoneLogin::TokenLifeHelper;

namespace {

using SessionTest = AccountTest;

TEST_F(SessionTest, TheServerSwitchesThePackageOnOrOffAndTheGameStartsEitherWay) {
    AllowError("Fail to recieve remote config 'com.vidlo.tofkin/Android/Google'");
    // The two rows with review_version show that test_review then decides alone and by exact
    // spelling: "True" leaves the package off although plugin_state is "on" and released_version
    // is 9. The last three rows cover an empty body, a body that isn't JSON, and a failed status
    // whose body would have switched the package on.
    const std::pair<Services::HttpsServer::Reply, bool> cases[] = {
        {{200, R"({"plugin_state": "on", "released_version": 1})"}, true},
        {{200, R"({"plugin_state": "on", "released_version": 0})"}, false},
        {{200, R"({"review_version": 1, "test_review": "true"})"}, true},
        {{200, R"({"review_version": 1, "test_review": "True", "plugin_state": "on", "released_version": 9})"}, false},
        {{200, ""}, false},
        {{200, "<html>"}, false},
        {{503, R"({"plugin_state": "on", "released_version": 1})"}, false},
    };
    for (const auto& [reply, isOn] : cases) {
        SCOPED_TRACE(reply.body);
        // The path is in lower case, though the error allowed above spells the same config with
        // capitals.
        server.web.Script("/api/remoteconfig/com.vidlo.tofkin/android/google", reply);
        // Log lines outlast a boot, so without this the "App run" count below would add up over
        // the rows instead of being 0 or 1 for each.
        Forget();
        Boot();
        Step(2);
        EXPECT_EQ(PreloadService::Instance->IsPluginAwailable, isOn);
        // The bool is compared as a number: exactly one line when the package is on, and none when
        // it is off.
        EXPECT_EQ(CountLogged("Analytics event: App run"), isOn);
        EXPECT_FALSE(Shows("BusySpinner") || Shows("BootProgress"));
    }
}

TEST_F(SessionTest, ErrorPagesLeaveTheDefaultsInForce) {
    AllowError("'sms-delay-seconds': DataProcessingError");
    AllowError("[SheetRemoteConfigs] Fail to load file");
    server.web.Script("/api/remoteconfig/support_bot", {200, "<html>Bad gateway</html>"});
    // The body is two quote characters, valid JSON for an empty string. It must not replace the
    // default link, just as the unreadable page above must not.
    server.web.Script("/api/remoteconfig/privacy", {200, R"("")"});
    server.web.Script("/api/remoteconfig/sms-delay-seconds", {200, R"({"error": 1})"});
    // The row has three cells under two headings. One such row makes the whole table unusable, so
    // Texts() stays null.
    server.web.Script("/api/remoteconfig/getremote-table/", {200, "key|Value1\nrow|too|long"});
    Boot();
    WaitUntil("the links", Links::Initialized);
    EXPECT_EQ(Links::Support(), "https://tofkin.example/support");
    EXPECT_EQ(Links::Privacy(), "https://tofkin.example/privacy");
    EXPECT_EQ(Links::Agreement(), "https://tofkin.example/legal/agreement");
    EXPECT_FALSE(PhoneLogin::Utility::SheetRemoteConfigs::Texts());
    RequestCode();
    // "0:5" matches 0:50 to 0:59, so the check holds whichever of the first seconds it falls on,
    // and still proves that the countdown took its default rather than something out of the error
    // object.
    Lines("wait-for ResendCountdown\n expect text ResendCountdown contains \"0:5\"");
}

// A remote value that can't be had is logged as what went wrong, as every other call is: no network is no bad request,
// and an error page no value that makes no sense.
TEST_F(SessionTest, ARemoteValueThatCantBeHadIsLoggedAsWhatWentWrong) {
    using Reply = Services::HttpsServer::Reply;
    AllowError("Fail to recieve remote config");
    // The order of the checks shows in the reasons: a bad status wins over whatever the body
    // holds, readable JSON or not. With status 200, an object where a number belongs is a
    // processing error, while a JSON null has a reason of its own.
    const std::pair<std::optional<Reply>, const char*> cases[] = {
        {std::nullopt, "ConnectionError"},
        {Reply{503, "<html>Bad gateway</html>"}, "ProtocolError"},
        {Reply{404, R"({"error": "none"})"}, "ProtocolError"},
        {Reply{200, R"({"error": 1})"}, "DataProcessingError"},
        {Reply{200, "null"}, "value is NULL"},
    };
    for (const auto& [reply, reason] : cases) {
        SCOPED_TRACE(reason);
        if (reply)
            server.web.Script("/api/remoteconfig/sms-delay-seconds", *reply);
        // Nothing answers there.
        UseAccountServer(reply ? server.SettingsYaml() : R"({"account": {"_ip": "127.0.0.1:9"}})");
        Forget();
        Boot();
        // The boot's return doesn't promise that this value has been answered, so the test waits
        // for any line that names it and only then checks the reason.
        WaitUntil("the delay", [&] { return CountLogged("'sms-delay-seconds'") > 0; });
        EXPECT_EQ(CountLogged(fmt::format("error: Fail to recieve remote config 'sms-delay-seconds': {}", reason)), 1);
    }
}

TEST_F(SessionTest, LabelsAreFilledFromRemoteValuesAndTheTable) {
    AllowError("'missing': ProtocolError");
    AllowError("'garbled': DataProcessingError");
    server.web.Script("/api/remoteconfig/garbled", {200, "<html>Bad gateway</html>"});
    // The lines end in CR LF and the cells have spaces at their edges. Value2 of the row is "
    // B{end}C", which must come out with its leading space kept, {end} turned into a line break
    // and no carriage return left.
    server.web.Script("/api/remoteconfig/getremote-table/", {200, "key|Value1|Value2\r\ntxt_1_1|A | B{end}C\r\n"});
    OnEveryStart([] {
        Platform::Content::Override("scenes/Boot", R"(
children:
  Account:
    children:
      Known: {Text: {}, RemoteConfigText: {_remoteConfigName: ADV-comp-name}}
      Unknown: {Text: {}, RemoteConfigText: {_remoteConfigName: missing, _fallbackText: ours}}
      Garbled: {Text: {}, RemoteConfigText: {_remoteConfigName: garbled, _fallbackText: still ours}}
      Tabled: {Text: {}, XmlConfigText: {_text: ., _xMLValue: Value2, _fallbackText: plain, _isLink: true, _linkName: x}}
)");
    });
    const auto textOf = [this](const char* name) { return Find(name)->GetComponent<Platform::Text>()->text; };
    Start();
    // The table isn't in yet at this point, so the first FillText has to use the fallback. The
    // same label is filled again after the start scene is reached, and then shows the table's
    // cell. Both texts get the link tag.
    const auto tabled = Scenes::FindComponent<XmlConfigText>();
    tabled->FillText();
    EXPECT_EQ(textOf("Tabled"), R"(<link="x">plain</link>)");
    AwaitStartScene();
    tabled->FillText();
    EXPECT_EQ(textOf("Tabled"), "<link=\"x\"> B\nC</link>");
    EXPECT_EQ(textOf("Known"), "picnic");
    EXPECT_EQ(textOf("Unknown"), "ours");
    EXPECT_EQ(textOf("Garbled"), "still ours");
    // A label whose value failed still counts as initialized, so code that waits for the flag
    // isn't held up by a bad reply.
    EXPECT_TRUE(Find("Garbled")->GetComponent<RemoteConfigText>()->Initialized);
}

TEST_F(SessionTest, ASignInSpeaksTheServersLanguage) {
    // The plus and the slash would change their meaning in a URL. The hashText below carries them
    // as %2B and %2F, after an encoded full stop and line break, while {code} stays as it is.
    OnEveryStart([] { Platform::SmsRetriever::Current().appHash = "a+b/c"; });
    Lines("given-device-pref UniqueId \"pc\"");
    Boot();
    SignIn();
    EXPECT_EQ(Calls("/api/registration/otphash/").at(0).body,
              R"({"phone":"79161234567","hashText":"{code}%2E%0Aa%2Bb%2Fc"})");
    EXPECT_EQ(Calls("/api/login/").at(0).body,
              R"({"phone":"79161234567","otp_code":"0427","device_id":"pc","app_id":"com.vidlo.tofkin"})");
    EXPECT_EQ(Calls("/analytics/user-add-app/").at(0).body,
              R"({"phone":"79161234567","san_id":"san-1","app_id":"com.vidlo.tofkin"})");
    EXPECT_EQ(Calls(CloudPath).at(0).authorization, "Bearer " + TokenLifeHelper::GetTokens()->access);

    // A restored login repeats all but what belongs to a first sign-in.
    Boot();
    EXPECT_EQ(Calls("/api/login/").size(), 1u);
    EXPECT_EQ(Calls("/analytics/user-add-app/").size(), 1u);
    // Sent once by each of the two sign-ins, the one with a code and the restored one, unlike the
    // two calls above.
    EXPECT_EQ(Calls("/analytics/send-event-subscriber-data/").size(), 2u);
    EXPECT_EQ(Calls("/api/registration/start-save-data/").size(), 3u);
    using std::filesystem::perms;
    // The comparison is exact: read and write for the owner and nothing for others, since this
    // file holds the tokens when no keyring is used.
    EXPECT_EQ(status(options.dataFolder / "preferences.json").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SessionTest, TheServerHonoursOnlyItsOwnLivingAccessTokens) {
    Boot();
    SignIn();
    const DTO::Tokens tokens = *TokenLifeHelper::GetTokens();
    const auto isHonoured = [this](const std::string& token) {
        return Await(PhoneLoginApi::GetSave(token)).IsSuccess();
    };
    EXPECT_TRUE(isHonoured(tokens.access));
    EXPECT_FALSE(isHonoured(""));
    EXPECT_FALSE(isHonoured(tokens.refresh));
    // Joins the access token's header and payload to the refresh token's signature. Both halves
    // come from the server, but the signature doesn't belong to this payload, so the token must be
    // refused.
    EXPECT_FALSE(isHonoured(tokens.access.substr(0, tokens.access.rfind('.')) +
                            tokens.refresh.substr(tokens.refresh.rfind('.'))));
    // Moves the clock by exactly the token's lifetime, which tests the boundary: at that second it
    // is already dead.
    clock.Advance(AccountServices::AccessSeconds);
    EXPECT_FALSE(isHonoured(tokens.access));
    EXPECT_EQ(Await(PhoneLoginApi::SampleAuth(tokens.access)).statusCode, DTO::RequestResult::ConnectionError);

    // Only the middle part has meaning here, as the placeholders around it show: IsTokenAlive
    // reads the expiry and doesn't check a signature. A token that expires this very second is
    // dead, one with a second left is alive.
    const auto expiringIn = [](int seconds) {
        return "x." +
               Platform::Crypto::ToBase64(fmt::format(R"({{"exp":{}}})", Time::UtcNow().ToUnixSeconds() + seconds)) +
               ".y";
    };
    EXPECT_TRUE(TokenLifeHelper::IsTokenAlive(expiringIn(1)));
    EXPECT_FALSE(TokenLifeHelper::IsTokenAlive(expiringIn(0)));
    // This token raises an error instead of counting as expired, so a caller has to be ready for
    // the exception.
    EXPECT_THROW(TokenLifeHelper::IsTokenAlive("x.e30.y"), Platform::DataError);
}

TEST_F(SessionTest, ALoginThatCannotBeRestoredIsClearedAndAskedForAgain) {
    AllowError("Validation Error");
    // Both tokens expired, and the server's refusals.
    const std::pair<int, Services::HttpsServer::Reply> cases[] = {{AccountServices::RefreshSeconds, {}},
                                                                  {AccountServices::AccessSeconds, {401, ""}},
                                                                  {AccountServices::AccessSeconds, {403, ""}}};
    Boot();
    for (const auto& [secondsAway, refreshReply] : cases) {
        // The round before cleared the login, so each case needs a fresh one. The refusal is
        // scripted before the restart, because the refresh is tried during the boot.
        SignIn();
        server.web.Script("/api/refresh/", refreshReply);
        Restart(secondsAway);
        WaitFor("PhoneClose");
        EXPECT_FALSE(Session::IsSignedIn() || Preferences::HasKey("Tokens"));
        Tap("PhoneClose");
        AwaitStartScene();
    }
    // Three rounds make two calls: when the refresh token has expired too, the game doesn't ask
    // the server at all.
    EXPECT_EQ(Calls("/api/refresh/").size(), 2u);
}

// A server that fails, or says nothing until the time-out, refuses nothing: the pair stays, and the next start with a
// well server signs in without a code.
TEST_F(SessionTest, ALoginThatTheServerFailsToRestoreIsKeptForTheNextStart) {
    AllowError("Validation Error");
    const std::pair<const char*, std::optional<Services::HttpsServer::Reply>> cases[] = {
        {"an error status", Services::HttpsServer::Reply{500, ""}},
        {"a gateway's error", Services::HttpsServer::Reply{503, "<html>Bad gateway</html>"}},
        {"a success without tokens", Services::HttpsServer::Reply{200, "{}"}},
        {"a login page", Services::HttpsServer::Reply{200, "<html>Sign in to the Wi-Fi</html>"}},
        {"silence", std::nullopt},
    };
    Boot();
    SignIn();
    for (const auto& [what, refreshReply] : cases) {
        SCOPED_TRACE(what);
        // Read anew in each round, since the successful refresh at the end of the round before
        // replaced the pair.
        const std::string stored = Preferences::GetString("Tokens");
        if (refreshReply)
            server.web.Script("/api/refresh/", *refreshReply);
        else
            server.web.Stall("/api/refresh/");
        Restart(AccountServices::AccessSeconds);
        // Waits for either outcome, so that a sign-in window that shouldn't be there fails the
        // next check with its message instead of running into the wait's limit.
        WaitUntil("the boot's end", [&] { return Shows("PhoneClose") || !Scenes::Get("Boot"); });
        EXPECT_FALSE(Shows("PhoneClose")) << "nobody is asked to sign in again";
        AwaitStartScene();
        // Past the request's time-out.
        Wait(61);
        EXPECT_FALSE(Session::IsSignedIn() || Shows("PhoneClose"));
        EXPECT_EQ(Preferences::GetString("Tokens"), stored);

        // With the server well again, the pair that was kept must be enough: the boot signs in and
        // stores a new pair, which differs from the old one.
        server.web.Restore("/api/refresh/");
        Boot();
        EXPECT_TRUE(Session::IsSignedIn());
        EXPECT_NE(Preferences::GetString("Tokens"), stored) << "refreshed";
    }
    EXPECT_EQ(Calls("/api/login/").size(), 1u) << "never a code again";
}

TEST_F(SessionTest, TokensLieInTheKeyringWhereThereIsOne) {
    options.useKeyring = true;
    const auto file = [this] { return ReadFile(options.dataFolder / "preferences.json"); };
    Boot();
    SignIn();
    const std::string stored = keyring.secrets.at("Tokens");
    EXPECT_EQ(DTO::Tokens::Read(stored).access, TokenLifeHelper::GetTokens()->access);
    Quit();
    // Looks for the characters a JSON Web Token begins with, so a token would be found under
    // whatever key it was written.
    EXPECT_THAT(file(), Not(HasSubstr("eyJ")));

    // A pair that an earlier version left in the file moves into the keyring at the next start.
    keyring.secrets.clear();
    Given([&] { Preferences::SetString("Tokens", stored); });
    Boot();
    EXPECT_TRUE(Session::IsSignedIn());
    EXPECT_EQ(keyring.secrets.at("Tokens"), stored);
    EXPECT_FALSE(Preferences::HasKey("Tokens"));
    EXPECT_THAT(file(), Not(HasSubstr("eyJ")));
    EXPECT_EQ(CountLogged("has moved from the preferences into the keyring"), 1);

    // Where the keyring doesn't answer, the pair is kept in the file as before, and the log says so once.
    ChangeComputer();
    keyring.answers = false;
    Forget();
    Boot();
    SignIn();
    Boot();
    EXPECT_TRUE(Session::IsSignedIn() && Preferences::HasKey("Tokens"));
    // Two boots since Forget give two lines. The sign-in between them stores tokens as well but
    // adds no line.
    EXPECT_EQ(CountLogged("are kept in preferences.json"), 2) << "once in each run";
}

TEST_F(SessionTest, TokensWithoutAPhoneNumberStillSignIn) {
    Boot();
    SignIn();
    Preferences::DeleteKey(Session::PhoneNumber);
    Boot();
    EXPECT_TRUE(Session::IsSignedIn() && Preferences::HasKey("Tokens"));
    Lines("expect text SignedInAs contains \"N/A\"");
    // The one call is from the first sign-in. The restored one has no phone number to report, so
    // it sends none.
    EXPECT_EQ(Calls("/analytics/send-event-subscriber-data/").size(), 1u);
}

// A success that holds no pair, as a Wi-Fi's login page, says nothing of the code either.
TEST_F(SessionTest, AnUnreadableLoginSignsNobodyInAndLeavesTheCodeUnjudged) {
    Boot();
    // The first body isn't JSON, the second is but lacks the refresh token. Half a pair must be
    // treated like none, with nothing stored.
    for (const char* body : {"<html>", R"({"access": "eyJ"})"}) {
        server.web.Script("/api/login/", {200, body});
        RequestCode();
        ReceiveSms();
        WaitFor("UncheckedCode");
        EXPECT_FALSE(Shows("WrongCodeTop"));
        EXPECT_FALSE(Session::IsSignedIn() || Preferences::HasKey("Tokens"));
        Tap("CodeBack");
    }
    // The phone number begins with 7, so this path leaves out the other calls under
    // /api/registration/. The second round's request falls within the countdown and reuses the
    // code already sent.
    EXPECT_EQ(Calls("/api/registration/7").size(), 1u) << "no second SMS during the countdown";
}

TEST_F(SessionTest, ADeletionReportsOnceAndTruly) {
    AllowError("ail");
    Boot();
    SignIn();
    // Signing in again from another computer, with another device id, gives the account two linked
    // devices for the deletion to unlink.
    ChangeComputer();
    Lines("given-device-pref UniqueId \"0-first\"");
    Boot();
    SignIn();
    // Collects what the listener hears in a list, so that a repeated report shows as well as a
    // wrong one. The short wait after the deletion leaves time for a late second call.
    const auto reports = [this] {
        std::vector<bool> heard;
        const Callback<bool> listener(this, [&](bool success) { heard.push_back(success); });
        Await(Session::Instance->DeleteAccount(listener));
        Wait(0.2);
        return heard;
    };

    // Failed unlinks alone don't decide anything, and leave the devices listed.
    server.web.Script("/api/unlink/", {500, ""});
    const std::string list = std::string("/api/login/") + AppId, deletion = std::string("/api/deleteaccount/") + AppId;
    const std::pair<std::string, Services::HttpsServer::Reply> failures[] = {
        {list, {500, ""}}, {list, {200, "<html>"}}, {list, {200, R"(["another"])"}}, {deletion, {500, ""}}};
    // Unlinking fails in all four rounds, and each round adds one further failure. It is restored
    // at the end, so that the next round tests its own failure alone.
    for (const auto& [path, reply] : failures) {
        server.web.Script(path, reply);
        EXPECT_THAT(reports(), ElementsAre(false)) << path << reply.body;
        EXPECT_TRUE(Session::IsSignedIn() && server.HasAccount(Phone));
        server.web.Restore(path);
    }

    server.web.Restore("/api/unlink/");
    // Failed attempts were recorded too, so the count starts here. The deletion that succeeds adds
    // two, one for each device.
    const size_t unlinks = Calls("/api/unlink/").size();
    EXPECT_THAT(reports(), ElementsAre(true));
    EXPECT_EQ(Calls("/api/unlink/").size(), unlinks + 2);
    EXPECT_FALSE(Session::IsSignedIn() || Preferences::HasKey("Tokens") || server.HasAccount(Phone));
}

TEST_F(SessionTest, OneClockCountsTheTimeSpentUntilTheAccountIsDeleted) {
    AllowError("Regist Error : ProtocolError");
    Boot();
    const std::string registration = std::string("/api/registration/") + Phone;
    server.web.Script(registration, {500, ""});
    // Each failed request for a code is dismissed and tried again. If an attempt left a clock
    // running, the four minutes below would bring more than four reports.
    for (int attempt = 0; attempt < 2; ++attempt) {
        RequestCode();
        Tap("FailWindow/Sheet/Dismiss");
        EXPECT_FALSE(Windows::Instance->IsAnyWindowEnabled());
    }
    server.web.Restore(registration);
    SignIn();

    const auto reports = [this] { return Calls("/analytics/timespent-all-users/"); };
    Wait(4 * 60);
    // Stops the test on a mismatch, because back() on an empty list below would be undefined
    // behaviour.
    ASSERT_EQ(reports().size(), 4u);
    EXPECT_EQ(reports().back().body, R"({"app_id":"com.vidlo.tofkin","minutes":4})");
    EXPECT_THAT(Calls("/analytics/timespent-user-app/").back().body, HasSubstr(R"("seconds":60)"));
    EXPECT_EQ(CountLogged(R"(Average Session Length {"Name":"New Account","Value":"2"})"), 1);

    // Just as a minute begins.
    WaitUntil("the fifth report", [&] { return reports().size() == 5; });
    Await(Session::Instance->DeleteAccount({}));
    // Longer than a full minute, so a clock that survived the deletion would have sent a sixth
    // report. The fifth minute was reported but isn't in the saved list, which ends at 4.
    Wait(62);
    EXPECT_EQ(reports().size(), 5u);
    EXPECT_EQ(Preferences::GetString("SavedTime"), "[1,2,3,4]");
}

TEST_F(SessionTest, OnlyTheServersCampaignIsReportedAndOnlyOnce) {
    Boot();
    EXPECT_FALSE(Platform::Analytics::Activation()->firstActivationAsUpdate);
    Boot();
    EXPECT_TRUE(Platform::Analytics::Activation()->firstActivationAsUpdate);
    // The first two links name no campaign or a different one. The third is the one reported: its
    // campaign is cut at the question mark to "picnic" and its id 42z is read as 42. The last
    // names the right campaign too, but comes after a report has been made.
    for (const char* query :
         {"content=x", "campaign=other", "utm_campaign=picnic?x&analytics_tracking_id=42z", "campaign=picnic"}) {
        Platform::App::ActivateDeepLink(std::string("tofkin://open?") + query);
        Wait(0.1);
    }
    EXPECT_EQ(CountLogged("Adv company event"), 1);
    EXPECT_EQ(
        CountLogged(R"({"event_name":"Deeplink open","app_id":"com.vidlo.tofkin","from":"42","partner":"picnic"})"), 1);
    // Two boots and four links come to two fetches, so the campaign's name isn't fetched again for
    // each link.
    EXPECT_EQ(Calls("/api/remoteconfig/adv-comp-name").size(), 2u);
}

}

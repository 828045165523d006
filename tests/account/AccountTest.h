#pragma once

#include "account/api/TokenLifeHelper.h"
#include "account/session/GlimraAccessManager.h"
#include "account/windows/GlimraSignInHandlerUI.h"
#include "platform/data/Content.h"
#include "platform/data/Preferences.h"
#include "platform/device/App.h"
#include "platform/device/Telephone.h"
#include "serve/AccountServices.h"
#include "serve/PromoServices.h"
#include "support/PlayTest.h"

// Plays the shipped first scene against the loopback account server. There is no advertising server, and the start
// scene is blank unless a test asks for the game. Every test also checks that no secret has reached the log.
class AccountTest : public PlayTest {
protected:
    using Session = Solvex::Glimra::GlimraAccessManager;
    using Windows = Solvex::Glimra::GlimraSignInHandlerUI;

    static constexpr const char* Phone = "79161234567";
    static constexpr const char* AppId = "com.vidlo.tofkin";
    static constexpr const char* CloudPath = "/api/cloudsave/com.vidlo.tofkin";

    AccountTest() {
        UseAccountServer(server.SettingsYaml());
        for (const char* advertising : {"#WebClient#", "#PreloadService#", "#ViewPresenterConfigs#"})
            AllowError(advertising);
        OnEveryStart([this] {
            Platform::Content::Provide("scenes/Blank", "children: {}");
            if (!wholeGame)
                Platform::Content::Override("scenes/Boot",
                                            "children: {Account: {Glimra.SceneLoader: {_startSceneName: Blank}}}");
        });
    }

    void TearDown() override {
        PlayTest::TearDown();
        // Every token begins with "eyJ", and so does the saved record.
        for (const char* secret : {"1234567", "123-45-67", "code is", "\"0427", "eyJ"})
            EXPECT_THAT(record.log, testing::Not(testing::Contains(testing::HasSubstr(secret))));
    }

    // Starts, or starts again, and closes the greeting if there is one.
    void Boot() {
        Restart();
        PastTheBoot();
    }

    // From a start under way, as Boot.
    void PastTheBoot() {
        WaitUntil("the boot's end", [&] { return Shows("HelloStart") || !Scenes::Get("Boot"); });
        if (Shows("HelloStart"))
            Tap("HelloStart");
        AwaitStartScene();
    }

    // A window that says where a replaced local record is kept is counted and closed.
    void AwaitStartScene() {
        WaitUntil("the start scene", [&] { return !!Scenes::Get(wholeGame ? "GameScene" : "Blank"); });
        if (!wholeGame)
            return;
        WaitUntil("the game", [&] { return Shows("DataNotice/**/OkButton") || !WhyUnreachable("SettingsButton"); });
        if (Shows("DataNotice/**/OkButton")) {
            ++replacedShown;
            if (whileNoticeShows)
                whileNoticeShows();
            Lines("expect text DataNotice contains \"PlayerPrefsSaveKey.replaced\"\n tap DataNotice/**/OkButton");
        }
        WaitFor("SettingsButton");
    }

    // From the phone window, which is opened if need be.
    void RequestCode() {
        if (!Shows("PhoneClose"))
            Windows::Instance->OpenSignWindow();
        Wait(0.3);
        Lines("include common/type-phone.play\n tap GetCode");
    }

    void ReceiveSms() {
        WaitFor("CodeBack");
        Platform::SmsRetriever::Current().Deliver(server.LastSms());
    }

    void SignIn() {
        RequestCode();
        ReceiveSms();
        WaitFor("HelloStart");
        Wait(1.1);
        Tap("HelloStart");
        AwaitStartScene();
    }

    // The next start is on another computer.
    void ChangeComputer() {
        if (IsRunning())
            Quit();
        options.dataFolder = folder.path / fmt::format("computer{}", ++_computers);
        keyring.secrets.clear();
    }

    template <class T> T Await(const Task<T>& task) {
        WaitUntil("the task's end", [&] { return task.IsDone(); });
        return task.Result();
    }

    bool Shows(const std::string& name) const { return !WhyHidden(name); }
    std::string Cloud() const { return server.CloudText(Phone, AppId); }

    // Those whose path begins so.
    std::vector<Services::HttpsServer::Call> Calls(const std::string& path) const {
        auto calls = server.web.Calls();
        std::erase_if(calls, [&](const auto& call) { return !call.path.starts_with(path); });
        return calls;
    }

    int CountLogged(const std::string& text) const {
        return static_cast<int>(
            std::ranges::count_if(record.log, [&](auto& line) { return line.find(text) != line.npos; }));
    }

    bool wholeGame = false;
    int replacedShown = 0;
    // Looks at that window before it is closed.
    std::function<void()> whileNoticeShows;
    Services::TemporaryFolder folder;
    // The server's clock, which is the game's unless a test sets another before the first start.
    std::function<int64_t()> serverNow = [this] { return clock.now.ToUnixSeconds(); };
    Services::AccountServices server{Services::Certificate(folder.path),
                                     {.now = [this] { return serverNow(); }, .code = "0427"}};

private:
    int _computers = 0;
};

#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/net/AssetBundle.h"
#include "platform/net/Net.h"
#include "promo/web/FileUtils.h"
#include "promo/web/Records.h"
#include "serve/PromoServices.h"
#include "serve/SlowLink.h"
#include "support/EngineTest.h"
#include "support/InTheWay.h"
#include "support/ReadFile.h"

#include <chrono>
#include <thread>

using namespace CrossPromo::DTO;
using namespace CrossPromo::Utility;
using Platform::AssetBundle;
using testing::ElementsAre;
using testing::HasSubstr;
using Web::RequestResult;
namespace Net = Platform::Net;

namespace {

class PromoWebTest : public EngineTest {
protected:
    PromoWebTest() {
        Platform::Content::Override("config/settings", services.SettingsYaml());
        Net::HoldTimeForTransfers();
    }

    template <class T> T Finish(const Task<T>& task) {
        Step();
        return task.Result();
    }

    // Frames as a player has them, until the task is done: none is held for a transfer, and the game's clock goes no
    // faster than the wall's. Gives the seconds that passed, and the longest that a transfer under way went without
    // moving as the advertising start sees it.
    template <class T> std::pair<double, double> InRealTime(const Task<T>& task) {
        Net::HoldTimeForTransfers(0);
        const auto began = std::chrono::steady_clock::now();
        const double start = Time::RealNow();
        double stillest = 0;
        while (!task.IsDone() && Time::RealNow() - start < 120) {
            std::this_thread::sleep_until(began + std::chrono::duration<double>(Time::RealNow() - start));
            Step();
            for (const auto& pending : Net::PendingTransfers())
                stillest = std::max(stillest, Time::RealNow() - pending.movedAt);
        }
        return {Time::RealNow() - start, stillest};
    }

    Services::PromoServices services{Services::Certificate(dataFolder / "trusted")};
    PromoAPI api{services.web.Host(), "Com.Game"};
};

TEST_F(PromoWebTest, RequestsHaveTheShapeThatTheServerKnows) {
    const RequestPayedPopupData question{{"A", "Google", "Android"}, true};
    const Response posted = Finish(api.GetAppSettings("AdsApp", "Popup-Payed-Settings", question));
    EXPECT_EQ(posted.reasonPhrase, "Success");
    EXPECT_EQ(Web::ReadRecord<PopupPayedSettingsData>(posted.body)->released_version, 999);
    EXPECT_EQ(Finish(api.GetRemoteConfig("Reward-Count")).body, "3");
    EXPECT_THAT(Finish(api.GetRemoteSettings("Com.Game/Android/RuStore")).body, HasSubstr("plugin_state"));
    const Response creds = Finish(api.GetRemoteConfig("AdsApp", "ftp-creds"));
    EXPECT_EQ(Web::ReadRecord<FtpCreds>(creds.body)->password, services.ftp.password);

    std::vector<std::string> calls;
    for (const auto& call : services.web.Calls()) {
        calls.push_back(call.method + " " + call.path + " " + call.body);
        EXPECT_EQ(call.contentType, "application/json");
        EXPECT_EQ(call.authorization, "");
    }
    EXPECT_THAT(calls, ElementsAre("POST /api/adsapp/popup-payed-settings/ "
                                   R"({"app_id":"A","store_id":"Google","platform":"Android","vip":true})",
                                   "GET /api/remoteconfig/reward-count ",
                                   "GET /api/remoteconfig/com.game/android/rustore ", "GET /api/adsapp/ftp-creds/ "));
    EXPECT_THAT(logLines, testing::Each(testing::Not(HasSubstr(services.ftp.password))));
}

// An error page is no value, and stays the failure that it is.
TEST_F(PromoWebTest, AnErrorStatusIsAResultAndOnlyASuccessThatIsNoValueFails) {
    EXPECT_EQ(Finish(api.GetRemoteConfig("unknown")).statusCode, RequestResult::ProtocolError);
    services.web.Script("/api/remoteconfig/odd", {404, R"({"error":"secret"})"});
    EXPECT_EQ(Finish(api.GetRemoteSettings("odd")).body, R"({"error":"secret"})");
    EXPECT_EQ(Finish(api.GetRemoteConfig("odd")).statusCode, RequestResult::ProtocolError);
    services.web.Script("/api/remoteconfig/odd", {200, R"({"error":"secret"})"});
    EXPECT_THROW(Finish(api.GetRemoteConfig("odd")), Platform::DataError);
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_THAT(logLines, testing::Each(testing::Not(HasSubstr("secret"))));
}

TEST_F(PromoWebTest, AnUntrustedServerIsNotSpokenTo) {
    const Services::HttpsServer impostor(Services::Certificate(dataFolder / "other"), 0, [](const auto&) {
        return Services::HttpsServer::Reply{200, "1"};
    });
    EXPECT_EQ(Finish(PromoAPI(impostor.Host(), "A").GetRemoteConfig("key")).statusCode, RequestResult::ConnectionError);
    EXPECT_TRUE(impostor.Calls().empty());
    EXPECT_EQ(Finish(Net::Send({.url = "http://" + services.web.Host()})).result, RequestResult::ConnectionError);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PromoWebTest, ASilentServerTimesOutAndARefusingOneFailsAtOnce) {
    Services::SilentPort port;
    const PromoAPI silent(port.Host(), "A");
    Net::HoldTimeForTransfers(0.05);
    const auto request = silent.GetRemoteConfig("key");
    const auto download = Net::Download({"ftp://" + port.Host() + "/file"});
    EXPECT_THROW(Net::DownloadBlocking({"ftp://" + port.Host() + "/file"}), Net::FtpError);
    Run(58.5);
    EXPECT_THROW(download.Result(), Net::FtpError);
    EXPECT_FALSE(request.IsDone());
    Run(1);
    EXPECT_EQ(request.Result().statusCode, RequestResult::ConnectionError);

    port.Close();
    Net::HoldTimeForTransfers();
    EXPECT_EQ(Finish(silent.GetRemoteConfig("key")).statusCode, RequestResult::ConnectionError);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

// Over a slow link each reply comes well within the silence that is allowed, but the login and the commands before the
// file take several times that. The game waits for them as for the file's bytes, and gives up only on silence.
TEST_F(PromoWebTest, AnFtpServerThatKeepsReplyingIsWaitedForAndOnlySilenceIsCutOff) {
    Services::FtpServer& ftp = services.ftp;
    ftp.Put("apps/slow.png", "a picture");
    constexpr double delay = 0.75;
    static_assert(2 * delay < Net::FtpSilenceSeconds / 2);
    const Services::SlowLink slow(ftp.Port(), delay, Services::SlowLink::Speaks::Ftp);
    const auto download = Net::Download({"ftp://" + slow.Host() + "/apps/slow.png", ftp.login, ftp.password});
    const auto [took, stillest] = InRealTime(download);
    fmt::print("An FTP download over a link {} s slow each way: {:.1f} s\n", delay, took);
    EXPECT_GT(took, 2 * Net::FtpSilenceSeconds);
    EXPECT_LT(stillest, Net::FtpSilenceSeconds / 2) << "each reply is the server moving";
    std::string got;
    EXPECT_EQ(ErrorOf([&] { got = download.Result(); }), "");
    EXPECT_EQ(got, "a picture");
    EXPECT_EQ(ftp.TakeDownloads().size(), 1u);

    // One that holds the game, on a connection of its own, which logs in anew, is given up after a few seconds in all.
    const Services::SlowLink other(ftp.Port(), delay, Services::SlowLink::Speaks::Ftp);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_THAT(ErrorOf([&] {
                    Net::DownloadBlocking({"ftp://" + other.Host() + "/apps/slow.png", ftp.login, ftp.password});
                }),
                HasSubstr("Timeout was reached"));
    const double held = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_GE(held, Net::FtpBlockingSeconds);
    EXPECT_LT(held, Net::FtpBlockingSeconds + 0.5);
    // Those that follow it in the same frame hold the game as part of that one wait, which is over, even from a quick
    // server. The next frame may wait again.
    const std::string quick = ftp.Url() + "/apps/slow.png";
    EXPECT_THAT(ErrorOf([&] { Net::DownloadBlocking({quick, ftp.login, ftp.password}); }), HasSubstr("not begun"));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
              Net::FtpBlockingSeconds + 0.5);
    Step();
    EXPECT_EQ(Net::DownloadBlocking({quick, ftp.login, ftp.password}), "a picture");

    // One that never says a word, not even its greeting, is cut off at the limit.
    Services::SilentPort silent;
    const auto cut = Net::Download({"ftp://" + silent.Host() + "/file"});
    const double waited = InRealTime(cut).first;
    EXPECT_THAT(ErrorOf([&] { cut.Result(); }), HasSubstr("Timeout was reached"));
    EXPECT_GE(waited, Net::FtpSilenceSeconds);
    EXPECT_LT(waited, Net::FtpSilenceSeconds + 1);
}

// A new encrypted connection brings no byte of the answer for two round trips or more: the encryption's handshake and
// the request, after the connection itself. Over a slow link each step is the server moving, never silence.
TEST_F(PromoWebTest, AnHttpsServerIsHeardAtEachStepOfTheWayOverASlowLink) {
    constexpr double delay = 1;
    const std::string host = services.web.Host();
    const Services::SlowLink slow(std::stoi(host.substr(host.rfind(':') + 1)), delay,
                                  Services::SlowLink::Speaks::Anything);
    const PromoAPI far(slow.Host(), "Com.Game");
    const auto request = far.GetRemoteConfig("Reward-Count");
    const auto [took, stillest] = InRealTime(request);
    fmt::print("An HTTPS request over a link {} s slow each way: {:.1f} s\n", delay, took);
    EXPECT_GT(took, 2 * 2 * delay);
    EXPECT_LT(stillest, 1.5 * 2 * delay) << "no step of the way took much more than a round trip";
    EXPECT_EQ(request.Result().body, "3");
}

// On the desktop a frame lasts as long as it takes, so the frame after one that a download held has moved on by all of
// it. A server that went on sending meanwhile moved when it did; one that said nothing is as silent as it was.
TEST_F(PromoWebTest, AFrameThatADownloadHoldsIsNoSilenceOfAServerThatWentOnSending) {
    Net::HoldTimeForTransfers(0);
    auto lastFrame = std::chrono::steady_clock::now();
    const auto frame = [&] {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
        clock.Advance(seconds);
        engine->Step(seconds);
        return seconds;
    };
    // Eight seconds of answer, a piece well above what counts as moving every half second.
    services.web.Script("/long", {200, std::string(64 * 1024, 'x')});
    services.web.Drip(4 * 1024);
    Services::SilentPort silent;
    const auto sending = Net::Send({.url = "https://" + services.web.Host() + "/long"});
    const auto quiet = Net::Send({.url = "https://" + silent.Host() + "/"});
    for (const auto until = lastFrame + std::chrono::seconds(1); lastFrame < until; frame())
        std::this_thread::sleep_for(std::chrono::milliseconds(16));

    Services::SilentPort silentFtp;
    EXPECT_THROW(Net::DownloadBlocking({"ftp://" + silentFtp.Host() + "/file"}), Net::FtpError);
    const double held = frame();
    const auto stillFor = [&](const std::string& server) {
        for (const auto& pending : Net::PendingTransfers())
            if (pending.server == server)
                return Time::RealNow() - pending.movedAt;
        return -1.0;
    };
    fmt::print("After a frame held for {:.1f} s: still for {:.1f} s while sending, {:.1f} s while silent\n", held,
               stillFor(services.web.Host()), stillFor(silent.Host()));
    // The transfer's own time-out may end it a millisecond or so before the bound.
    ASSERT_GT(held, Net::FtpBlockingSeconds - 0.1);
    ASSERT_FALSE(sending.IsDone()) << "the answer was still coming";
    EXPECT_GE(stillFor(services.web.Host()), 0);
    EXPECT_LT(stillFor(services.web.Host()), 1);
    EXPECT_GE(stillFor(silent.Host()), held);
    for (const auto until = lastFrame + std::chrono::seconds(20); !sending.IsDone() && lastFrame < until; frame())
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    EXPECT_EQ(sending.Result().body.size(), 64u * 1024);
}

TEST_F(PromoWebTest, FtpDownloadsFilesAndRefusesWhatWouldBecomeACommand) {
    Services::FtpServer& ftp = services.ftp;
    const std::string bytes("a\0b\r\n", 5);
    ftp.Put("My Apps/One.bin", bytes);
    ftp.Put("empty", "");
    EXPECT_EQ(Finish(api.GetBytesData(ftp.Url(), "My Apps/One.bin", ftp.login, ftp.password)).bytes, bytes);
    EXPECT_EQ(Finish(api.GetBytesData(ftp.Url(), "empty", ftp.login, ftp.password)).bytes, "");
    EXPECT_EQ(ftp.TakeDownloads().size(), 2u);

    const std::string url = ftp.Url() + "/empty";
    const std::pair<Net::FtpRequest, const char*> refused[] = {
        {{"host/file"}, "Cant create uri: host/file"},
        {{"file:///etc/passwd"}, "Not an FTP address"},
        {{url + "\r\nDELE empty", ftp.login, ftp.password}, "line break"},
        {{url, ftp.login + "\nDELE empty", ftp.password}, "line break"},
        {{url, ftp.login, ftp.password + std::string("\0x", 2)}, "line break"},
        {{url + "%0d%0aRETR%20empty", ftp.login, ftp.password}, "failed"},
        {{url, ftp.login, "wrong"}, "failed"},
        {{url + "-not", ftp.login, ftp.password}, "failed"},
    };
    for (const auto& [request, problem] : refused)
        EXPECT_THAT(ErrorOf([&] { Finish(Net::Download(request)); }), HasSubstr(problem)) << request.url;
    EXPECT_TRUE(ftp.TakeDownloads().empty());
}

TEST_F(PromoWebTest, ADownloadIntoAFileMakesItsFolderAndAFailedOneLeavesTheFile) {
    const auto file = dataFolder / "new/folder/file";
    const auto download = [&](const char* name) {
        return Finish(
            WebClient::DownloadWithFTP(services.ftp.Url() + name, file, services.ftp.login, services.ftp.password));
    };
    services.ftp.Put("one", "first");
    EXPECT_FALSE(download("/one"));
    EXPECT_THROW(download("/missing"), Net::FtpError);
    EXPECT_EQ(ReadFile(file), "first");
}

TEST_F(PromoWebTest, AFacadeNeedsAHostAndAnApp) {
    EXPECT_EQ(ErrorOf([] { PromoAPI("", ""); }), "PromoAPI Ip not entered");
    EXPECT_EQ(ErrorOf([] { PromoAPI("host", ""); }), "PromoAPI appId not entered");
    const auto refused = RovunoGames::AdvertisementPlugin::Utility::AdvertisementAPI().GetRemoteConfig("key");
    EXPECT_EQ(ErrorOf([&] { refused.Result(); }), "AdvertisementAPI is not initialized");
    EXPECT_EQ(PromoAPI::Instance.Get(), &api);
}

TEST(PromoRecordsTest, AnswersAreReadLenientlyAndNeverQuoted) {
    const auto read = Web::ReadRecord<AppSettingsData>(
        R"({"First_Timer": "7", "carousel": "True", "regular_timer": null, "ads_app_id": 12, "extra": []})");
    EXPECT_EQ(std::tie(read->first_timer, read->carousel, read->regular_timer, read->ads_app_id),
              std::tuple(7, true, 0, "12"));
    EXPECT_FALSE(Web::ReadRecord<AppSettingsData>(" "));
    for (const char* garbled : {R"({"first_timer": "secret"})", R"("secret")", "secret", R"({"app_id": ["secret"]})"})
        EXPECT_THAT(ErrorOf([&] { Web::ReadRecord<AppSettingsData>(garbled); }),
                    testing::AllOf(HasSubstr("answer"), testing::Not(HasSubstr("secret"))));
}

TEST(PromoRecordsTest, TheReviewBuildFollowsItsOwnSwitch) {
    Promo::BuildSwitches switches{{}, 10, true, 8, false, false};
    EXPECT_TRUE(switches.Allows(10, false));
    EXPECT_FALSE(switches.Allows(11, false));
    EXPECT_FALSE(switches.Allows(10, true));
    EXPECT_FALSE(switches.Allows(8, false));
    switches = {{}, 0, false, 8, true, false};
    EXPECT_TRUE(switches.Allows(8, true));

    const Promo::PluginSettings texts{"", "", 10, 8, "on", "True"};
    EXPECT_TRUE(texts.Allows(10));
    EXPECT_FALSE(texts.Allows(11));
    EXPECT_FALSE(texts.Allows(8));
}

using PromoFilesTest = EngineTest;

TEST_F(PromoFilesTest, TheServerCantNameAFileOutsideTheCache) {
    EXPECT_EQ(FileUtils::ConstructCacheFilePath("../../preferences.json"), dataFolder / "files/preferences.json");
    for (const char* path : {"", "apps/", "apps/.", ".."})
        EXPECT_THROW(FileUtils::ConstructCacheFilePath(path), Platform::DataError) << path;
}

TEST_F(PromoFilesTest, AFailedSaveLeavesTheOldFile) {
    const auto file = FileUtils::ConstructCacheFilePath("a.png");
    FileUtils::TrySaveFile(file, "old");
    {
        const InTheWay::DiskFull full;
        FileUtils::TrySaveFile(file, "new");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("#FileUtils# Fail to save file: ")));
    EXPECT_EQ(FileUtils::TryLoadFile(file), "old");
}

// Whatever stands in place of a cached file, it is fetched anew and kept in its place, and the game neither waits on
// what stands there nor reads it without end. A folder, which no file can replace, is moved aside whole.
TEST_F(PromoFilesTest, NothingButAFileIsReadFromTheCache) {
    const auto file = FileUtils::ConstructCacheFilePath("apps/rocket-hop.png");
    std::optional<InTheWay::Fifo> fifo;
    for (const auto& [obstacle, lay, isFolder] : InTheWay::Obstacles(fifo)) {
        SCOPED_TRACE(obstacle);
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        lay(file);
        EXPECT_EQ(FileUtils::TryLoadFile(file), std::nullopt);
        EXPECT_FALSE(FileUtils::TryLoadTexture(file));
        EXPECT_FALSE(fifo && fifo->WasOpened()) << "the FIFO was opened";
        fifo.reset();
        FileUtils::TrySaveFile(file, "fetched anew");
        EXPECT_EQ(FileUtils::TryLoadFile(file), "fetched anew");
        EXPECT_EQ(std::filesystem::is_directory(file.string() + ".unreadable/inside"), isFolder);
    }
    // A path that ends in no file's name is the folder itself, which stays.
    for (const char* name : {".", ".."})
        FileUtils::ClearPlaceFor(file.parent_path() / name);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    // As large as a download may be, it is read back.
    InTheWay::MakeSparse(file, Platform::Net::LargestDownload);
    EXPECT_EQ(FileUtils::TryLoadFile(file).value_or("").size(), Platform::Net::LargestDownload);
}

TEST_F(PromoFilesTest, APictureIsReadBackFromTheCache) {
    const auto file = FileUtils::ConstructCacheFilePath("star.png");
    EXPECT_FALSE(FileUtils::TryLoadTexture(file));
    const Platform::Picture star("ui/icons/star");
    // What a crash of an earlier build left is in nobody's way.
    std::filesystem::create_directories(file.string() + ".part/inside");
    FileUtils::TrySaveTexture(file, star);
    EXPECT_EQ(FileUtils::TryLoadTexture(file).Size(), star.Size());
}

TEST_F(PromoFilesTest, ABundleThatIsCutShortIsNone) {
    const AssetBundle::Assets assets{{"a b.png", std::string("\n\0 1", 4)}, {"c.yaml", "name: C"}};
    const std::string packed = AssetBundle::Pack(assets);
    const auto load = [&](const std::string& bytes) {
        WriteFile(dataFolder / "bundle", bytes);
        return AssetBundle::LoadFromFile(dataFolder / "bundle");
    };
    EXPECT_EQ(load(packed)->assets, assets);
    EXPECT_FALSE(load(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(load(packed + "18446744073709551615 huge\n"));
    EXPECT_FALSE(load(packed + "3"));
}

}

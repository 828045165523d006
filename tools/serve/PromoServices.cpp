/*
 * Sets up a web server that answers advertising-settings calls and an FTP server that holds the
 * files those answers name. Construction reads the answers from promo.json into a map and fills
 * the FTP folder. After that, each web call goes through Answer, which tries the map first and
 * then the replies it works out itself. Change and SlowFtp alter shared state while the web server
 * is up, so both do it through web.Locked.
 */
#include "serve/PromoServices.h"

#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/net/AssetBundle.h"
#include "platform/render/Texture.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Services {

using Json = nlohmann::json;
namespace Files = Platform::Files;

namespace {

// The most that a file of the servers' own may hold.
constexpr size_t MostFileBytes = size_t(16) << 20;

const std::vector<std::string> Apps{"pond-band", "rocket-hop", "snail-paints"};
// The only one that has a video.
const std::string FilmedApp = "rocket-hop";

// As a PNG file, which is what a server would send.
std::string BakedPicture(const std::string& name) {
    return Platform::Texture(Platform::Engine::DefaultShareFolder() / "pictures" / (name + ".qoi")).Read().EncodePng();
}

std::map<std::string, std::string> ReadAnswers() {
    std::map<std::string, std::string> answers;
    const Json file = Json::parse(Files::Read(DataFolder() / "promo.json", MostFileBytes));
    // Answers are kept as JSON text, so a string keeps its quotes; AnswerFilePath relies on this
    // when it compares with "\"video\"".
    for (const auto& [name, answer] : file.items())
        answers[name] = answer.dump();
    return answers;
}

}

TemporaryFolder::TemporaryFolder(std::string_view name) {
    // mkdtemp writes the unique characters over the X's in place, so the pattern can't be const
    // and afterwards holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", name);
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Can't make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code doesn't throw over a failed removal, which a destructor must
    // not do.
    remove_all(path, ignored);
}

// Members are built in the order the class declares them: the folder before the FTP server that is
// given its path, and web last, since its handler reads _answers and ftp.
PromoServices::PromoServices(const Certificate& certificate, int webPort, int ftpPort)
    : _certificateFile(absolute(certificate.file)), _answers(ReadAnswers()), ftp(_files.path, ftpPort),
      web(certificate, webPort, [this](const HttpsServer::Call& call) { return Answer(call); }) {
    StockFiles();
}

// The names under apps/ must match the paths that AnswerFilePath hands out.
void PromoServices::StockFiles() const {
    for (const std::string& app : Apps) {
        ftp.Put("apps/" + app + ".png", BakedPicture("promo/" + app));
        ftp.Put("apps/" + app + "-button.png", BakedPicture("promo/popup/play-sun"));
        ftp.Put("apps/" + app + "-background.png", BakedPicture("promo/popup/backdrop-night"));
    }
    ftp.Put("apps/" + FilmedApp + ".mp4", Files::Read(DataFolder() / (FilmedApp + ".mp4"), MostFileBytes));

    Platform::AssetBundle::Assets assets{{"star.png", BakedPicture("ui/icons/star")}};
    // A file here named star.png would replace the picture above.
    for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "bundle"))
        assets[file.path().filename()] = Files::Read(file, MostFileBytes);
    ftp.Put(BundlePath, Platform::AssetBundle::Pack(assets));
    StockCatalog();
}

// The address holds the FTP server's port, so this must run again whenever that changes.
void PromoServices::StockCatalog() const {
    // Catalogs list web addresses, which the game turns into FTP ones.
    const std::string address = "http" + ftp.Url().substr(3) + "/" + BundlePath;
    ftp.Put("AssetsBundles/Android/catalog_1_1.json", Json{{"m_InternalIds", Json::array({"popups", address})}}.dump());
}

// JSON is also valid YAML, so the dump can be laid over a YAML settings file.
std::string PromoServices::SettingsYaml() const {
    const std::string assets = ftp.Url() + "/AssetsBundles";
    return Json{{"network", {{"trustedCertificate", _certificateFile.string()}}},
                {"promo", {{"_serverPath", web.Host()}, {"_catalogPath", assets}, {"assetFolderPrefix", assets + "/"}}}}
        .dump();
}

void PromoServices::SlowFtp(double seconds, int port) {
    // The old link must go first, or it would still hold the port when the same one is asked for
    // again.
    _slowFtp.reset();
    _slowFtp = std::make_unique<SlowLink>(ftp.Port(), seconds, SlowLink::Speaks::Ftp, port);
    web.Locked([&] { ftp.ReachAt(_slowFtp->Port()); });
    StockCatalog();
}

void PromoServices::Change(const std::string& answer, const std::string& json) {
    web.Locked([&] {
        Json merged = _answers.contains(answer) ? Json::parse(_answers[answer]) : Json();
        // A merge patch: {"b":null,"c":3} laid over {"a":1,"b":2} gives {"a":1,"c":3}. Anything
        // but an object replaces the whole answer. Bad JSON throws before the map is touched.
        merged.merge_patch(Json::parse(json));
        _answers[answer] = merged.dump();
        if (merged.is_null())
            _answers.erase(answer);
    });
}

HttpsServer::Reply PromoServices::Answer(const HttpsServer::Call& call) const {
    if (!call.path.starts_with("/api/"))
        return {404, ""};
    std::string name = call.path.substr(5);
    if (name.ends_with('/'))
        name.pop_back();
    // This key names an app, a platform and a store; all get the same answer.
    if (name.starts_with("remoteconfig/") && name.find("/android/") != name.npos)
        name = "remoteconfig/APP/android/STORE";

    const bool isLookUp = name.starts_with("remoteconfig/") || name == "adsapp/ftp-creds";
    // The method is checked before the name, so a GET for an unknown name outside remoteconfig/
    // gets 405, not 404.
    if (call.method != (isLookUp ? "GET" : "POST"))
        return {405, ""};
    // Stored answers come first, so Change can override even the two replies worked out below.
    if (const auto found = _answers.find(name); found != _answers.end())
        return {200, found->second};
    if (name == "adsapp/ftp-creds")
        return {200,
                Json{{"name", "media"}, {"host", ftp.Url()}, {"login", ftp.login}, {"password", ftp.password}}.dump()};
    if (name == "adsapp/file-path")
        return AnswerFilePath(Json::parse(call.body).at("app_id"));
    return {404, ""};
}

HttpsServer::Reply PromoServices::AnswerFilePath(const std::string& app) const {
    // The list goes in as JSON text within a string, not as an array.
    if (app == "array_aps")
        return {200, Json{{"ads_app_id", app}, {"file_path", Json(Apps).dump()}}.dump()};
    if (!std::ranges::count(Apps, app))
        return {404, ""};
    // One presenter shows every popup, so all files must be of its kind.
    const auto presenter = _answers.find("remoteconfig/view-presenter-type");
    const bool video = presenter != _answers.end() && presenter->second == "\"video\"";
    // With the video presenter, a call for snail-paints is answered with rocket-hop and
    // apps/rocket-hop.mp4.
    const std::string& shown = video ? FilmedApp : app;
    return {200, Json{{"ads_app_id", shown},
                      {"file_path", fmt::format("apps/{}.{}", shown, video ? "mp4" : "png")},
                      {"app_link", fmt::format("https://apps.example/{}?from=", shown)}}
                     .dump()};
}

}

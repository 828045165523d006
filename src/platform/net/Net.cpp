#include "platform/net/Net.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Content.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <fmt/core.h>
#include <limits>
#include <set>

namespace Platform::Net {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds QuitWait{3};

struct NetworkSettings {
    static void Describe(Fields<NetworkSettings>& fields) {
        fields.Add("trustedCertificate", &NetworkSettings::trustedCertificate);
    }
    std::string trustedCertificate;
};

// A moment on the real time of the frames, which stands still within a frame. But a frame that a download holds may
// last seconds while the other transfers go on, so the moment is told by the wall clock as well, and the next frame
// puts it where it came on its own real time. Where frames are not as long as they last, it moves by one frame at most.
struct RealMoment {
    double at = 0;
    std::optional<Clock::time_point> wall;

    void Now() {
        at = Time::RealNow();
        wall = Clock::now();
    }
    // As the frame begins.
    void Settle(Clock::time_point frameBegan) {
        if (const auto then = std::exchange(wall, std::nullopt))
            at = std::max(at, Time::RealNow() - std::chrono::duration<double>(frameBegan - *then).count());
    }
};

class Transfer;
void Settle(const std::set<Transfer*>& transfers);

// The connections of this run, kept open between transfers.
struct Connections : Object {
    Connections() {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init(), curl_multi_cleanup);
        Engine::Current().Quitting.Add(this, [this] { quitDeadline = Clock::now() + QuitWait; });
        Engine::Current().On(Phase::Begin).Add(this, [this] { Settle(*live); });
    }

    std::shared_ptr<CURLM> multi;
    // Those begun and not yet dropped.
    std::shared_ptr<std::set<Transfer*>> live = std::make_shared<std::set<Transfer*>>();
    double patienceSeconds = 0;
    // The frame in which a download last held the game, and when the first of that frame began to.
    int64_t heldFrame = -1;
    Clock::time_point heldSince;
    // Set when the engine quits in order.
    std::optional<Clock::time_point> quitDeadline;
};

class Transfer : public Object {
public:
    Transfer(const std::string& url, const char* protocol) : server(ServerOf(url)) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, protocol);
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Transfer::Moved);
        Set(CURLOPT_NOPROGRESS, 0L);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() override {
        _live->erase(this);
        curl_multi_remove_handle(_multi.get(), _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    template <class T> void Set(CURLoption option, T value) { curl_easy_setopt(_easy, option, value); }
    template <class T> T Get(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(_easy, info, &value);
        return value;
    }
    void AddHeader(const std::string& line) {
        _headers = curl_slist_append(_headers, line.c_str());
        Set(CURLOPT_HTTPHEADER, _headers);
    }
    void Begin() {
        curl_multi_add_handle(_multi.get(), _easy);
        sentAt = Time::RealNow();
        movedAt.Now();
        _live->insert(this);
    }

    // One frame's worth of work. True once the transfer has ended.
    bool Advance() {
        const double patience = Global<Connections>().patienceSeconds;
        if (patience > 0 && !_silent)
            _silent = !Finish(patience);
        else
            Pump();
        return code.has_value();
    }

    // Blocks until the transfer has ended (true), the server has not been heard for `stallSeconds`, or it has blocked
    // for `mostSeconds`.
    bool Finish(double stallSeconds, double mostSeconds = std::numeric_limits<double>::infinity()) {
        const auto began = Clock::now();
        auto lastMoved = began;
        for (uint64_t heard = this->heard; Pump(), !code; curl_multi_poll(_multi.get(), nullptr, 0, 5, nullptr)) {
            const auto now = Clock::now();
            if (std::exchange(heard, this->heard) != this->heard)
                lastMoved = now;
            else if (std::chrono::duration<double>(now - lastMoved).count() > stallSeconds)
                return false;
            if (std::chrono::duration<double>(now - began).count() > mostSeconds)
                return false;
        }
        return true;
    }

    // Of the answer's last response, not of a redirect or an interim one.
    std::optional<int64_t> Date() const {
        curl_header* header = nullptr;
        if (curl_easy_header(_easy, "Date", 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
            return std::nullopt;
        const time_t date = curl_getdate(header->value, nullptr);
        return date < 0 ? std::nullopt : std::optional<int64_t>(date);
    }

    float Progress() const {
        const auto total = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        return total > 0 ? std::min(1.0f, static_cast<float>(bytes.size()) / static_cast<float>(total)) : 0;
    }

    std::string bytes;
    std::optional<CURLcode> code;
    // "host:port", or the host alone.
    std::string server;
    double sentAt = 0;
    // When it last had moved MovingBytes more, either way, since the time before, took a step on the way to the answer,
    // or an FTP server last replied.
    RealMoment movedAt;
    // Grows whenever the server is heard: at each step on the way to the answer, with each piece of it, and with each
    // reply of an FTP server.
    uint64_t heard = 0;

    // The replies of an FTP server come to curl's header callback, line by line: each is the server moving, though
    // none brings a byte of the file.
    void HearReplies() {
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::Replied);
    }

private:
    static int Moved(void* data, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
        auto& transfer = *static_cast<Transfer*>(data);
        // Each step on the way to the answer is the server moving, though it brings no byte of it: the connection
        // made, the encryption agreed, the answer begun. Over a slow network each takes a round trip of its own.
        int steps = 0;
        for (const CURLINFO step : {CURLINFO_CONNECT_TIME_T, CURLINFO_APPCONNECT_TIME_T, CURLINFO_STARTTRANSFER_TIME_T})
            steps += transfer.Get<curl_off_t>(step) > 0;
        if (steps > transfer._steps) {
            transfer._steps = steps;
            ++transfer.heard;
            transfer.movedAt.Now();
        }
        if (downloaded + uploaded - transfer._movedBytes >= PendingTransfer::MovingBytes) {
            transfer._movedBytes = downloaded + uploaded;
            transfer.movedAt.Now();
        }
        return 0;
    }

    static size_t Receive(char* data, size_t, size_t size, void* transfer) {
        auto& receiving = *static_cast<Transfer*>(transfer);
        if (receiving.bytes.size() + size > LargestDownload)
            return 0;
        receiving.bytes.append(data, size);
        ++receiving.heard;
        return size;
    }

    static size_t Replied(char*, size_t, size_t size, void* data) {
        auto& transfer = *static_cast<Transfer*>(data);
        ++transfer.heard;
        transfer.movedAt.Now();
        return size;
    }

    // Moves every transfer, not only this one.
    void Pump() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            Transfer* ended = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
            ended->code = message->data.result;
        }
    }

    std::shared_ptr<CURLM> _multi = Global<Connections>().multi;
    std::shared_ptr<std::set<Transfer*>> _live = Global<Connections>().live;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    bool _silent = false;
    curl_off_t _movedBytes = 0;
    int _steps = 0;
};

void Settle(const std::set<Transfer*>& transfers) {
    const auto now = Clock::now();
    for (Transfer* transfer : transfers)
        transfer->movedAt.Settle(now);
}

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

// The setting may be relative to the data folder, and its file need not exist.
std::optional<std::filesystem::path> TrustedCertificate() {
    const auto settings = Content::Load<NetworkSettings>("config/settings#network");
    const auto file = Engine::Current().GetOptions().dataFolder / settings->trustedCertificate;
    std::error_code unusable;
    return std::filesystem::is_regular_file(file, unusable) ? std::optional(file) : std::nullopt;
}

std::unique_ptr<Transfer> BeginHttp(const HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>(request.url, "https");
    if (const auto certificate = TrustedCertificate())
        transfer->Set(CURLOPT_CAINFO, certificate->c_str());
    transfer->Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET" || !request.body.empty()) {
        transfer->Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        transfer->Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    for (const std::string& header : request.headers)
        transfer->AddHeader(header);

    transfer->Begin();
    return transfer;
}

// Ends with the transfer, or when that has run out of time. As the transfer's own task, it may be dropped with it.
Task<> WaitProccessing(Transfer& transfer, int timeOutSeconds, Callback<float> progress, TaskSource<> ended) {
    const double sentAt = Time::RealNow();
    do {
        Log::Guard([&] { progress(transfer.Progress()); });
        co_await Wait::Frame();
    } while (!transfer.Advance() && (timeOutSeconds == 0 || Time::RealNow() - sentAt < timeOutSeconds));
    ended.SetResult();
}

// No frame follows a quit, so the transfer is waited for here, and whoever awaits it goes on at once: that may begin
// the next one, within the same few seconds.
void FinishIfQuitting(Transfer& transfer, TaskSource<> ended) {
    const auto deadline = Global<Connections>().quitDeadline;
    if (deadline && transfer.Finish(std::chrono::duration<double>(*deadline - Clock::now()).count()))
        ended.SetResult();
}

HttpResult StatusOf(Transfer& transfer) {
    const CURLcode code = transfer.code.value_or(CURLE_OPERATION_TIMEDOUT);
    if (code == CURLE_WRITE_ERROR)
        return {RequestResult::DataProcessingError, "", "The answer is too long"};
    if (code != CURLE_OK)
        return {RequestResult::ConnectionError, std::move(transfer.bytes), curl_easy_strerror(code)};
    if (const long status = transfer.Get<long>(CURLINFO_RESPONSE_CODE); status >= 400)
        return {RequestResult::ProtocolError, std::move(transfer.bytes), fmt::format("HTTP status {}", status),
                static_cast<int>(status)};
    return {RequestResult::Success, std::move(transfer.bytes), ""};
}

HttpResult ResultOf(Transfer& transfer) {
    HttpResult result = StatusOf(transfer);
    // A transfer that was cut short may have stalled long after its headers came.
    if (result.result != RequestResult::ConnectionError)
        result.serverTime = transfer.Date();
    return result;
}

// The address as curl wants it, with blanks escaped. Curl itself refuses escaped line breaks.
std::string CheckedFtpUrl(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(),
                     CURLU_ALLOW_SPACE | CURLU_URLENCODE | CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        throw FtpError("Cant create uri: " + text);
    char* whole = nullptr;
    curl_url_get(url.get(), CURLUPART_URL, &whole, 0);
    const std::string checked = whole ? whole : "";
    curl_free(whole);
    if (!checked.starts_with("ftp://"))
        throw FtpError("Not an FTP address: " + text);
    return checked;
}

std::unique_ptr<Transfer> BeginFtp(const FtpRequest& request) {
    if (HasLineBreakOrNul(request.url + request.login + request.password))
        throw FtpError("An FTP address, login or password holds a line break or NUL");
    auto transfer = std::make_unique<Transfer>(CheckedFtpUrl(request.url), "ftp");
    if (!request.login.empty() && !request.password.empty()) {
        transfer->Set(CURLOPT_USERNAME, request.login.c_str());
        transfer->Set(CURLOPT_PASSWORD, request.password.c_str());
    }
    transfer->Set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    // Bounds the farewell to a server that has gone silent, for which curl blocks.
    transfer->Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(FtpSilenceSeconds));
    transfer->HearReplies();
    transfer->Begin();
    return transfer;
}

std::string FileOf(Transfer& transfer) {
    if (const CURLcode code = transfer.code.value_or(CURLE_OPERATION_TIMEDOUT); code != CURLE_OK)
        throw FtpError(fmt::format("FTP download failed: {}", curl_easy_strerror(code)));
    return std::move(transfer.bytes);
}

}

Task<HttpResult> Send(HttpRequest request, Callback<float> progress) {
    if (HasLineBreakOrNul(request.url) || std::ranges::any_of(request.headers, HasLineBreakOrNul))
        co_return HttpResult{RequestResult::ConnectionError, "", "The address or a header holds a line break"};
    const auto transfer = BeginHttp(request);
    const TaskSource<> ended;
    WaitProccessing(*transfer, request.timeOutSeconds, progress, ended);
    if (request.outlastsQuit) {
        const Action finish(*transfer, [&] { FinishIfQuitting(*transfer, ended); });
        Engine::Current().Quitting.Add(finish);
        finish();
    }
    co_await ended.GetTask();
    co_return ResultOf(*transfer);
}

Task<std::string> Download(FtpRequest request) {
    const auto transfer = BeginFtp(request);
    double lastMoved = Time::RealNow();
    for (uint64_t heard = 0; Time::RealNow() - lastMoved < FtpSilenceSeconds;) {
        co_await Wait::Frame();
        if (transfer->Advance())
            break;
        if (std::exchange(heard, transfer->heard) != transfer->heard)
            lastMoved = Time::RealNow();
    }
    co_return FileOf(*transfer);
}

std::string DownloadBlocking(const FtpRequest& request) {
    // Those that follow one another within a frame hold the window as one wait, and share its bound.
    auto& connections = Global<Connections>();
    if (std::exchange(connections.heldFrame, Time::Frame()) != Time::Frame())
        connections.heldSince = Clock::now();
    const double left =
        FtpBlockingSeconds - std::chrono::duration<double>(Clock::now() - connections.heldSince).count();
    if (left <= 0)
        throw FtpError(
            fmt::format("FTP download not begun: the game has waited {} s for downloads already", FtpBlockingSeconds));
    const auto transfer = BeginFtp(request);
    transfer->Finish(connections.patienceSeconds > 0 ? connections.patienceSeconds : FtpSilenceSeconds, left);
    return FileOf(*transfer);
}

std::string ServerOf(std::string_view url) {
    const size_t scheme = url.find("://");
    std::string_view server = url.substr(scheme == url.npos ? 0 : scheme + 3);
    server = server.substr(0, server.find('/'));
    // Without a login.
    return std::string(server.substr(server.rfind('@') == server.npos ? 0 : server.rfind('@') + 1));
}

std::vector<PendingTransfer> PendingTransfers() {
    std::vector<PendingTransfer> pending;
    for (const Transfer* transfer : *Global<Connections>().live)
        if (!transfer->code)
            pending.push_back({transfer->server, transfer->sentAt, transfer->movedAt.at});
    return pending;
}

void HoldTimeForTransfers(double patienceSeconds) {
    Global<Connections>().patienceSeconds = patienceSeconds;
}

}

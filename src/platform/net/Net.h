#pragma once

#include "platform/async/Task.h"
#include "platform/data/Enum.h"

#include <filesystem>

// HTTPS and FTP. Transfers move once a frame on the main thread, and their tasks resume there.
namespace Platform::Net {

// ProtocolError is an HTTP status of 400 or above. ConnectionError includes time-outs and untrusted certificates.
NAMED_ENUM(RequestResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError);

struct HttpRequest {
    std::string method = "GET";
    // Only "https://" is spoken, and redirects are not followed.
    std::string url;
    // Whole lines: "Content-Type: application/json".
    std::vector<std::string> headers;
    std::string body;
    // In real time; zero waits for ever.
    int timeOutSeconds = 0;
    // For an upload that must not be lost, and for what it depends on: a game that quits in order waits a few seconds
    // for such requests, and resumes those who await them.
    bool outlastsQuit = false;
};

struct HttpResult {
    RequestResult result = RequestResult::InProgress;
    // Whatever arrived, with an error status too.
    std::string body;
    // What went wrong, fit for the log: it quotes neither the address nor the answer.
    std::string error;
    // The HTTP status of a ProtocolError.
    int status = 0;
    // The server's clock as it answered, in seconds since 1970: its Date header, when it sent one that reads.
    std::optional<int64_t> serverTime;
};

// Failures are results, never exceptions. `progress` hears 0..1 on each frame that the exchange is still running.
// The certificate is always verified: against the system's authorities, and the file that the setting
// network.trustedCertificate names.
Task<HttpResult> Send(HttpRequest request, Callback<float> progress = {});

struct FtpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file to fetch in passive, binary mode. The login is anonymous unless both its parts are given.
struct FtpRequest {
    std::string url;
    std::string login;
    std::string password;
};

// The most that an answer or a file may bring; a larger one fails. What is kept of a download is read back within it.
inline constexpr size_t LargestDownload = size_t(64) << 20;

// How long an FTP server may be silent. Each of its replies to the login and the commands counts as much as a piece of
// the file, so one that keeps replying is waited for, however long they take together.
inline constexpr double FtpSilenceSeconds = 5;

// Downloads that block the game hold it for at most this long, however their servers go on: meanwhile no frame is
// drawn, and the game answers nothing. Those that follow one another within a frame are one wait, and share it.
inline constexpr double FtpBlockingSeconds = 5;

// Both throw FtpError: for an address that is not "ftp://…", for a line break or NUL that would reach the server
// as a command, and for a transfer that fails or whose server is silent for FtpSilenceSeconds. DownloadBlocking also
// gives up once the frame has waited FtpBlockingSeconds for such downloads, and then begins none.
Task<std::string> Download(FtpRequest request);
std::string DownloadBlocking(const FtpRequest& request);

// A transfer under way: its server ("host:port"), when it was sent, and when it last moved another MovingBytes either
// way, made its connection, agreed its encryption or began its answer, or its FTP server last replied, on
// Time::RealNow(). One whose server drips its answer byte by byte is still
// under way, but hardly moves; one that comes slowly and steadily, as over a weak connection, moves all the time.
struct PendingTransfer {
    static constexpr int64_t MovingBytes = 512;

    std::string server;
    double sentAt = 0;
    double movedAt = 0;
};
// "host:port" of an address.
std::string ServerOf(std::string_view url);
// The HTTPS and FTP transfers under way now, for whoever must not wait for a server that has gone silent.
std::vector<PendingTransfer> PendingTransfers();

// For hosts whose clock runs faster than the world's: for the rest of this run a frame doesn't begin until the
// transfers under way have ended, so each takes exactly one frame. One that has not moved for `patienceSeconds` of
// wall time stops holding the frame, and runs into its time-out on the game's clock.
void HoldTimeForTransfers(double patienceSeconds = 10);

}

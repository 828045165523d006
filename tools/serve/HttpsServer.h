#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Stand-ins for the game's servers, on loopback only: for tests, playthroughs and tofkin-serve.
namespace Services {

// A self-signed certificate for 127.0.0.1 and localhost. It is made in the folder unless one is there already.
struct Certificate {
    explicit Certificate(const std::filesystem::path& folder);

    std::filesystem::path file;
    std::filesystem::path keyFile;
};

// Serves one handler over HTTPS from threads of its own, for as long as it lives.
class HttpsServer {
public:
    struct Call {
        std::string method;
        std::string path;
        std::string body;
        std::string contentType;
        std::string authorization;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    // Never runs twice at once. What it throws is answered with 400.
    using Handler = std::function<Reply(const Call&)>;

    // In seconds since 1970, for the Date of each answer. It is called from the server's threads.
    using Clock = std::function<int64_t()>;

    // Port 0 takes a free one. Throws when the port is taken. Without a clock, the system's serves.
    HttpsServer(const Certificate& certificate, int port, Handler handler, Clock now = {});
    ~HttpsServer();

    // "127.0.0.1:port".
    std::string Host() const;
    // From now on this path gets this reply, whatever the handler would say.
    void Script(const std::string& path, Reply reply);
    // From now on calls of this path get no reply, until it is restored. The path "*" stalls every call.
    void Stall(const std::string& path);
    // Undoes either; stalled calls go on to the handler.
    void Restore(const std::string& path);
    // From now on each answer is sent that long after its call has come, as over a slow network.
    void Delay(double seconds);
    // From now on each answer sends its status and headers, and then that many bytes of its body every DripSeconds; 0
    // sends it at once.
    void Drip(size_t bytes);
    static constexpr double DripSeconds = 0.5;
    // Every call so far.
    std::vector<Call> Calls() const;
    // Runs `change` while no handler runs: the way to touch what a handler uses.
    void Locked(const std::function<void()>& change) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

// A port that accepts connections and never says a word; once closed, it refuses them.
class SilentPort {
public:
    SilentPort();
    SilentPort(const SilentPort&) = delete;
    ~SilentPort() { Close(); }

    std::string Host() const { return "127.0.0.1:" + std::to_string(_port); }
    void Close();

private:
    int _socket;
    int _port = 0;
};

}

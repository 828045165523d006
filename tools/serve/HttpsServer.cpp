/*
 * Serves HTTPS on loopback from the library's threads, and can hold back, slow down or replace its
 * answers. A request first sits out the delay, then State::Answer records it, waits while its path
 * is stalled and takes the scripted reply or calls the handler; the body then goes out whole or in
 * drips. One mutex guards this shared state and stays held while the handler runs, so handlers
 * come one at a time and must not call the server's locking methods. Certificate makes the key and
 * certificate when they are missing, and SilentPort takes connections without answering.
 */
#include "serve/HttpsServer.h"

#include "platform/data/Files.h"

#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Services {

namespace {

constexpr const char* Loopback = "127.0.0.1";
// A key or a certificate takes a few kB.
constexpr size_t MostPemBytes = 64 << 10;

template <class Write> std::string Pem(Write write) {
    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
    if (!write(memory.get()))
        throw std::runtime_error("Can't make a certificate");
    // The text lies in the BIO's own memory, so it is copied before the BIO is freed.
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(length)};
}

// As a web server writes it: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string HttpDate(int64_t seconds) {
    constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const time_t time = seconds;
    tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    // The weekday counts from Sunday and the month from January, both from 0, and the year from
    // 1900: 0 seconds give "Thu, 01 Jan 1970 00:00:00 GMT".
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Days[parts.tm_wday], parts.tm_mday,
                  Months[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

}

Certificate::Certificate(const std::filesystem::path& folder)
    : file(folder / "certificate.pem"), keyFile(folder / "key.pem") {
    // If either file is missing, both are made anew, since a key fits only its own certificate.
    if (exists(file) && exists(keyFile))
        return;
    constexpr long Day = 24 * 60 * 60;
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    // Valid from a day ago, so that a clock running somewhat behind accepts it too.
    X509_gmtime_adj(X509_getm_notBefore(made), -Day);
    X509_gmtime_adj(X509_getm_notAfter(made), 3650 * Day);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Tofkin loopback services"), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509_set_pubkey(made, key.get());
    // It is no authority, so trusting it vouches for no other host.
    for (const auto& [id, text] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                   std::pair{NID_basic_constraints, "critical,CA:FALSE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, id, text);
        X509_add_ext(made, extension, -1);
        // X509_add_ext has added a copy, so this one is still ours to free.
        X509_EXTENSION_free(extension);
    }
    // Signed last, because the signature covers the fields set above.
    X509_sign(made, key.get(), EVP_sha256());

    create_directories(folder);
    Platform::Files::Replace(keyFile, Pem([&](BIO* out) {
                                 return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                             }),
                             MostPemBytes, Platform::Files::Access::OwnerOnly);
    Platform::Files::Replace(file, Pem([&](BIO* out) { return PEM_write_bio_X509(out, made); }), MostPemBytes);
}

struct HttpsServer::State {
    State(const Certificate& certificate, Handler serve)
        : server(certificate.file.c_str(), certificate.keyFile.c_str()), handler(std::move(serve)) {}

    // False once the server stops.
    bool Sleep(double seconds) {
        std::unique_lock lock(mutex);
        // The wait gives up the lock, so other calls go on meanwhile. Restore wakes it too, but it
        // then sleeps out the rest, as only stopping ends it early.
        return !restored.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return stopping; });
    }

    Reply Answer(const Call& call) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so Calls shows stalled calls too.
        calls.push_back(call);
        restored.wait(lock, [&] { return !stalled.contains(call.path) && !stalled.contains("*"); });
        if (const auto found = scripted.find(call.path); found != scripted.end())
            return found->second;
        try {
            return handler(call);
        } catch (const std::exception&) {
            return {400, ""};
        }
    }

    httplib::SSLServer server;
    Handler handler;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, Reply> scripted;
    std::set<std::string> stalled;
    std::condition_variable restored;
    std::vector<Call> calls;
    double delaySeconds = 0;
    size_t drip = 0;
    bool stopping = false;
};

HttpsServer::HttpsServer(const Certificate& certificate, int port, Handler handler, Clock now)
    : _state(std::make_unique<State>(certificate, std::move(handler))) {
    httplib::SSLServer& server = _state->server;
    if (!now)
        now = [] { return static_cast<int64_t>(std::time(nullptr)); };
    const auto serve = [state = _state.get(), now](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(state->mutex);
        const double delay = state->delaySeconds;
        const size_t drip = state->drip;
        // Sleep and Answer lock the mutex themselves, and it isn't recursive.
        lock.unlock();
        if (delay > 0 && !state->Sleep(delay))
            return;
        const Reply reply =
            state->Answer({request.method, request.path, request.body, request.get_header_value("Content-Type"),
                           request.get_header_value("Authorization")});
        response.status = reply.status;
        response.set_header("Date", HttpDate(now()));
        // An empty body has nothing to drip, and its provider would never be called to end the answer.
        if (drip == 0 || reply.body.empty())
            return response.set_content(reply.body, "application/json");
        // The provider runs after this function has returned, so it holds its own copy of the
        // body. A body of 5 bytes at a drip of 2 goes out as 2, 2 and 1, each after half a second.
        response.set_content_provider(
            reply.body.size(), "application/json",
            [state, drip, body = reply.body](size_t offset, size_t left, httplib::DataSink& sink) {
                return state->Sleep(DripSeconds) && sink.write(&body[offset], std::min(drip, left));
            });
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // An idle connection would hold up the server's end.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The library's default would share a taken port with whoever has it.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    _state->port = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
    if (_state->port < 0)
        throw std::runtime_error("Can't listen on port " + std::to_string(port));
    _state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Stopping a server that doesn't run yet has no effect, and the destructor would then wait
    // forever for the listener.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpsServer::~HttpsServer() {
    // Stalled and sleeping calls have to be let go first, or the server's threads would not end
    // and the join would hang. Stalled calls without a script still reach the handler then, so
    // what it uses must exist until the join.
    Locked([&] {
        _state->stalled.clear();
        _state->stopping = true;
    });
    _state->restored.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string HttpsServer::Host() const {
    return std::string(Loopback) + ":" + std::to_string(_state->port);
}

void HttpsServer::Script(const std::string& path, Reply reply) {
    Locked([&] { _state->scripted[path] = std::move(reply); });
}

void HttpsServer::Stall(const std::string& path) {
    Locked([&] { _state->stalled.insert(path); });
}

void HttpsServer::Restore(const std::string& path) {
    Locked([&] {
        _state->scripted.erase(path);
        // Takes back only this very entry: while "*" is stalled, restoring a single path doesn't
        // free it.
        _state->stalled.erase(path);
    });
    _state->restored.notify_all();
}

void HttpsServer::Delay(double seconds) {
    // Calls that have already come keep the delay they read at their start.
    Locked([&] { _state->delaySeconds = seconds; });
}

void HttpsServer::Drip(size_t bytes) {
    Locked([&] { _state->drip = bytes; });
}

std::vector<HttpsServer::Call> HttpsServer::Calls() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->calls;
}

void HttpsServer::Locked(const std::function<void()>& change) const {
    const std::scoped_lock lock(_state->mutex);
    change();
}

SilentPort::SilentPort() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The system completes connections in the listening queue by itself, so clients connect
    // although nothing accepts them. The address asks for port 0, and getsockname tells which one
    // was given.
    if (bind(_socket, general, size) != 0 || listen(_socket, 16) != 0 || getsockname(_socket, general, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Can't open a silent port");
    _port = ntohs(address.sin_port);
}

void SilentPort::Close() {
    // Leaves -1 behind, so the destructor can close again after an early Close.
    if (_socket >= 0)
        close(std::exchange(_socket, -1));
}

}

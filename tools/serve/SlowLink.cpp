/*
 * Relays TCP connections on loopback to a server, holding back the bytes of both directions for a
 * fixed time. One thread runs a poll loop: it accepts clients, reads what has come into queues
 * stamped with a due time, and writes out what has fallen due. For FTP, reply lines that name a
 * passive port first open a listener of the link's own, and the loop then serves that like the
 * main one. Once the thread runs, the lists of listeners and connections are its alone until the
 * destructor has joined it, so they need no lock.
 */
#include "serve/SlowLink.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <fmt/core.h>
#include <list>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <regex>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Services {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Listens on loopback; port 0 takes a free one.
int Listen(int port, int& bound) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    // Lets a fixed port be taken again while old connections on it are still winding down.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // getsockname writes the real port over the address, which is how a request for port 0 learns
    // what it got.
    if (bind(listener, general, size) != 0 || listen(listener, 16) != 0 || getsockname(listener, general, &size) != 0) {
        close(listener);
        Fail("The slow link can't listen");
    }
    bound = ntohs(address.sin_port);
    return listener;
}

// Gives -1 instead of throwing, so a server that refuses costs one client its connection and not
// the whole thread.
int Connect(int port) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(server);
        return -1;
    }
    return server;
}

// Bytes one way: read from one end, written to the other that long after.
struct Pipe {
    int from = -1;
    int to = -1;
    // An FTP server's replies, whose passive ports are changed; they are passed on by whole lines.
    bool replies = false;
    // The start of a reply whose newline hasn't come yet.
    std::string line;
    // Stamped with a steady clock plus a fixed delay, so the front is the first to fall due.
    std::deque<std::pair<Clock::time_point, std::string>> due;
    // Nothing more will be read, though bytes may still wait in the queue.
    bool ended = false;
    // The end has been passed on too, after the last byte.
    bool shut = false;
};

// The two pipes share two sockets, crosswise: what one reads from, the other writes to. Closing
// both "from" ends therefore closes each socket once. A copy would close them again, so
// connections are built in place in a list.
struct Connection {
    Pipe up;
    Pipe down;
    bool broken = false;

    ~Connection() {
        close(up.from);
        close(down.from);
    }
};

struct Listener {
    int socket = -1;
    int serverPort = 0;
    bool replies = false;
    // A port for one passive transfer, which closes once it is taken.
    bool once = false;
};

}

struct SlowLink::State {
    Clock::duration delay{};
    int port = 0;
    std::list<Listener> listeners;
    std::list<Connection> connections;
    // Nothing is written to this pipe; closing its write end is the signal to stop.
    int wake[2] = {-1, -1};
    std::thread thread;

    void Run() {
        for (;;) {
            // Built afresh each round, since listeners and connections come and go.
            std::vector<pollfd> waiting{{wake[0], POLLIN, 0}};
            for (const Listener& listener : listeners)
                waiting.push_back({listener.socket, POLLIN, 0});
            // A socket at its end stays readable, so polling an ended pipe would make the loop
            // spin until its last bytes fell due.
            for (Connection& connection : connections)
                for (Pipe* pipe : {&connection.up, &connection.down})
                    if (!pipe->ended)
                        waiting.push_back({pipe->from, POLLIN, 0});
            // After an interrupted poll the revents are still zero, so the round only passes on
            // what is due.
            if (poll(waiting.data(), waiting.size(), WaitMilliseconds()) < 0 && errno != EINTR)
                return;
            if (waiting[0].revents)
                return;
            const auto now = Clock::now();
            Accept(waiting);
            for (Connection& connection : connections)
                for (Pipe* pipe : {&connection.up, &connection.down})
                    if (Readable(waiting, pipe->from) && !pipe->ended)
                        Take(*pipe, now);
            PassOn();
        }
    }

    static bool Readable(const std::vector<pollfd>& waiting, int socket) {
        for (const pollfd& one : waiting)
            if (one.fd == socket)
                return one.revents != 0;
        return false;
    }

    int WaitMilliseconds() const {
        std::optional<Clock::time_point> next;
        for (const Connection& connection : connections)
            for (const Pipe* pipe : {&connection.up, &connection.down})
                if (!pipe->due.empty() && (!next || pipe->due.front().first < *next))
                    next = pipe->due.front().first;
        // With nothing queued, poll waits without limit for a socket or the wake pipe.
        if (!next)
            return -1;
        // Rounded up, so 2.3 ms left waits 3; rounding down would spin through the last fraction.
        // Overdue bytes give 0, because poll takes a negative time as no limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
        return static_cast<int>(std::max<int64_t>(left, 0));
    }

    void Accept(const std::vector<pollfd>& waiting) {
        for (auto listener = listeners.begin(); listener != listeners.end();) {
            if (!Readable(waiting, listener->socket)) {
                ++listener;
                continue;
            }
            const int client = accept4(listener->socket, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = client < 0 ? -1 : Connect(listener->serverPort);
            // Without a server behind it the client is hung up on at once.
            if (server < 0) {
                if (client >= 0)
                    close(client);
            } else {
                Connection& connection = connections.emplace_back();
                connection.up = {.from = client, .to = server};
                connection.down = {.from = server, .to = client, .replies = listener->replies};
            }
            // A passive port is used up by its first client, even if the server couldn't be
            // reached; a failed accept leaves it open.
            if (listener->once && client >= 0) {
                close(listener->socket);
                listener = listeners.erase(listener);
            } else {
                ++listener;
            }
        }
    }

    void Take(Pipe& pipe, Clock::time_point now) {
        char bytes[65536];
        const ssize_t size = read(pipe.from, bytes, sizeof bytes);
        // A read error counts as the end. An unfinished reply line is still queued, unchanged, so
        // that no bytes are lost.
        if (size <= 0) {
            pipe.ended = true;
            if (!pipe.line.empty())
                pipe.due.emplace_back(now + delay, std::exchange(pipe.line, ""));
            return;
        }
        if (!pipe.replies) {
            pipe.due.emplace_back(now + delay, std::string(bytes, static_cast<size_t>(size)));
            return;
        }
        // One read may hold half a line or several, so text gathers here until a newline completes
        // it.
        pipe.line.append(bytes, static_cast<size_t>(size));
        for (size_t end; (end = pipe.line.find('\n')) != std::string::npos;) {
            pipe.due.emplace_back(now + delay, ThroughTheLink(pipe.line.substr(0, end + 1)));
            pipe.line.erase(0, end + 1);
        }
    }

    // "227 Entering passive mode (127,0,0,1,p1,p2)." and "229 Entering extended passive mode (|||port|)." name the
    // server's port for the next transfer; they are made to name one of the link's, which leads there.
    std::string ThroughTheLink(const std::string& line) {
        static const std::regex passive(R"(227 (.*)\((\d+),(\d+),(\d+),(\d+),(\d+),(\d+)\)(.*))");
        static const std::regex extended(R"(229 (.*)\(\|\|\|(\d+)\|\)(.*))");
        // The line ending is set aside for the match and put back after it. For a line of nothing
        // else, npos + 1 wraps to 0.
        const size_t end = line.find_last_not_of("\r\n") + 1;
        const std::string reply = line.substr(0, end);
        std::smatch found;
        if (std::regex_match(reply, found, passive)) {
            // The port is sent as two bytes: 195,80 means 195 * 256 + 80 = 50000. If the link
            // opens 40001, the client reads 156,65.
            const int ours = Open(std::stoi(found[6]) * 256 + std::stoi(found[7]));
            return fmt::format("227 {}(127,0,0,1,{},{}){}{}", found[1].str(), ours / 256, ours % 256, found[8].str(),
                               line.substr(end));
        }
        if (std::regex_match(reply, found, extended))
            return fmt::format("229 {}(|||{}|){}{}", found[1].str(), Open(std::stoi(found[2])), found[3].str(),
                               line.substr(end));
        return line;
    }

    // The listener is open before the changed reply is even queued, so the client can't come too
    // early. Its connections carry file contents, so they aren't read as replies.
    int Open(int serverPort) {
        int bound = 0;
        listeners.push_back({Listen(0, bound), serverPort, false, true});
        return bound;
    }

    void PassOn() {
        const auto now = Clock::now();
        for (Connection& connection : connections)
            for (Pipe* pipe : {&connection.up, &connection.down}) {
                // Stops at the first piece that isn't due yet or can't be written.
                for (; !connection.broken && !pipe->due.empty() && pipe->due.front().first <= now;
                     pipe->due.pop_front())
                    connection.broken = !WriteAll(pipe->to, pipe->due.front().second);
                if (pipe->ended && pipe->due.empty() && !pipe->shut) {
                    // Closes only this direction; the other may still have bytes under way.
                    shutdown(pipe->to, SHUT_WR);
                    pipe->shut = true;
                }
            }
        // A failed write drops both directions with whatever they still hold; otherwise a
        // connection stays until both ends have been passed on.
        std::erase_if(connections, [](const Connection& connection) {
            return connection.broken || (connection.up.shut && connection.down.shut);
        });
    }

    static bool WriteAll(int socket, std::string_view bytes) {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL turns a write to a closed peer into an error here, where SIGPIPE would
            // end the program. send may take only part, hence the loop.
            const ssize_t written = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }
};

SlowLink::SlowLink(int serverPort, double delaySeconds, Speaks speaks, int port) : _state(std::make_unique<State>()) {
    _state->delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    // Listening starts on the caller's thread, so a taken port throws from the constructor and
    // Port() is known before the thread starts.
    _state->listeners.push_back({Listen(port, _state->port), serverPort, speaks == Speaks::Ftp, false});
    if (pipe2(_state->wake, O_CLOEXEC) != 0)
        Fail("The slow link can't start");
    _state->thread = std::thread([state = _state.get()] { state->Run(); });
}

// Closing the write end makes poll report a hang-up on wake[0], which ends Run. The join must come
// before the other closes, as the thread still polls those sockets. Bytes not yet due are dropped.
SlowLink::~SlowLink() {
    close(_state->wake[1]);
    _state->thread.join();
    close(_state->wake[0]);
    for (const Listener& listener : _state->listeners)
        close(listener.socket);
}

int SlowLink::Port() const {
    return _state->port;
}

}

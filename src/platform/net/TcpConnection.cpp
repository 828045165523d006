/*
 * Exchanges bytes over a non-blocking TCP socket, waiting with poll before each transfer so that a
 * silent peer can't hold the caller past a deadline. The constructor sets that deadline, and later
 * writes and reads draw on the same one until SetDeadline moves it. Failures and time-outs are
 * thrown.
 */
#include "platform/net/TcpConnection.h"

#include <cstring>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace Platform {

namespace {

using namespace std::chrono;

// How many bytes a send or receive moved.
size_t Moved(ssize_t result) {
    // An interrupted or not yet possible transfer counts as zero bytes, so the caller's loop waits
    // and tries again.
    if (result < 0 && errno != EAGAIN && errno != EINTR)
        throw std::system_error(errno, std::generic_category());
    return std::max<ssize_t>(result, 0);
}

}

TcpConnection::TcpConnection(const std::string& host, int port, double seconds) {
    SetDeadline(seconds);
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found))
        throw std::runtime_error(gai_strerror(error));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

    int error = 0;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        _socket = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        error = _socket < 0 || connect(_socket, address->ai_addr, address->ai_addrlen) < 0 ? errno : 0;
        // A non-blocking connect usually reports EINPROGRESS. Once the socket is writable,
        // SO_ERROR holds the outcome, zero for success; on a time-out the error stays EINPROGRESS.
        if (socklen_t size = sizeof error; error == EINPROGRESS && Await(POLLOUT))
            getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error == 0)
            return;
        // The destructor doesn't run for a constructor that throws, so a failed attempt is closed
        // here.
        close(_socket);
    }
    throw std::runtime_error(error == EINPROGRESS ? "Failed to connect" : std::strerror(error));
}

TcpConnection::~TcpConnection() {
    close(_socket);
}

void TcpConnection::SetDeadline(double seconds) {
    _deadline = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
}

bool TcpConnection::Await(short events) const {
    pollfd watched{_socket, events};
    // Never negative, which would make poll wait for ever, and rounded up, so 0.4 ms left waits 1
    // ms instead of spinning. The retry macro evaluates it anew, so signals don't prolong the
    // wait.
    const auto left = [this] { return std::max<int>(0, ceil<milliseconds>(_deadline - steady_clock::now()).count()); };
    return TEMP_FAILURE_RETRY(poll(&watched, 1, left())) > 0;
}

void TcpConnection::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!Await(POLLOUT))
            throw std::runtime_error("Timed out while writing");
        // Without the flag, writing to a closed socket would kill the process.
        bytes.remove_prefix(Moved(send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
    }
}

std::string TcpConnection::Read(size_t count) {
    std::string bytes(count, '\0');
    for (size_t filled = 0; filled < count;) {
        if (!Await(POLLIN))
            throw std::runtime_error("Timed out while reading");
        const ssize_t result = recv(_socket, &bytes[filled], count - filled, 0);
        // At least one byte is still asked for here, so zero means that the peer has closed its
        // side.
        if (result == 0)
            throw std::runtime_error("The connection was closed");
        filled += Moved(result);
    }
    return bytes;
}

}

#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Platform {

// A blocking TCP connection, for developer tools. Every failure throws std::runtime_error, and nothing waits beyond
// the deadline. Deadlines are in real time, whatever clock the game runs on.
class TcpConnection {
public:
    // Connects, and leaves the deadline that many seconds after the call.
    TcpConnection(const std::string& host, int port, double seconds);
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    ~TcpConnection();

    // The time for all reads and writes from now on, together.
    void SetDeadline(double seconds);
    void Write(std::string_view bytes);
    // Exactly that many bytes.
    std::string Read(size_t count);

private:
    // False when the deadline came first.
    bool Await(short events) const;

    int _socket = -1;
    std::chrono::steady_clock::time_point _deadline;
};

}

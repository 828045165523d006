#pragma once

#include <memory>
#include <string>

namespace Services {

// A slow network in front of a server on loopback: every byte, either way, is passed on that long after it came. An FTP
// server's replies that name a port for passive mode are changed to name one of the link's own, so that the files
// come through it as slowly as the replies. It runs a thread of its own for as long as it lives.
class SlowLink {
public:
    // What the server speaks: FTP's replies are read as such, anything else is passed on as it comes.
    enum class Speaks { Anything, Ftp };

    // Port 0 takes a free one. Throws when the port is taken.
    SlowLink(int serverPort, double delaySeconds, Speaks speaks, int port = 0);
    SlowLink(const SlowLink&) = delete;
    ~SlowLink();

    int Port() const;
    // "127.0.0.1:port".
    std::string Host() const { return "127.0.0.1:" + std::to_string(Port()); }

private:
    struct State;
    std::unique_ptr<State> _state;
};

}

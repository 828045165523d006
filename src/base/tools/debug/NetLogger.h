#pragma once

#include "platform/Platform.h"
#include "platform/net/TcpConnection.h"

namespace Qel::NetLog {

// Sends the log to a viewer on the developer's machine, once a frame. It connects on waking, and gives up for good at
// the first failure. Connecting, the handshake and one frame's lines may each hold the game up for a second.
//
// Both sides send strings: the byte count, seven bits a byte with the lowest first and the top bit for "more", then
// UTF-8. The game says "hello" and six facts about itself, and the viewer answers "ready".
class NetLogger : public Component {
public:
    static void Describe(Fields<NetLogger>& fields);

    bool Connected() const { return _connection.has_value(); }

    std::string host = "127.0.0.1";
    int port = 9000;
    bool sendCallStack = true;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Disconnect(); }

    bool Connect();
    bool Handshake();
    void Disconnect();
    void OnLog(Log::Level level, const std::string& message);

    std::vector<std::string> _logStrings;
    std::optional<Platform::TcpConnection> _connection;
    Subscription _listening;
};

}

#include "base/tools/debug/NetLogger.h"

#include "platform/device/App.h"
#include "platform/device/StackTrace.h"
#include "platform/device/SystemInfo.h"

namespace Qel::NetLog {

using namespace Platform;

namespace {

constexpr double TimeLimitSeconds = 1;
constexpr uint8_t More = 0x80;

void WriteString(TcpConnection& connection, std::string_view text) {
    std::string bytes;
    size_t length = text.size();
    for (; length >= More; length >>= 7)
        bytes += static_cast<char>(length | More);
    bytes += static_cast<char>(length);
    connection.Write(bytes.append(text));
}

// The one good answer is short, so a length of more than a byte is refused unread.
bool ReadsReady(TcpConnection& connection) {
    const uint8_t length = connection.Read(1)[0];
    return length < More && connection.Read(length) == "ready";
}

}

void NetLogger::Describe(Fields<NetLogger>& fields) {
    fields.Add("host", &NetLogger::host);
    fields.Add("port", &NetLogger::port);
    fields.Add("sendCallStack", &NetLogger::sendCallStack);
}

void NetLogger::Awake() {
    if (host.empty())
        return Log::Error("Host not set");
    if (!Connect() || !Handshake())
        return Disconnect();
    GetNode().KeepAcrossScenes();
    _listening = Log::Written().Add(this, &NetLogger::OnLog);
}

bool NetLogger::Connect() {
    Log::Info("Connecting to: {}:{}", host, port);
    try {
        _connection.emplace(host, port, TimeLimitSeconds);
        Log::Info("Connection succeeded");
    } catch (const std::runtime_error& error) {
        Log::Error("Error connecting to {}:{}: {}", host, port, error.what());
    }
    return Connected();
}

bool NetLogger::Handshake() {
    const SystemInfo& system = SystemInfo::Current();
    try {
        _connection->SetDeadline(TimeLimitSeconds);
        for (const std::string& text : {std::string("hello"), App::Identifier(), App::Version(), system.deviceName,
                                        system.deviceModel, std::string("Desktop"), system.operatingSystem})
            WriteString(*_connection, text);
        if (ReadsReady(*_connection))
            return true;
        Log::Error("Wrong handshake!");
    } catch (const std::runtime_error& error) {
        Log::Error("Handshake error: {}", error.what());
    }
    return false;
}

void NetLogger::OnLog(Log::Level level, const std::string& message) {
    const char letter = level == Log::Level::Info ? 'L' : level == Log::Level::Warning ? 'W' : 'E';
    _logStrings.push_back(fmt::format("[{}] {}{}", letter, message, sendCallStack ? "\n" + StackTrace() : ""));
}

void NetLogger::Update() {
    if (!Connected())
        return;
    try {
        _connection->SetDeadline(TimeLimitSeconds);
        for (const std::string& line : std::exchange(_logStrings, {}))
            WriteString(*_connection, line);
    } catch (const std::runtime_error& error) {
        Disconnect();
        Log::Error("Exception: {}", error.what());
    }
}

void NetLogger::Disconnect() {
    _listening.Dispose();
    Log::Info("Disconnecting from {}:{}", host, port);
    _connection.reset();
}

}

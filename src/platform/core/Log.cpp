/*
 * Sends each line to standard error, if echoing, and then to the listeners of Written. Caught
 * exceptions are reduced to their message and go the same way, and damaged content is handed on to
 * the running engine.
 */
#include "platform/core/Log.h"

#include "platform/core/Engine.h"

#include <cstdio>

namespace Platform::Log {

namespace {

bool echoLines = true;
bool telling = false;

}

void Write(Level level, std::string_view text) {
    static constexpr const char* Labels[] = {"", "warning: ", "error: ", "exception: "};
    if (echoLines)
        std::fprintf(stderr, "%s%.*s\n", Labels[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    // A listener that logs must not hear itself.
    if (telling)
        return;
    telling = true;
    // Guard logs what a listener throws while telling is still set, so that line is echoed but not
    // raised, and the flag is reset afterwards.
    Guard([&] { Written().Raise(level, std::string(text)); });
    telling = false;
}

void Exception(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(Level::Exception, "something that is not a std::exception was thrown");
    }
}

void Exception(const std::exception& error, std::string_view where) {
    // Reported isn't a std::exception itself; the cast finds it beside one in the thrown object.
    if (dynamic_cast<const Reported*>(&error))
        return;
    Write(Level::Exception, where.empty() ? std::string(error.what()) : fmt::format("{} ({})", error.what(), where));
    if (const auto* damaged = dynamic_cast<const ContentError*>(&error); damaged && Engine::IsRunning())
        Engine::Current().Halt(*damaged);
}

Event<Level, std::string>& Written() {
    static auto& written = *new Event<Level, std::string>;
    return written;
}

void SetEcho(bool echo) {
    echoLines = echo;
}

}

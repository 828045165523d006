#pragma once

#include "platform/events/Event.h"

#include <exception>
#include <fmt/core.h>
#include <string>
#include <string_view>

// The game's log. One argument is written as it stands; with more, the first is an fmt pattern.
namespace Platform::Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);
void Exception(std::exception_ptr error);
// The same for one that has been caught; `where` names the callback. A ContentError also halts the running engine. Both
// write nothing for an exception marked Reported.
void Exception(const std::exception& error, std::string_view where = {});

// A mark for an exception whose fault was logged where it was found: it still ends the callback that it comes out of,
// but says no more. A missing scene object is one, so that each use of it doesn't log it again.
struct Reported {
    virtual ~Reported() = default;
};

// Raised for every line. It outlives the engine, so that a listener hears start-up and shut-down too.
Event<Level, std::string>& Written();
// Whether lines also go to standard error; they do until told otherwise.
void SetEcho(bool echo);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}
template <class A, class... Rest> void Info(fmt::format_string<A, Rest...> pattern, A&& first, Rest&&... rest) {
    Info(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}
template <class A, class... Rest> void Warning(fmt::format_string<A, Rest...> pattern, A&& first, Rest&&... rest) {
    Warning(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}
template <class A, class... Rest> void Error(fmt::format_string<A, Rest...> pattern, A&& first, Rest&&... rest) {
    Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

// Runs a callback of the game. What it throws is logged, and the frame goes on.
template <class F> void Guard(F&& callback) {
    try {
        callback();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}

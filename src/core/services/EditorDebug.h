#pragma once

#include "platform/Platform.h"

// Log lines that end with the path of the node that they are about, if there is one.
namespace Tofkin::EditorDebug {

inline void Write(Platform::Log::Level level, std::string_view msg, Ref<Node> context) {
    Platform::Log::Write(level, context ? fmt::format("{} ({})", msg, context->Path()) : std::string(msg));
}
inline void Log(std::string_view msg, Ref<Node> context) {
    Write(Platform::Log::Level::Info, msg, context);
}
inline void LogWarning(std::string_view msg, Ref<Node> context) {
    Write(Platform::Log::Level::Warning, msg, context);
}
inline void LogError(std::string_view msg, Ref<Node> context) {
    Write(Platform::Log::Level::Error, msg, context);
}

}

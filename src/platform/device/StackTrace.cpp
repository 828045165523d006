/*
 * Turns the current call stack, at most 32 frames deep, into text.
 */
#include "platform/device/StackTrace.h"

#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace Platform {

std::string StackTrace() {
    void* frames[32];
    const int count = backtrace(frames, std::size(frames));
    const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(frames, count), std::free);
    std::string trace;
    // Frame 0 is this function itself. When the symbols can't be allocated, the trace stays empty.
    for (int i = 1; lines && i < count; ++i)
        trace.append(lines[i]).push_back('\n');
    return trace;
}

}

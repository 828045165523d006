#pragma once

#include <string>

namespace Platform {

// The calls that led here, innermost first, one a line, as addresses for addr2line.
std::string StackTrace();

}

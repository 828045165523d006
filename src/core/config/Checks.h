#pragma once

#include "platform/Platform.h"

// For field tables: configuration that would divide by zero or loop for ever is refused when it loads.
namespace Tofkin {

inline void Require(bool holds, const std::string& problem) {
    if (!holds)
        throw Platform::DataError(problem);
}

template <class T, class Number> Platform::Field& AddPositive(Fields<T>& fields, const char* name, Number T::*member) {
    fields.Check(
        [=](const T& record) { Require(record.*member > 0, fmt::format("'{}' must be greater than 0", name)); });
    return fields.Add(name, member);
}

}

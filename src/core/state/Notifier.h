#pragma once

#include "platform/Platform.h"

namespace Tofkin {

// A save mentions a record's public subjects, saying only whether anybody listened. They are never read back.
template <class T, class V> void AddNotifier(Fields<T>& fields, const char* name, Subject<V> T::*subject) {
    fields.Computed(name, [subject](const T& record) {
        Platform::Value json = Platform::Value::Map();
        json.Set("$type", Platform::Types::Tag("Subject<" + Platform::DataName<V>() + ">"));
        json.Set("HasObservers", (record.*subject).HasObservers());
        return json;
    });
}

}

#pragma once

namespace Platform {

namespace Detail {
template <class T> inline T* globalInstance = nullptr;
void KeepGlobal(void (*drop)());
void DropGlobals();
}

// The one T of this run of the engine: made on first use, destroyed with the Engine, newest first.
// All process-wide mutable state lives here and never in a plain static, so that a test can restart the game
// with nothing left over. (A static Ref is fine too: it empties itself.)
template <class T> T& Global() {
    if (!Detail::globalInstance<T>) {
        Detail::globalInstance<T> = new T();
        Detail::KeepGlobal([] {
            delete Detail::globalInstance<T>;
            Detail::globalInstance<T> = nullptr;
        });
    }
    return *Detail::globalInstance<T>;
}

}

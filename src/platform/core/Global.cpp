#include "platform/core/Global.h"

#include <vector>

namespace Platform::Detail {

namespace {

std::vector<void (*)()>& Droppers() {
    static auto& droppers = *new std::vector<void (*)()>;
    return droppers;
}

}

void KeepGlobal(void (*drop)()) {
    Droppers().push_back(drop);
}

void DropGlobals() {
    // A destructor may bring another global back to life; that one is then dropped in turn.
    while (!Droppers().empty()) {
        const auto drop = Droppers().back();
        Droppers().pop_back();
        drop();
    }
}

}

#include "base/tools/events/MultiLock.h"

namespace Qel::Generic {

using Platform::Owner;

bool MultiLock::IsLockedBy(const Owner& key) const {
    return key.Get() && std::ranges::count(_keys, key);
}

bool MultiLock::Lock(const Owner& key) {
    return Change(key, true);
}

bool MultiLock::Unlock(const Owner& key) {
    return Change(key, false);
}

MultiLock& MultiLock::operator+=(const Owner& owner) {
    Lock(owner);
    return *this;
}

MultiLock& MultiLock::operator-=(const Owner& owner) {
    Unlock(owner);
    return *this;
}

void MultiLock::Cleanup() {
    std::erase_if(_keys, [](const Owner& key) { return key.HasEnded(); });
}

bool MultiLock::Change(const Owner& key, bool hold) {
    if (!key.Get())
        throw std::invalid_argument("key");
    const bool wasLocked = IsLocked();
    Cleanup();
    if (!hold)
        std::erase(_keys, key);
    else if (!IsLockedBy(key))
        _keys.push_back(key);
    if (IsLocked() == wasLocked)
        return false;
    Changed.Raise(hold);
    return true;
}

}

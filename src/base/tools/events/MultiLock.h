#pragma once

#include "platform/Platform.h"

namespace Qel::Generic {

// A flag that stays set while any owner holds it; not a lock between threads. An owner that is destroyed still
// counts until the next Lock or Unlock.
class MultiLock {
public:
    bool IsLocked() const { return !_keys.empty(); }
    explicit operator bool() const { return IsLocked(); }
    bool IsLockedBy(const Platform::Owner& key) const;

    // Each is true when this call flipped the flag, and throws for an absent key.
    bool Lock(const Platform::Owner& key);
    bool Unlock(const Platform::Owner& key);
    bool Toggle(bool unlock, const Platform::Owner& owner) { return unlock ? Unlock(owner) : Lock(owner); }
    MultiLock& operator+=(const Platform::Owner& owner);
    MultiLock& operator-=(const Platform::Owner& owner);

    // Forgets destroyed owners, without raising Changed.
    void Cleanup();

    Event<bool> Changed;

private:
    bool Change(const Platform::Owner& key, bool hold);

    std::vector<Platform::Owner> _keys;
};

}

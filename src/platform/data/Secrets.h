#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// The keyring's service didn't answer, or refused.
struct KeyringUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a host keeps secrets outside plain files, such as the desktop's keyring. Every call may throw
// KeyringUnavailable.
class IKeyring {
public:
    virtual ~IKeyring() = default;

    // Empty when none is stored under the key.
    virtual std::optional<std::string> Find(const std::string& key) = 0;
    virtual void Store(const std::string& key, const std::string& secret) = 0;
    // Removing what isn't there is no error.
    virtual void Remove(const std::string& key) = 0;
    // For the log, such as "the desktop's keyring".
    virtual std::string Name() const = 0;
};

// What must not lie in a plain file, such as sign-in tokens. The host's keyring keeps them, and a secret found in the
// preferences is moved there at its first use. Without a keyring, or when it doesn't answer, they stay in the
// preferences, which only their owner can read: the log says so once, and the run goes on without the keyring.
// Each change is stored at once.
namespace Secrets {

bool Has(std::string_view key);
std::optional<std::string> Get(std::string_view key);
void Set(std::string key, std::string secret);
void Delete(std::string_view key);

}

}

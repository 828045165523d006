#pragma once

#include "platform/data/Secrets.h"

namespace Platform {

// The desktop's keyring, through the Secret Service of the session's bus. Items are labelled with the game's name and
// found by its identifier and their key. A call waits for the service, and for the user where it asks to unlock.
class SecretServiceKeyring : public IKeyring {
public:
    std::optional<std::string> Find(const std::string& key) override;
    void Store(const std::string& key, const std::string& secret) override;
    void Remove(const std::string& key) override;
    std::string Name() const override { return "the desktop's keyring"; }
};

}

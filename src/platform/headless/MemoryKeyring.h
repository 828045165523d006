#pragma once

#include "platform/data/Secrets.h"

#include <map>

namespace Platform {

// A keyring in memory, for tests. It can be switched off, to play a session whose keyring doesn't answer.
class MemoryKeyring : public IKeyring {
public:
    std::optional<std::string> Find(const std::string& key) override {
        Answer();
        const auto found = secrets.find(key);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }
    void Store(const std::string& key, const std::string& secret) override {
        Answer();
        secrets[key] = secret;
    }
    void Remove(const std::string& key) override {
        Answer();
        secrets.erase(key);
    }
    std::string Name() const override { return "the keyring in memory"; }

    std::map<std::string, std::string> secrets;
    bool answers = true;

private:
    void Answer() const {
        if (!answers)
            throw KeyringUnavailable("switched off");
    }
};

}

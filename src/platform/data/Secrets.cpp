/*
 * Keeps secrets by key in the host's keyring, or in the preferences once the keyring is absent or
 * has failed. The free functions go through one shared Store, whose Ask picks the place for each
 * request and gives up the keyring on the first KeyringUnavailable. What was read or written is
 * remembered in _known, which answers later reads before either place is asked.
 */
#include "platform/data/Secrets.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Preferences.h"

#include <map>
#include <type_traits>

namespace Platform::Secrets {

namespace {

// The keyring of this run, until it fails once. What was read is kept, so that a request needs no round trip.
class Store {
public:
    Store() : _keyring(Engine::Current().GetOptions().keyring) {
        if (!_keyring)
            GiveUp("this host has no keyring");
    }

    std::optional<std::string> Get(std::string_view key) {
        if (const auto known = _known.find(key); known != _known.end())
            return known->second;
        const std::optional<std::string> secret =
            Ask([&] { return MoveIn(std::string(key)); }, [&] { return FromPreferences(key); });
        // An absent secret is remembered too, so one that another program adds later goes unseen
        // in this run.
        _known.emplace(key, secret);
        return secret;
    }

    void Set(const std::string& key, const std::string& secret) {
        Ask(
            [&] {
                // Stored first: if this throws, the copy in the preferences is still there, and
                // the fallback overwrites it.
                _keyring->Store(key, secret);
                DeleteFromPreferences(key);
                return true;
            },
            [&] {
                Preferences::SetString(key, secret);
                Preferences::Save();
                return true;
            });
        _known.insert_or_assign(key, secret);
    }

    void Delete(const std::string& key) {
        Ask(
            [&] {
                _keyring->Remove(key);
                return true;
            },
            [] { return true; });
        // Done with or without a keyring, as a copy left here would be moved into the keyring by a
        // later run.
        DeleteFromPreferences(key);
        _known.insert_or_assign(key, std::nullopt);
    }

private:
    // A secret that an earlier version left in the preferences goes into the keyring, and out of the file.
    std::optional<std::string> MoveIn(const std::string& key) {
        // The copy in the preferences wins: if a run without a keyring set "b" while the keyring
        // held "a", the next run with one stores "b" before it looks.
        if (Preferences::HasKey(key)) {
            _keyring->Store(key, Preferences::GetString(key));
            DeleteFromPreferences(key);
            Log::Info("'{}' has moved from the preferences into {}", key, _keyring->Name());
        }
        return _keyring->Find(key);
    }

    static std::optional<std::string> FromPreferences(std::string_view key) {
        return Preferences::HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
    }

    static void DeleteFromPreferences(std::string_view key) {
        if (Preferences::HasKey(key)) {
            Preferences::DeleteKey(key);
            Preferences::Save();
        }
    }

    // Runs the first with the keyring, or the second once there is none.
    template <class Keyring, class Fallback>
    std::invoke_result_t<Keyring> Ask(Keyring withKeyring, Fallback withoutKeyring) {
        if (_keyring) {
            try {
                return withKeyring();
            } catch (const KeyringUnavailable& problem) {
                // The message is built before GiveUp clears _keyring, so Name() can still be
                // called. Other exceptions pass to the caller.
                GiveUp(fmt::format("{} doesn't answer ({})", _keyring->Name(), problem.what()));
            }
        }
        return withoutKeyring();
    }

    void GiveUp(std::string_view why) {
        _keyring = nullptr;
        Log::Warning("Secrets such as the sign-in are kept in preferences.json, which only its owner can read: {}",
                     why);
    }

    IKeyring* _keyring;
    std::map<std::string, std::optional<std::string>, std::less<>> _known;
};

}

bool Has(std::string_view key) {
    return Get(key).has_value();
}

std::optional<std::string> Get(std::string_view key) {
    return Global<Store>().Get(key);
}

void Set(std::string key, std::string secret) {
    Global<Store>().Set(key, secret);
}

void Delete(std::string_view key) {
    Global<Store>().Delete(std::string(key));
}

}

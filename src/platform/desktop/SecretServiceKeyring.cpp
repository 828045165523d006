/*
 * Keeps secrets through libsecret's blocking calls. Each call builds a short-lived Schema from the
 * game's identity and finds its item by one attribute, the key. Check then turns a reported GError
 * into KeyringUnavailable.
 */
#include "platform/desktop/SecretServiceKeyring.h"

#include "platform/device/App.h"

#include <libsecret/secret.h>

namespace Platform {

namespace {

// Items of one game share its identifier, so that two games never read each other's.
class Schema {
public:
    Schema() : _name(App::Identifier().empty() ? "game" : App::Identifier()) {
        _schema.name = _name.c_str();
        // Without flags, a search matches the schema's name as well as the attributes, which keeps
        // the games apart.
        _schema.flags = SECRET_SCHEMA_NONE;
        _schema.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        _schema.attributes[1] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
    }

    const SecretSchema* Get() const { return &_schema; }

private:
    std::string _name;
    SecretSchema _schema{};
};

// Throws for what went wrong, and frees it.
void Check(GError* error, std::string_view doing) {
    if (!error)
        return;
    const std::string message = fmt::format("can't {}: {}", doing, error->message);
    g_error_free(error);
    throw KeyringUnavailable(message);
}

}

std::optional<std::string> SecretServiceKeyring::Find(const std::string& key) {
    GError* error = nullptr;
    // The temporary Schema lives until this statement ends, so its name stays valid during the
    // call. The last nullptr ends the attribute list.
    gchar* secret = secret_password_lookup_sync(Schema().Get(), nullptr, &error, "key", key.c_str(), nullptr);
    // This comes before the test for null, since null without an error means that the key isn't
    // there.
    Check(error, "read");
    if (!secret)
        return std::nullopt;
    std::string found = secret;
    secret_password_free(secret);
    return found;
}

void SecretServiceKeyring::Store(const std::string& key, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = fmt::format("{}: {}", App::Name().empty() ? "Game" : App::Name(), key);
    secret_password_store_sync(Schema().Get(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                               &error, "key", key.c_str(), nullptr);
    Check(error, "store");
}

void SecretServiceKeyring::Remove(const std::string& key) {
    GError* error = nullptr;
    // A key that isn't there sets no error, so removing it passes quietly.
    secret_password_clear_sync(Schema().Get(), nullptr, &error, "key", key.c_str(), nullptr);
    Check(error, "remove");
}

}

/*
 * Keeps preferences with both their names and their values encrypted. The setters pass through
 * Encrypt to LocalPlayerPrefs, and the getters pass the stored text through Decrypt. Names are
 * found by their encrypted form, so reading takes the same password, salt and UseSecure setting as
 * writing.
 */
#include "core/state/SecurePrefs.h"

#include "base/state/LocalPlayerPrefs.h"
#include "platform/Platform.h"
#include "platform/data/Content.h"
#include "platform/data/Crypto.h"
#include "platform/data/Numbers.h"

namespace Tofkin::SecurePrefs {

using Qel::State::LocalPlayerPrefs;
namespace Crypto = Platform::Crypto;

namespace {

constexpr size_t BlockSize = 8;

struct Secret {
    // The fallback pair holds until Initialize replaces it; until then CheckPassword warns but
    // lets the call go on.
    Secret() {
        const Platform::Value& settings = Platform::Content::Document("config/settings").At("save");
        password = settings.At("fallbackPassword").AsText();
        salt = settings.At("fallbackSalt").AsText();
    }

    std::string password;
    std::string salt;
    bool hasSetPassword = false;
    bool useSecure = true;
};

void CheckPassword() {
    if (!Global<Secret>().hasSetPassword)
        Log::Warning("Set Your Own Password & Salt!!!");
}

std::string DeriveKey(std::string_view salt) {
    return Crypto::Pbkdf2HmacSha1(Global<Secret>().password, salt, Iterations, BlockSize);
}

}

void Initialize(std::string newPassword, std::string newSalt) {
    Secret& secret = Global<Secret>();
    secret.password = std::move(newPassword);
    secret.salt = std::move(newSalt);
    secret.hasSetPassword = true;
}

bool& UseSecure() {
    return Global<Secret>().useSecure;
}

void SetString(std::string_view key, std::string_view value) {
    CheckPassword();
    LocalPlayerPrefs::SetString(Encrypt(key), Encrypt(value));
}

void SetInt(std::string_view key, int value) {
    SetString(key, fmt::format("{}", value));
}

void SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

std::string GetString(std::string_view key) {
    return Decrypt(GetRowString(key));
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Decrypt(GetRowString(key, defaultValue));
}

int GetInt(std::string_view key, int defaultValue) {
    return Platform::ParseNumber<int>(GetString(key)).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Platform::ParseNumber<float>(GetString(key)).value_or(defaultValue);
}

std::string GetRowString(std::string_view key) {
    CheckPassword();
    // A missing key gives a blank, which Decrypt can't read and returns as it is; GetInt and
    // GetFloat find no number in it and give their default.
    return LocalPlayerPrefs::GetString(Encrypt(key), " ");
}

std::string GetRowString(std::string_view key, std::string_view defaultValue) {
    CheckPassword();
    // Encrypted, because GetString decrypts whatever comes back, stored or default.
    return LocalPlayerPrefs::GetString(Encrypt(key), Encrypt(defaultValue));
}

bool HasKey(std::string_view key) {
    CheckPassword();
    // Encrypt gives the same result for the same name each time, as the salt is fixed and not
    // drawn anew.
    return LocalPlayerPrefs::HasKey(Encrypt(key));
}

void DeleteKey(std::string_view key) {
    LocalPlayerPrefs::DeleteKey(Encrypt(key));
}

void DeleteAll() {
    // Clears the local preferences as a whole, with those that weren't written through here.
    LocalPlayerPrefs::DeleteAll();
}

void Save() {
    CheckPassword();
    LocalPlayerPrefs::Save(true);
}

std::string Encrypt(std::string_view plain) {
    if (!UseSecure())
        return std::string(plain);
    try {
        const std::string& salt = Global<Secret>().salt;
        // The salt goes in front of the encrypted text, and its first 8 bytes are the initial
        // vector: with a salt of 10 bytes, bytes 0 to 9 are the salt and the rest is the text.
        return Crypto::ToBase64(salt + Crypto::EncryptDesCbc(plain, DeriveKey(salt), salt.substr(0, BlockSize)));
    } catch (const std::exception& failure) {
        Log::Warning("Encrypt Exception: {}", failure.what());
        return std::string(plain);
    }
}

std::string Decrypt(std::string_view encrypted) {
    if (!UseSecure())
        return std::string(encrypted);
    try {
        const auto bytes = Crypto::FromBase64(encrypted);
        const size_t saltSize = Global<Secret>().salt.size();
        if (!bytes || bytes->size() <= saltSize)
            throw std::runtime_error(bytes ? "the text is too short" : "the text is not Base64");
        // Only the length comes from the current salt; the bytes come from the text, so a text
        // made with another salt of that length still gets its own key.
        const std::string salt = bytes->substr(0, saltSize);
        return Crypto::DecryptDesCbc(bytes->substr(saltSize), DeriveKey(salt), salt.substr(0, BlockSize));
    } catch (const std::exception& failure) {
        Log::Warning("Decrypt Exception: {}", failure.what());
        return std::string(encrypted);
    }
}

}

#pragma once

#include <string>
#include <string_view>

// LocalPlayerPrefs with both keys and values encrypted: see docs/save-format.md. The same text always encrypts the
// same way, which is how keys are found again.
namespace Tofkin::SecurePrefs {

inline constexpr int Iterations = 10;

// The fallback password and salt of the settings hold until this is called.
void Initialize(std::string newPassword, std::string newSalt);
// When false, everything is stored in the clear.
bool& UseSecure();

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

// One blank for a missing key.
std::string GetString(std::string_view key);
std::string GetString(std::string_view key, std::string_view defaultValue);
// The default also serves a value that is not such a number.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
// The value as it is stored.
std::string GetRowString(std::string_view key);
std::string GetRowString(std::string_view key, std::string_view defaultValue);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Writes the local preferences, to the cloud too.
void Save();

// Both warn and return their input when they fail.
std::string Encrypt(std::string_view plain);
std::string Decrypt(std::string_view encrypted);

}

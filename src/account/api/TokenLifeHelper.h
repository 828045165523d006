#pragma once

#include "account/api/Records.h"
#include "platform/data/Preferences.h"

// Keeps records as JSON in the device's preferences, which only their owner can read.
namespace PhoneLogin::Utility::SaveLoadLocalDataService {

template <class T> void Save(const T& obj, std::string saveName) {
    Platform::Preferences::SetString(std::move(saveName), Web::WriteRecord(obj));
}

// A missing record is logged; an unreadable one throws DataError.
template <class T> std::optional<T> Load(std::string_view saveName) {
    if (Platform::Preferences::HasKey(saveName))
        return Web::ReadRecord<T>(Platform::Preferences::GetString(saveName));
    Log::Error("Saves not exhist");
    return std::nullopt;
}

inline void Delete(std::string_view saveName) {
    Platform::Preferences::DeleteKey(saveName);
}

}

// The stored pair of tokens.
namespace PhoneLogin::TokenLifeHelper {

// Its key in the device's preferences.
inline constexpr const char* Tokens = "Tokens";

std::optional<DTO::Tokens> GetTokens();
void ClearTokens();

// Reads only the expiry: the signature is the server's to check. Throws DataError for what is no web token.
bool IsTokenAlive(std::string_view token);
// Refreshes the stored pair when only its access token has expired, and clears it when both have. Fails without a pair.
Task<bool> IsTokensAlive(std::optional<DTO::Tokens> tokens);
// Stores the new pair and gives its access token; empty when the server refuses.
Task<std::string> GetRefreshedToken(std::string token);

}

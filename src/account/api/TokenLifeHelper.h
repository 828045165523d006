#pragma once

#include "account/api/Records.h"
#include "platform/data/Secrets.h"

// Keeps records as JSON among the device's secrets: in the desktop's keyring, or else in the preferences, which only
// their owner can read. Each is stored at once.
namespace PhoneLogin::Utility::SaveLoadLocalDataService {

template <class T> void Save(const T& obj, std::string saveName) {
    Platform::Secrets::Set(std::move(saveName), Web::WriteRecord(obj));
}

// A missing record is logged; an unreadable one throws DataError.
template <class T> std::optional<T> Load(std::string_view saveName) {
    if (const std::optional<std::string> text = Platform::Secrets::Get(saveName))
        return Web::ReadRecord<T>(*text);
    Log::Error("Saves not exhist");
    return std::nullopt;
}

inline void Delete(std::string_view saveName) {
    Platform::Secrets::Delete(saveName);
}

}

// The stored pair of tokens.
namespace PhoneLogin::TokenLifeHelper {

// Its key among the device's secrets.
inline constexpr const char* Tokens = "Tokens";

bool HasTokens();
std::optional<DTO::Tokens> GetTokens();
void ClearTokens();

// Reads only the expiry, judged by the server's clock (Time::ServerUnixSeconds), which may be any amount away from this
// device's: the signature is the server's to check. Throws DataError for what is no web token.
bool IsTokenAlive(std::string_view token);

struct Refreshed {
    // Empty without a new pair.
    std::string access;
    // The server refused the refresh token, rather than failed or said nothing.
    bool refused = false;
};
// Stores the new pair and gives its access token, or tells a refusal from a failure. Throws DataError for a success
// that holds no pair.
Task<Refreshed> GetRefreshedToken(std::string token);

// The access token to send: the pair's own while it lives, or else a refreshed one, which is stored. With
// `accessRefused` the server has just refused the access token, which then counts as expired whatever it says. Empty
// when there is none to send; `refused` then tells that the pair can't serve again: both tokens have expired, and the
// pair is cleared, or the server has refused the refresh. Fails without a pair.
Task<Refreshed> IsTokensAlive(std::optional<DTO::Tokens> tokens, bool accessRefused = false);

}

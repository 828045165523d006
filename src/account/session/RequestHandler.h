#pragma once

#include "account/api/PhoneLoginApi.h"

// The sequences of requests behind a sign-in and a deletion.
namespace Solvex::Glimra::RequestHandler {

// The device's preference that holds the local time until which the last requested code is good.
inline constexpr const char* CodeExpirationDateKey = "CodeExpirationDateKey";
inline constexpr int CodeExpirationMinutes = 2;

Task<> SendStartData(std::string deviceName, std::string phone, DateTime dateTime);

// The bare request for an SMS; with a hash, for one that the device can read by itself.
Task<DTO::Response> RequestCode(const std::string& phoneNumber, const std::string& appHash);
// Gives what a login needs, or nothing on failure. With `skipRegistration` the code that was sent before has to do.
Task<std::optional<DTO::LoginData>> Regist(std::string phoneNumber, std::string appHash, std::string uniqueId,
                                           std::string appId, Callback<bool> otpCodeRequest, bool skipRegistration);
// What became of a code that was sent.
enum class CodeAnswer {
    // The tokens are stored.
    Accepted,
    // The server read it and refused it (401 or 403): mistyped, expired or used up.
    Wrong,
    // The server was not reached, failed, or answered with no tokens: the code may well be right, and may be tried
    // again.
    Unchecked,
};

// The code counts as accepted only once the tokens are stored. An answer that comes when the owner of
// `onSignInSuccessfully` has gone stores nothing and calls nobody.
Task<> Login(DTO::LoginData data, Callback<bool, bool> onSignInSuccessfully, Callback<CodeAnswer> codeAnswered);
// Ends in a sign-in, or in a reset of the login once the stored tokens are cleared: when they have expired, can't be
// read, or the server refused them. When the server fails or says nothing, it ends in neither, and the tokens stay.
Task<> QuickAccess(Action onResetLogin, Callback<bool, bool> onSignInSuccessfully);

// Unlinks every device of the app in turn. `onUnlink` follows the answer for this device, whatever that says.
Task<> UnlinkDevices(std::string app_id, std::string device_id, Action onUnlink, Action onTokensNull);
// True, after the call, when the server has deleted the account.
Task<bool> DeleteAccount(Action onDeleteAccount);

}

/*
 * Carries out the account's requests to the server and turns their answers into callbacks and
 * stored tokens. Regist asks for a code and prepares the login data, and Login exchanges that data
 * for tokens and stores them. QuickAccess does without a code: CheckStoredTokens judges the stored
 * pair, and its verdict decides between signing in, clearing the login and leaving it for later.
 * For a deletion, UnlinkDevices comes first and its callback lets the caller start DeleteAccount.
 * No session state is held here; what lasts lies in the token store and the preferences.
 */
#include "account/session/RequestHandler.h"

#include "account/api/TokenLifeHelper.h"
#include "platform/data/Preferences.h"
#include "platform/device/App.h"

namespace Solvex::Glimra::RequestHandler {

namespace TokenLifeHelper = PhoneLogin::TokenLifeHelper;
using Platform::DataError;

namespace {

// How quick access ends. Only a pair that can't serve again clears the login: one that has expired, that the server
// refused, or that can't be read. A server that fails or says nothing leaves the pair for the next start.
enum class Restore { SignedIn, Refused, Unanswered };

Task<Restore> CheckStoredTokens() {
    const auto tokens = TokenLifeHelper::GetTokens();
    if (!tokens) {
        Log::Error("Tokens don't exist. Quick access is unavailable");
        co_return Restore::Refused;
    }
    std::string access = tokens->access;
    // A live access token goes straight to the check below. A spent one is first replaced with the
    // help of the refresh token, and if that has expired too, no request is made.
    if (!TokenLifeHelper::IsTokenAlive(access)) {
        if (!TokenLifeHelper::IsTokenAlive(tokens->refresh))
            co_return Restore::Refused;
        TokenLifeHelper::Refreshed refreshed;
        // Caught here and not in QuickAccess, where a DataError counts as Refused: an unreadable
        // answer to the refresh would then cost the user a pair that may still serve.
        try {
            refreshed = co_await TokenLifeHelper::GetRefreshedToken(tokens->refresh);
        } catch (const DataError& problem) {
            Log::Error("Quick access Validation Error: the refresh's answer holds no tokens: {}", problem.what());
            co_return Restore::Unanswered;
        }
        // No access token means that the refresh failed; the refused flag tells a rejected pair
        // from a server that didn't help.
        if (refreshed.access.empty())
            co_return refreshed.refused ? Restore::Refused : Restore::Unanswered;
        access = refreshed.access;
    }
    // It only reads the token's expiry, so a failure here is no refusal either.
    const DTO::Response response = co_await PhoneLoginApi::SampleAuth(access);
    if (!response.IsSuccess()) {
        Log::Error("Quick access Validation Error: {} {}", response.reasonPhrase, EnumName(response.statusCode));
        co_return Restore::Unanswered;
    }
    co_return Restore::SignedIn;
}

// A failure is logged, and lists no device.
std::vector<std::string> DevicesIn(const DTO::Response& response) {
    std::vector<std::string> devices;
    if (!response.IsSuccess()) {
        Log::Error("Fail get devices: {}", response.reasonPhrase);
        return {};
    }
    try {
        ReadValue(devices, Platform::Value::ParseJson(response.body), {Platform::DataFormat::Plain});
    } catch (const DataError&) {
        Log::Error("Fail get devices: the answer is not a list of ids");
        // Returns a fresh list, not what was read before the error, so a half-read answer unlinks
        // nothing.
        return {};
    }
    return devices;
}

}

Task<> SendStartData(std::string deviceName, std::string phone, DateTime dateTime) {
    const DTO::StartUserData data{deviceName, dateTime, phone, Platform::App::Identifier()};
    const DTO::Response response = co_await PhoneLoginApi::SendStartData(data);
    if (response.IsSuccess())
        Log::Info("#RequestHandler# Data send with {}", response.reasonPhrase);
}

// Without a hash the request carries the phone number alone; with one, both go in a
// RequestHashOtpData.
Task<DTO::Response> RequestCode(const std::string& phoneNumber, const std::string& appHash) {
    if (appHash.empty())
        return PhoneLoginApi::Regist(phoneNumber);
    return PhoneLoginApi::Regist(DTO::RequestHashOtpData{phoneNumber, appHash});
}

Task<std::optional<DTO::LoginData>> Regist(std::string phoneNumber, std::string appHash, std::string uniqueId,
                                           std::string appId, Callback<bool> otpCodeRequest, bool skipRegistration) {
    // When skipped, no new code is sent and the stored expiry stays that of the earlier one, yet
    // the caller still hears that there is a code to enter.
    if (!skipRegistration) {
        if (!appHash.empty())
            Log::Info("SMS Retriever: create RequestHashOtpData with the hash {}", appHash);
        const DTO::Response response = co_await RequestCode(phoneNumber, appHash);
        if (!response.IsSuccess()) {
            otpCodeRequest(false);
            Log::Error("Regist Error : {}", response.reasonPhrase);
            co_return std::nullopt;
        }
        // Counted from the server's answer in the device's local time, and stored so that it
        // outlives this call.
        const DateTime expiry = Time::LocalNow() + TimeSpan::FromMinutes(CodeExpirationMinutes);
        Platform::Preferences::SetString(CodeExpirationDateKey, expiry.ToGeneral());
    }
    otpCodeRequest(true);
    // The "0" fills the code's place until SendOtpCode puts the entered one there.
    const DTO::LoginData data{phoneNumber, "0", uniqueId, appId};
    co_return data;
}

Task<> Login(DTO::LoginData data, Callback<bool, bool> onSignInSuccessfully, Callback<CodeAnswer> codeAnswered) {
    const DTO::Response response = co_await PhoneLoginApi::Login(data);
    // Nobody waits for it any more.
    if (!onSignInSuccessfully)
        co_return;
    try {
        // Takes a failed answer to the same handler as one whose tokens can't be read; there,
        // response.refused tells a wrong code from the rest.
        if (!response.IsSuccess())
            throw DataError(response.reasonPhrase);
        PhoneLogin::Utility::SaveLoadLocalDataService::Save(DTO::Tokens::Read(response.Text()),
                                                            TokenLifeHelper::Tokens);
    } catch (const DataError& problem) {
        Log::Info("ValidationError : {}", problem.what());
        // Only the server's refusal speaks of the code. A time-out, a refused connection, a server's error or a page
        // that holds no tokens say nothing about it, and a parent who typed it right must not be told otherwise.
        if (response.refused)
            co_return codeAnswered(CodeAnswer::Wrong);
        Log::Warning("The code was not checked, since the server was not reached or failed: it may be typed again");
        co_return codeAnswered(CodeAnswer::Unchecked);
    }
    // By now the tokens are stored, so whatever the sign-in sets off can use them. The code window
    // hears of its success first.
    codeAnswered(CodeAnswer::Accepted);
    onSignInSuccessfully(true, true);
}

Task<> QuickAccess(Action onResetLogin, Callback<bool, bool> onSignInSuccessfully) {
    // Refused is the verdict that remains if CheckStoredTokens throws, as for a stored pair that
    // can't be read: such a pair is cleared, or it would fail again at each start.
    Restore restore = Restore::Refused;
    try {
        restore = co_await CheckStoredTokens();
    } catch (const DataError& problem) {
        Log::Error("Quick access Validation Error: {}", problem.what());
    }
    if (restore == Restore::SignedIn)
        co_return onSignInSuccessfully(true, true);
    if (restore == Restore::Unanswered) {
        Log::Warning("Quick access: the server failed or said nothing, so the login is kept for the next start");
        co_return;
    }
    // Cleared before the callback, so that listeners who ask for a new sign-in find no old tokens.
    TokenLifeHelper::ClearTokens();
    onResetLogin();
}

Task<> UnlinkDevices(std::string app_id, std::string device_id, Action onUnlink, Action onTokensNull) {
    // A copy that serves the whole loop. The callback for this device may lead to a sign-out that
    // clears the store, and the devices after it are still unlinked with this token.
    const auto tokens = TokenLifeHelper::GetTokens();
    if (!tokens) {
        Log::Error("Unlinking fail: tokens do not exist");
        co_return onTokensNull();
    }
    const DTO::Response list = co_await PhoneLoginApi::GetDevices(tokens->access, Platform::App::Identifier());
    // After a failed request the list is empty: the loop does nothing, and neither callback is
    // called.
    const std::vector<std::string> devices = DevicesIn(list);
    for (const std::string& id : devices) {
        Log::Info("Unlinking device: {}", id);
        const DTO::UnlinkData data{id, app_id};
        const DTO::Response response = co_await PhoneLoginApi::Unlink(tokens->access, data);
        // Comes after the answer for this device, wherever it stands in the list; the loop then
        // goes on with the others.
        if (id == device_id)
            onUnlink();
        if (!response.IsSuccess())
            Log::Error("Unlink fail for device {}: {}", id, response.reasonPhrase);
    }
}

Task<bool> DeleteAccount(Action onDeleteAccount) {
    const auto tokens = TokenLifeHelper::GetTokens();
    // No callback here, unlike in UnlinkDevices: the caller learns of the missing tokens from the
    // result alone.
    if (!tokens)
        co_return false;
    const DTO::Response response = co_await PhoneLoginApi::DeleteAccount(tokens->access);
    // The callback runs before the task ends, so a caller that awaits it finds the sign-out
    // already done.
    if (response.IsSuccess())
        onDeleteAccount();
    else
        Log::Error("Account deletion fail: {}", response.reasonPhrase);
    co_return response.IsSuccess();
}

}

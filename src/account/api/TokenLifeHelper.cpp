/*
 * Decides which access token a request can carry, and renews the pair when its expiry or the
 * server demands it. IsTokensAlive judges each token through IsTokenAlive and turns to
 * GetRefreshedToken only when the access token can't serve and the refresh token still can. The
 * pair is kept under one key among the device's secrets, so a refresh replaces both tokens
 * together.
 */
#include "account/api/TokenLifeHelper.h"

#include "account/api/PhoneLoginApi.h"
#include "platform/data/Crypto.h"

#include <algorithm>

namespace PhoneLogin::TokenLifeHelper {

namespace Local = Utility::SaveLoadLocalDataService;

namespace {

struct Claims {
    static void Describe(Fields<Claims>& fields) { fields.Add("exp", &Claims::exp); }

    // In seconds since 1970.
    std::optional<int64_t> exp;
};

// Takes the middle of three parts: in "aa.bb.cc" `start` is 3 and the last dot is at 5, so the two
// characters from 3 give "bb".
std::optional<Claims> ClaimsOf(std::string_view token) {
    if (std::ranges::count(token, '.') != 2)
        return std::nullopt;
    const size_t start = token.find('.') + 1;
    const auto payload = Platform::Crypto::FromBase64Url(token.substr(start, token.rfind('.') - start));
    return payload ? Web::ReadRecord<Claims>(*payload) : std::nullopt;
}

}

bool HasTokens() {
    return Platform::Secrets::Has(Tokens);
}

std::optional<DTO::Tokens> GetTokens() {
    return Local::Load<DTO::Tokens>(Tokens);
}

void ClearTokens() {
    Local::Delete(Tokens);
}

bool IsTokenAlive(std::string_view token) {
    const auto claims = ClaimsOf(token);
    if (!claims || !claims->exp)
        throw Platform::DataError("The token is not a web token with an expiry");
    // A token that expires at 1000 is already dead when the server's clock reads 1000.
    return *claims->exp > Time::ServerUnixSeconds();
}

Task<Refreshed> IsTokensAlive(std::optional<DTO::Tokens> tokens, bool accessRefused) {
    if (!tokens)
        throw std::logic_error("There are no tokens to check");
    if (!accessRefused && IsTokenAlive(tokens->access))
        co_return Refreshed{.access = tokens->access};
    if (!IsTokenAlive(tokens->refresh)) {
        ClearTokens();
        co_return Refreshed{.refused = true};
    }
    try {
        // Awaited inside the try, so that a DataError from reading the answer is caught here. The
        // result then holds neither a token nor a refusal, and the stored pair stays.
        co_return co_await GetRefreshedToken(tokens->refresh);
    } catch (const Platform::DataError& problem) {
        Log::Error("Refresh Token Validation Error :the answer holds no tokens: {}", problem.what());
        co_return Refreshed{};
    }
}

Task<Refreshed> GetRefreshedToken(std::string token) {
    const DTO::Response response = co_await Program::PhoneLoginApi::Refresh(token);
    if (!response.IsSuccess()) {
        Log::Error("Refresh Token Validation Error :{}", response.reasonPhrase);
        co_return Refreshed{.refused = response.refused};
    }
    const auto tokens = DTO::Tokens::Read(response.Text());
    // Stored at once: the old pair may be void by now, and the game may have made its last save already.
    Local::Save(tokens, Tokens);
    co_return Refreshed{.access = tokens.access};
}

}

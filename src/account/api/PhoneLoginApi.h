#pragma once

#include "account/api/HttpWebClient.h"
#include "account/api/Records.h"

// The package's only door to the account server. It neither interprets answers nor retries. Before Initialize, every
// operation fails with a std::logic_error.
namespace PhoneLogin::Program::PhoneLoginApi {

using Answer = Task<DTO::Response>;

// Once a run; throws for an empty argument too.
void Initialize(const std::string& connectId, const std::string& appId);
bool Initialized();

// Both have a one-time code sent to the phone.
Answer Regist(const std::string& phoneNumber);
Answer Regist(const DTO::RequestHashOtpData& requestHashOtpData);
// These two answer with Tokens.
Answer Login(const DTO::LoginData& loginData);
Answer Refresh(const std::string& refreshToken);
// Asks no server: a frame later it succeeds if the token has not expired.
Answer SampleAuth(std::string accessToken);

// Answers with a JSON list of device ids.
Answer GetDevices(const std::string& accessToken, const std::string& app_id);
Answer Unlink(const std::string& accessToken, const DTO::UnlinkData& unlinkData);
Answer DeleteAccount(const std::string& accessToken);

// Fails with a DataError when the answer is not a single JSON value.
Answer GetRemoteConfig(const std::string& remoteName);
Answer GetPluginSettings(const std::string& remoteName);
Answer GetRemoteServerConfig();

Answer SetSave(const std::string& accessToken, const std::string& body);
Answer GetSave(const std::string& accessToken);
// 0..1, in each frame of a running GetSave.
Event<float>& DownloadCloudSavesProgress();

// Answers with the account's id in the analytics.
Answer GetSanId(const std::string& phoneNumber);
Answer SendStartData(const DTO::StartUserData& data);
void SetTimespentAllUsers(const std::string& appId, int64_t minutes);
void SetTimespentAllApp(const std::string& phone, const std::string& appId, int64_t seconds);
void SendEventSubscriberData(const std::string& san, const std::string& phone, const std::string& date,
                             const std::string& appId, const std::string& version, const std::string& platform);
void OnUserAddApp(const std::string& phone, const std::string& sanId, const std::string& appId);

}

namespace Solvex::Glimra {
namespace DTO = PhoneLogin::DTO;
namespace PhoneLoginApi = PhoneLogin::Program::PhoneLoginApi;
}

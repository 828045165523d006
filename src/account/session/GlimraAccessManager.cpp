/*
 * Runs the account session and tells the rest of the game about it. Both ways in, a typed code and
 * the stored tokens, go through RequestHandler and end in OnSignInSuccessfully, which sets the
 * signed-in flag before it raises events, sends analytics and informs popups and ads. SignOut is
 * the common way out for a deletion and for a login that the server refuses. Callbacks given to
 * RequestHandler are bound to an owner object, and destroying that owner is how a pending attempt
 * is dropped. Initialize also installs CloudPrefs, through which the game's preferences reach the
 * user's cloud store.
 */
#include "account/session/GlimraAccessManager.h"

#include "account/AccountSettings.h"
#include "account/analytics/AnalyticsGlimraService.h"
#include "account/api/TokenLifeHelper.h"
#include "account/session/PlayerPrefs.h"
#include "account/session/RequestHandler.h"
#include "base/state/LocalPlayerPrefs.h"
#include "platform/data/Numbers.h"
#include "platform/data/Preferences.h"
#include "platform/device/App.h"
#include "platform/device/SystemInfo.h"
#include "promo/ads/AdvertisementController.h"
#include "promo/crosspromo/PopupManager.h"

namespace Solvex::Glimra {

namespace PlayerPrefs = PhoneLogin::Utility::PlayerPrefs;
namespace Preferences = Platform::Preferences;
namespace TokenLifeHelper = PhoneLogin::TokenLifeHelper;
using CrossPromo::Program::PopupManager;
using RovunoGames::AdvertisementPlugin::AdvertisementController;

namespace {

// The cloud store as the game's preferences see it. It takes writes only from a game that has read the latest download:
// one that began on the local record (before a sign-in, or because the download came too late) would replace a pet
// that it has never seen.
class CloudPrefs : public Qel::State::ICloudPrefs {
public:
    bool IsSignedIn() const override { return GlimraAccessManager::IsSignedIn(); }

    std::string GetString(const std::string& key) const override {
        // Reading is what earns the right to write: it notes which download the game has seen. Say
        // revision 3 was read; once a new Load or a sign-out moves the store to 4, IsUpToDate is
        // false until the next read.
        _revisionRead = PlayerPrefs::LoadedRevision();
        return PlayerPrefs::GetString(key);
    }

    // The first test is needed because two absent values compare equal: without it, a game that
    // has read nothing would count as up to date while nothing is loaded.
    bool IsUpToDate() const override { return _revisionRead && _revisionRead == PlayerPrefs::LoadedRevision(); }

    void SetString(const std::string& key, const std::string& value) override {
        if (IsUpToDate())
            PlayerPrefs::SetString(key, value);
    }

    Task<bool> Save() override {
        if (!IsUpToDate())
            co_return false;
        co_return co_await PlayerPrefs::Save();
    }

private:
    mutable std::optional<int> _revisionRead;
};

}

const std::string& GlimraAccessManager::AppId() {
    return Platform::App::Identifier();
}

void GlimraAccessManager::Initialize() {
    if (!PhoneLoginApi::Initialized())
        PhoneLoginApi::Initialize(AccountSettings::Get()._ip, AppId());
    // A second manager doesn't take over: the first one keeps Instance, the cloud store and the
    // subscription to LoginRefused.
    if (Instance)
        return;
    Instance = this;
    Qel::State::LocalPlayerPrefs::SetCloudStore(std::make_shared<CloudPrefs>());
    PhoneLogin::Utility::SaveLoadCloudDataService::LoginRefused().Add(this, &GlimraAccessManager::OnLoginRefused);
}

Routine GlimraAccessManager::Construct() {
    _deeplinkHandler.Init();
    GetNode().KeepAcrossScenes();
    // The device's id with the configured suffix serves when no id is stored. DeleteAccount later
    // looks for this same id among the account's devices.
    _uniqueId = Preferences::GetString(UniqueId, Platform::SystemInfo::DeviceId() + AccountSettings::Get()._additiveId);
    // A phone number stored by an earlier Regist restores LoginData, though without a code, so
    // analytics can start before any sign-in.
    if (Preferences::HasKey(PhoneNumber)) {
        LoginData = {.phone = Preferences::GetString(PhoneNumber), .device_id = _uniqueId, .app_id = AppId()};
        StartTimespentAnalytics();
    }
    co_await Wait::Frame();
    // SendStartData writes this key when it is through, so later starts skip the report without a
    // phone. A sign-in with a known phone sends its own, whatever the key says.
    if (!Preferences::HasKey(StartDataSend))
        SendStartData("");
}

Routine GlimraAccessManager::TryQuickAccess() {
    if (!TokenLifeHelper::HasTokens()) {
        co_await Wait::Frame();
        co_return;
    }
    // Owns the two endings, so that a quick access that the boot has stopped waiting for signs nobody in or out: the
    // game has started without it. Refreshed tokens are stored all the same.
    const Object attempt;
    const Action onResetLogin(attempt, [this] { ResetLogin.Raise(); });
    const Callback<bool, bool> onSignIn(attempt,
                                        [this](bool first, bool second) { OnSignInSuccessfully(first, second); });
    co_await RequestHandler::QuickAccess(onResetLogin, onSignIn);
}

Task<> GlimraAccessManager::Regist(std::string phoneNumber, std::string appHash, Callback<bool> otpCodeRequest,
                                   Callback<RequestHandler::CodeAnswer> codeAnswered, Action onFail,
                                   bool skipRegistration) {
    // Kept beyond this call, since the answers arrive through later calls of Login, and there may
    // be several tries for one code request.
    _codeAnswered = codeAnswered;
    Preferences::SetString(PhoneNumber, phoneNumber);
    // A failed request leaves LoginData absent, even if it was filled before, and Login then does
    // nothing but log.
    LoginData =
        co_await RequestHandler::Regist(phoneNumber, appHash, _uniqueId, AppId(), otpCodeRequest, skipRegistration);
    if (!LoginData)
        onFail();
    // Right after a failure too: CountTimeSpent waits until LoginData is present, so a later
    // successful request lets it go on.
    StartTimespentAnalytics();
}

void GlimraAccessManager::SendOtpCode(std::string enteredOtpCode) {
    if (LoginData)
        LoginData->otp_code = std::move(enteredOtpCode);
    Login();
}

void GlimraAccessManager::Login() {
    if (!LoginData)
        return Log::Info("[GlimraAccessManager] Login data is null");
    // Each try owns its endings, so that one that the parent has left signs nobody in, however late its answer.
    _login = std::make_unique<Object>();
    const Callback<bool, bool> onSignIn(*_login,
                                        [this](bool first, bool second) { OnSignInSuccessfully(first, second); });
    const Callback<RequestHandler::CodeAnswer> onCodeAnswered(
        *_login, [this](RequestHandler::CodeAnswer answer) { _codeAnswered(answer); });
    // Not awaited: the answer comes through the two callbacks. RequestHandler::Login takes the
    // data by value, so a code entered meanwhile doesn't change a request under way.
    RequestHandler::Login(*LoginData, onSignIn, onCodeAnswered);
}

void GlimraAccessManager::AbandonLogin() {
    if (_login)
        Log::Info("[GlimraAccessManager] The code window was left before the server answered: that login is dropped");
    _login.reset();
}

void GlimraAccessManager::OnSignInSuccessfully(bool first, bool second) {
    // Set ahead of the events, so that a listener that asks IsSignedIn gets true.
    Authenficated = true;
    SignInSuccessfully.Raise(first, second);
    Log::Info("Authentication successfully");
    // Tokens may have outlived the stored phone number.
    if (LoginData) {
        TrySendAnalyticsDataByNewUser(LoginData->phone);
        // The handle keeps a repeated sign-in from starting the routine again while it is set.
        if (!_sendEventCoroutine)
            _sendEventCoroutine = StartRoutine(SendEventSubscriberData(LoginData->phone));
    }
    AuthorizationSuccessfully.Raise();
    if (LoginData)
        SendStartData(LoginData->phone);
    if (PopupManager::Instance)
        PopupManager::Instance->OnSubscribeDetected();
    if (AdvertisementController::Instance)
        AdvertisementController::Instance->ChangeSubscribeStatus(true);
}

Task<> GlimraAccessManager::DeleteAccount(Callback<bool> onComplete) {
    // The routine is stopped as well as the service: one still waiting for LoginData would
    // otherwise create a new service during the deletion.
    _timespentStart.Stop();
    _timespentService.reset();

    // UnlinkDevices runs beginDeletion when it comes to this device, so the deletion starts inside
    // that call and is awaited after it. The optional keeps a device id listed twice from starting
    // a second one. The lambda may refer to these locals, because they live in this coroutine
    // until both awaits are over.
    std::optional<Task<bool>> deletion;
    const Action signOut(this, [this] { SignOut(true); });
    const Action beginDeletion(this, [&] {
        if (!deletion)
            deletion = RequestHandler::DeleteAccount(signOut);
    });
    co_await RequestHandler::UnlinkDevices(AppId(), _uniqueId, beginDeletion, signOut);
    if (deletion)
        co_await *deletion;
    // The flag tells the outcome, since SignOut is what clears it. If the device list can't be had
    // or lacks this device, no deletion starts, the user stays signed in and the answer is false.
    onComplete(!Authenficated);
}

void GlimraAccessManager::OnLoginRefused() {
    // Nobody is signed in yet, so there is no session to end and no one to notify; dropping the
    // tokens is enough.
    if (!Authenficated)
        return TokenLifeHelper::ClearTokens();
    Log::Warning("The server has refused the login: the user is signed out, and asked to sign in again");
    SignOut(false);
    ResetLogin.Raise();
}

void GlimraAccessManager::SignOut(bool accountDeleted) {
    Authenficated = false;
    // Moves the store to a new revision, so a download still under way is ignored and CloudPrefs
    // takes no writes until the game has read a new one.
    PlayerPrefs::Forget();
    if (accountDeleted)
        AccountDeleted.Raise();
    if (PopupManager::Instance)
        PopupManager::Instance->AccoundDeleted();
    if (AdvertisementController::Instance)
        AdvertisementController::Instance->ChangeSubscribeStatus(false);
    TokenLifeHelper::ClearTokens();
}

Task<> GlimraAccessManager::SendStartData(std::string phone) {
    co_await RequestHandler::SendStartData(Platform::SystemInfo::Current().deviceName, phone, Time::UtcNow());
    Preferences::SetString(StartDataSend, "send");
}

void GlimraAccessManager::StartTimespentAnalytics() {
    // Called from both Construct and Regist; the two tests keep a second counter from starting
    // beside a waiting or running one.
    if (!_timespentService && !_timespentStart)
        _timespentStart = StartRoutine(CountTimeSpent());
}

Routine GlimraAccessManager::CountTimeSpent() {
    co_await Wait::Until([this] { return LoginData.has_value(); });
    _timespentService.emplace(*this, LoginData->phone, AppId()).OnStartedApp();
}

void GlimraAccessManager::OnFocus(bool focused) {
    // Focus changes before a phone number is known are not counted, since the service doesn't
    // exist yet.
    if (_timespentService)
        focused ? _timespentService->OnStartedApp() : _timespentService->OnAppFocusFalse();
}

Task<> GlimraAccessManager::TrySendAnalyticsDataByNewUser(std::string phone) {
    if (Preferences::HasKey(FirstRegist))
        co_return;
    AnalyticsGlimraService::SendFirstOpen();
    const DTO::Response response = co_await PhoneLoginApi::GetSanId(phone);
    if (!response.IsSuccess())
        co_return;
    _sanId = response.body;
    AnalyticsGlimraService::SendSanId(_sanId);
    PhoneLoginApi::OnUserAddApp(phone, _sanId, AppId());
    // Reached only once the id has been had. After a failed request the key stays unset, and the
    // next sign-in tries again.
    Preferences::SetString(FirstRegist, "done");
}

Routine GlimraAccessManager::SendEventSubscriberData(std::string phone) {
    // TrySendAnalyticsDataByNewUser may have fetched the id already; if not, or if its request is
    // still open, this routine asks for itself.
    if (_sanId.empty()) {
        const DTO::Response response = co_await PhoneLoginApi::GetSanId(phone);
        if (!response.IsSuccess())
            co_return Log::Info("#GlimraAccessManager# sanId is null!");
        _sanId = response.body;
    }
    PhoneLoginApi::SendEventSubscriberData(_sanId, phone, Time::UtcNow().ToGeneral(), AppId(), Platform::App::Version(),
                                           "android");
}

// Strips all but digits, then goes through a number to lose leading zeros. The first digit is
// replaced, not preceded, by 7, so the count stays the same: with limits of 11 and 11 and the
// plus, "8 (900) 000-00-00" becomes 89000000000 and then "+79000000000". The limits apply to the
// digits without the plus.
std::string GlimraAcceessHelper::GetNumber(std::string phone_number, int minNumberCount, int maxNumberCount,
                                           bool additivePlusChar) {
    std::erase_if(phone_number, [](char c) { return c < '0' || c > '9'; });
    const auto number = Platform::ParseNumber<uint64_t>(phone_number);
    if (!number)
        return "";
    const std::string digits = std::to_string(*number);
    if (std::ssize(digits) < minNumberCount || std::ssize(digits) > maxNumberCount)
        return "";
    return (additivePlusChar ? "+7" : "7") + digits.substr(1);
}

}

#pragma once

#include "account/analytics/DeeplinkHandler.h"
#include "account/analytics/TimespentService.h"
#include "account/session/RequestHandler.h"

namespace Solvex::Glimra {

struct IGlimraAccessManager {
    // A sign-in has completed, by a code or from the stored tokens.
    Event<> AuthorizationSuccessfully;
    // The stored login could not be restored, or the server has refused it later, and it has been cleared.
    Event<> ResetLogin;
    Event<> AccountDeleted;
};

// The account session: who the user is, how they sign in with a code sent by SMS, and how they leave.
class GlimraAccessManager : public Component, public IGlimraAccessManager, public ICoroutine {
public:
    // Keys of the device's preferences.
    static constexpr const char* PhoneNumber = "PhoneNumber";
    static constexpr const char* UniqueId = "UniqueId";
    static constexpr const char* StartDataSend = "StartDataSend";
    static constexpr const char* FirstRegist = "FirstRegist";

    static inline Ref<GlimraAccessManager> Instance;
    static bool IsSignedIn() { return Instance && Instance->Authenficated; }
    static const std::string& AppId();

    // Readies the account API, and lets the game's preferences follow a signed-in user into the cloud.
    void Initialize();
    Routine Construct();
    // Signs in from the stored tokens, if there are any. Stopped, it leaves the session as it is.
    Routine TryQuickAccess();

    // Has a code sent. `otpCodeRequest` hears whether there is one to enter, `codeAnswered` how each try went.
    Task<> Regist(std::string phoneNumber, std::string appHash, Callback<bool> otpCodeRequest,
                  Callback<RequestHandler::CodeAnswer> codeAnswered, Action onFail, bool skipRegistration);
    void SendOtpCode(std::string enteredOtpCode);
    // With the code that was entered last. A new try drops the one before.
    void Login();
    // Drops the try under way: its answer, whenever it comes, neither signs in nor keeps tokens, nor reaches the code
    // window. For a parent who has left the code window before the server answered.
    void AbandonLogin();
    // Unlinks the app's devices, deletes the account and signs out. Reports once: true only if the user is signed out.
    Task<> DeleteAccount(Callback<bool> onComplete);

    Task<> SendStartData(std::string phone);
    // Counts from the moment that a phone number is known.
    void StartTimespentAnalytics();

    // Signed in. Every run begins without.
    bool Authenficated = false;
    // Absent until a phone number is known.
    std::optional<DTO::LoginData> LoginData;
    // Comes before AuthorizationSuccessfully, always with (true, true).
    Event<bool, bool> SignInSuccessfully;

private:
    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void OnFocus(bool focused) override;

    void OnSignInSuccessfully(bool first, bool second);
    // As at the start, the login is cleared and asked for again.
    void OnLoginRefused();
    // Ads and popups are told, and the tokens cleared.
    void SignOut(bool accountDeleted);
    Routine CountTimeSpent();
    Task<> TrySendAnalyticsDataByNewUser(std::string phone);
    Routine SendEventSubscriberData(std::string phone);

    std::string _uniqueId;
    // The account's id in the analytics, once it has been fetched.
    std::string _sanId;
    Callback<RequestHandler::CodeAnswer> _codeAnswered;
    // Owns the endings of the login under way.
    std::unique_ptr<Object> _login;
    DeeplinkHandler _deeplinkHandler;
    std::optional<TimespentService> _timespentService;
    RoutineHandle _timespentStart;
    RoutineHandle _sendEventCoroutine;
};

namespace GlimraAcceessHelper {
// The digits of a phone number without leading zeros and with 7 as the first; empty unless their count is in range.
std::string GetNumber(std::string phone_number, int minNumberCount, int maxNumberCount, bool additivePlusChar);
}

}

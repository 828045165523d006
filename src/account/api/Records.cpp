/*
 * Maps the records exchanged with the account server to their JSON keys. PhoneLoginApi writes most
 * of them as request bodies. Tokens goes the other way: its Read parses an answer and refuses an
 * incomplete pair. Each Describe is the single place that ties a member to its key, so a change
 * there changes what goes over the wire.
 */
#include "account/api/Records.h"

namespace PhoneLogin::DTO {

void LoginData::Describe(Fields<LoginData>& fields) {
    fields.Add("phone", &LoginData::phone);
    fields.Add("otp_code", &LoginData::otp_code);
    fields.Add("device_id", &LoginData::device_id);
    fields.Add("app_id", &LoginData::app_id);
}

void RequestHashOtpData::Describe(Fields<RequestHashOtpData>& fields) {
    fields.Add("phone", &RequestHashOtpData::phone);
    fields.Add("hashText", &RequestHashOtpData::hashText);
}

void UnlinkData::Describe(Fields<UnlinkData>& fields) {
    fields.Add("device_id", &UnlinkData::device_id);
    fields.Add("app_id", &UnlinkData::app_id);
}

// Here the app's id goes under "app_app_id", not under "app_id" as in the other records.
void StartUserData::Describe(Fields<StartUserData>& fields) {
    fields.Add("device_name", &StartUserData::device_name);
    fields.Add("start_date", &StartUserData::start_date);
    fields.Add("phone", &StartUserData::phone);
    fields.Add("app_app_id", &StartUserData::app_app_id);
}

// The key is "san_id" here but "san" in SubscriberEventsData, so the two records are not
// interchangeable.
void AverageCountAppsUserData::Describe(Fields<AverageCountAppsUserData>& fields) {
    fields.Add("phone", &AverageCountAppsUserData::phone);
    fields.Add("san_id", &AverageCountAppsUserData::san_id);
    fields.Add("app_id", &AverageCountAppsUserData::app_id);
}

void SubscriberEventsData::Describe(Fields<SubscriberEventsData>& fields) {
    fields.Add("san", &SubscriberEventsData::san);
    fields.Add("phone", &SubscriberEventsData::phone);
    fields.Add("date", &SubscriberEventsData::date);
    fields.Add("app_id", &SubscriberEventsData::app_id);
    fields.Add("version", &SubscriberEventsData::version);
    fields.Add("platform", &SubscriberEventsData::platform);
}

// Carries whole minutes, while TimespentUserAllAppData carries seconds; the key names the unit.
void TimespentAllUsersData::Describe(Fields<TimespentAllUsersData>& fields) {
    fields.Add("app_id", &TimespentAllUsersData::app_id);
    fields.Add("minutes", &TimespentAllUsersData::minutes);
}

void TimespentUserAllAppData::Describe(Fields<TimespentUserAllAppData>& fields) {
    fields.Add("phone", &TimespentUserAllAppData::phone);
    fields.Add("app_id", &TimespentUserAllAppData::app_id);
    fields.Add("seconds", &TimespentUserAllAppData::seconds);
}

void Tokens::Describe(Fields<Tokens>& fields) {
    fields.Add("access", &Tokens::access);
    fields.Add("refresh", &Tokens::refresh);
}

// Callers get both tokens or an exception, never half a pair: an answer with an access token and
// an empty refresh token throws. The message leaves out the answer's text, which might hold a
// token.
Tokens Tokens::Read(std::string_view json) {
    const auto tokens = Web::ReadRecord<Tokens>(json);
    if (!tokens || tokens->access.empty() || tokens->refresh.empty())
        throw Platform::DataError("The server's answer is not a pair of tokens");
    return *tokens;
}

}

#pragma once

#include "promo/web/Records.h"

// What the account server is sent and answers. Members are named as on the wire. None of it is fit for the log.
namespace PhoneLogin::DTO {

struct LoginData {
    static void Describe(Fields<LoginData>& fields);

    std::string phone;
    std::string otp_code;
    std::string device_id;
    std::string app_id;
};

// Asks for an SMS in the form that the device can read by itself.
struct RequestHashOtpData {
    static void Describe(Fields<RequestHashOtpData>& fields);

    std::string phone;
    std::string hashText;
};

struct UnlinkData {
    static void Describe(Fields<UnlinkData>& fields);

    std::string device_id;
    std::string app_id;
};

struct StartUserData {
    static void Describe(Fields<StartUserData>& fields);

    std::string device_name;
    DateTime start_date;
    std::string phone;
    std::string app_app_id;
};

struct AverageCountAppsUserData {
    static void Describe(Fields<AverageCountAppsUserData>& fields);

    std::string phone;
    std::string san_id;
    std::string app_id;
};

struct SubscriberEventsData {
    static void Describe(Fields<SubscriberEventsData>& fields);

    std::string san;
    std::string phone;
    std::string date;
    std::string app_id;
    std::string version;
    std::string platform;
};

struct TimespentAllUsersData {
    static void Describe(Fields<TimespentAllUsersData>& fields);

    std::string app_id;
    int64_t minutes = 0;
};

struct TimespentUserAllAppData {
    static void Describe(Fields<TimespentUserAllAppData>& fields);

    std::string phone;
    std::string app_id;
    int64_t seconds = 0;
};

// Two signed web tokens: the short-lived one that requests carry, and the one that buys a new pair.
struct Tokens {
    static void Describe(Fields<Tokens>& fields);
    // Throws DataError unless the answer holds both.
    static Tokens Read(std::string_view json);
    bool operator==(const Tokens&) const = default;

    std::string access;
    std::string refresh;
};

struct PluginSettings : Promo::PluginSettings {};

}

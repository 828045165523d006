#pragma once

#include "platform/Platform.h"

namespace Solvex::Glimra {

// The "account" section of config/settings.
struct AccountSettings {
    static void Describe(Fields<AccountSettings>& fields);
    static const AccountSettings& Get();

    // The account server's host, with a port or a path prefix if need be, and without a scheme.
    std::string _ip;
    // Follows the device's identifier, so that two apps on one device count as two.
    std::string _additiveId;
    // In force until the server gives others.
    std::string supportLink;
    std::string agreementLink;
    std::string privacyLink;
    // For a build without config/AnalyticsInfo.
    std::string fallbackAnalyticsKey;
};

}

/*
 * Ties the "account" section of config/settings to a typed record, which the rest of the package
 * reads through a const reference.
 */
#include "account/AccountSettings.h"

#include "platform/data/Content.h"

namespace Solvex::Glimra {

void AccountSettings::Describe(Fields<AccountSettings>& fields) {
    // The strings are the document's keys: a field can be renamed freely, its string only together
    // with the document.
    fields.Add("_ip", &AccountSettings::_ip);
    fields.Add("_additiveId", &AccountSettings::_additiveId);
    fields.Add("supportLink", &AccountSettings::supportLink);
    fields.Add("agreementLink", &AccountSettings::agreementLink);
    fields.Add("privacyLink", &AccountSettings::privacyLink);
    fields.Add("fallbackAnalyticsKey", &AccountSettings::fallbackAnalyticsKey);
}

const AccountSettings& AccountSettings::Get() {
    return *Platform::Content::Load<AccountSettings>("config/settings#account");
}

}

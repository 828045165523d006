/*
 * Binds the promo addresses to their names in the configuration and loads them on request.
 */
#include "promo/PromoSettings.h"

#include "platform/data/Content.h"

namespace Promo {

void Settings::Describe(Fields<Settings>& fields) {
    fields.Add("_serverPath", &Settings::_serverPath);
    fields.Add("_catalogPath", &Settings::_catalogPath);
    fields.Add("assetFolderPrefix", &Settings::assetFolderPrefix);
    fields.Add("supportLink", &Settings::supportLink);
    fields.Add("agreementLink", &Settings::agreementLink);
    fields.Add("privacyLink", &Settings::privacyLink);
}

const Settings& Settings::Get() {
    // The result is dereferenced without a check, so the section must be present.
    return *Platform::Content::Load<Settings>("config/settings#promo");
}

}

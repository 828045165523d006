#pragma once

#include "promo/web/Records.h"

namespace Promo {

// Ends as soon as the device has a network of any kind.
Wait InternetReachable();

// Asks the settings server whether a package is switched on for this build. Every failure means "off".
class Preloader : public Object {
public:
    // Always ends; IsPluginAvailable holds the answer from then on.
    Routine Preparing();

    bool IsPluginAvailable = false;

protected:
    virtual Task<bool> InitApp() = 0;

    // The record in an answer; where there is none, that is logged. `what` is "config" or "settings".
    template <class Record, class Package>
    static std::optional<Record> Read(const Response<Package>& response, std::string_view what, std::string_view name) {
        const auto record = response.IsSuccess() ? Web::ReadRecord<Record>(response.body) : std::nullopt;
        if (!record)
            Log::Error("#PreloadService# Fail to recieve remote {} '{}': {}", what, name,
                       response.IsSuccess() ? "NULL" : response.reasonPhrase);
        return record;
    }
};

}

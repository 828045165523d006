#pragma once

#include "platform/Platform.h"

namespace Solvex::Glimra {

// Reports, at most once a run, that the app was opened by a link of the campaign that the server names.
class DeeplinkHandler : public Object {
public:
    static constexpr const char* RemoteName = "adv-comp-name";

    // Also handles the link that launched the app.
    void Init();

private:
    Task<> OnDeepLinkActivated(std::string url);
    // Empty when the server names none.
    Task<std::string> GetAdvName();

    Subscription _listening;
};

}

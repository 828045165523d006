#pragma once

#include "platform/Platform.h"

// The publisher's pages: those of the settings, until the account server names others. The component asks it once,
// three seconds after the device is online and the account API is ready.
class Links : public Component {
public:
    static constexpr const char* SupportRmtKey = "support_bot";
    static constexpr const char* AgreementRmtKey = "agreement";
    static constexpr const char* PrivacyRmtKey = "privacy";

    static const std::string& Support();
    static const std::string& Agreement();
    static const std::string& Privacy();
    // The server has been asked, whatever came of it.
    static bool Initialized();

private:
    void Start() override { StartRoutine(SetLinks()); }
    Routine SetLinks();
    static Task<std::string> GetLink(std::string key);
};

namespace Solvex::Glimra::WebViewPresenter {
// Opens the address outside the app once a grown-up has let it, and then runs `then`.
void OpenBrowser(const std::string& url, Action then = {});
}

#pragma once

#include "promo/web/Records.h"

namespace Solvex::Glimra {

class GlimraSignInHandlerUI;

// Asks the account server whether the package is switched on for this build. Every failure means "off".
class PreloadService : public Object {
public:
    static constexpr const char* ActualPlatform = "Android";
    static inline Ref<PreloadService> Instance;

    PreloadService(GlimraSignInHandlerUI& glimraSignInHandlerUI, int bundlIdVersion,
                   CrossPromo::Utility::Store storeName);

    // IsPluginAwailable holds the answer when it ends.
    Routine Preparing();
    // The boot has gone on without the answer: one that comes later is dropped, and the package stays off for this run.
    void GiveUp() { _givenUp = true; }

    bool IsPluginAwailable = false;

private:
    Task<> SetPluginAwailable();

    Ref<GlimraSignInHandlerUI> _glimraSignInHandlerUI;
    int _bundlIdVersion;
    CrossPromo::Utility::Store _storeName;
    bool _givenUp = false;
};

}

#include "promo/web/Preloader.h"

#include "platform/device/SystemInfo.h"

namespace Promo {

Wait InternetReachable() {
    return Wait::Until([] { return Platform::SystemInfo::Current().internetReachable; });
}

Routine Preloader::Preparing() {
    co_await Wait::Frame();
    try {
        IsPluginAvailable = co_await InitApp();
    } catch (const Platform::DataError& problem) {
        Log::Error("#PreloadService# {}", problem.what());
    }
    Log::Info("#PreloadService# Prepare is done. Start plugin {}", Web::FlagText(IsPluginAvailable));
}

}

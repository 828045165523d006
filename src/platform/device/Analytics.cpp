/*
 * Logs each report and then raises it to the listeners. The configuration and the event share one
 * Global State, but Report doesn't look at the configuration, so reports go out before Activate
 * too. A later Activate replaces the earlier configuration.
 */
#include "platform/device/Analytics.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace Platform::Analytics {

namespace {

struct State {
    std::optional<Configuration> activation;
    Event<std::string, std::string> reported;
};

}

void Activate(Configuration configuration) {
    Global<State>().activation = std::move(configuration);
}

const std::optional<Configuration>& Activation() {
    return Global<State>().activation;
}

void Report(const std::string& name, const std::string& parametersJson) {
    Log::Info("Analytics event: {}{}{}", name, parametersJson.empty() ? "" : " ", parametersJson);
    Reported().RaiseGuarded(name, parametersJson);
}

Event<std::string, std::string>& Reported() {
    return Global<State>().reported;
}

}

#pragma once

#include "platform/events/Event.h"

#include <optional>
#include <string>

// Usage events. They go to the log as "Analytics event: <name> <parameters>"; nothing leaves the computer.
namespace Platform::Analytics {

struct Configuration {
    std::string apiKey;
    // The app was installed before analytics came to it.
    bool firstActivationAsUpdate = false;
    bool locationTracking = false;
};

void Activate(Configuration configuration);
// Absent until Activate.
const std::optional<Configuration>& Activation();

void Report(const std::string& name, const std::string& parametersJson = {});
// Raised with the name and the parameters of every report.
Event<std::string, std::string>& Reported();

}

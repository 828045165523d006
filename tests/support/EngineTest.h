#pragma once

#include "platform/Platform.h"
#include "platform/core/Engine.h"
#include "platform/headless/SteppedClock.h"

#include <gmock/gmock.h>
#include <map>

// A test with a running engine on a stepped clock and an empty data folder. The fixture is an Object, so `this` can
// own handlers. The test fails if an error or exception is logged that it didn't take with TakeErrors.
class EngineTest : public testing::Test, public Object {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Run(double seconds);
    // Stops dead and starts a new engine on the same data folder.
    void Restart();

    // Instantiates a template given as YAML.
    Ref<Node> Build(const std::string& yaml, Ref<Node> parent = {});

    // The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    Platform::SteppedClock clock;
    std::filesystem::path dataFolder;
    // Taken at the next Restart.
    Platform::IKeyring* keyring = nullptr;
    std::optional<Platform::Engine> engine;
    // Every line so far, of any level.
    std::vector<std::string> logLines;

private:
    std::vector<std::string> _errors;
    int _builtCount = 0;
};

// Marks a share folder of the test's own as a test's, so that it is read as it stands without a list of shipped files.
void MarkAsTests(const std::filesystem::path& share);
// The list of shipped files as the build writes it for these, by their path under the share folder, with their bytes.
std::string ShippedListOf(const std::map<std::string, std::string>& files);

// The message of what the call throws, or "" when it doesn't.
std::string ErrorOf(const std::function<void()>& call);

/*
 * Gives a test an engine driven by hand, frame by frame, with a data folder made for that test
 * alone. The constructor subscribes to the log before it starts the engine, so errors logged at
 * start-up count too. The destructor ends the engine, then checks the errors, then removes the
 * folder. The free functions below it prepare share folders and turn exceptions into text.
 */
#include "support/EngineTest.h"

#include "platform/data/Content.h"
#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/data/Shipped.h"
#include "support/ReadFile.h"

#include <cstdlib>

namespace {

constexpr double FrameSeconds = 1.0 / 60;

}

EngineTest::EngineTest() {
    std::string folder = std::filesystem::temp_directory_path() / "tofkin-test-XXXXXX";
    // mkdtemp writes the unique name over the six X in place, so the string it changed is the path
    // to keep.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("Can't make a temporary folder");
    dataFolder = folder;
    Log::SetEcho(false);
    Log::Written().Add(this, [this](Log::Level level, const std::string& line) {
        logLines.push_back(line);
        if (level >= Log::Level::Error)
            _errors.push_back(line);
    });
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends before the check, so that an error it logs on its way out still fails the
    // test.
    engine.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "The test left logged errors behind";
    std::filesystem::remove_all(dataFolder);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(FrameSeconds);
        engine->Step(FrameSeconds);
    }
}

void EngineTest::Run(double seconds) {
    // Rounded to the nearest frame, as the division isn't exact: 0.5 seconds is 30 frames, and
    // less than half a frame is none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void EngineTest::Restart() {
    // The clock is left alone, so the new engine goes on from the time that the old one reached.
    engine.reset();
    engine.emplace(Platform::Engine::Options{.dataFolder = dataFolder, .clock = &clock, .keyring = keyring});
}

Ref<Node> EngineTest::Build(const std::string& yaml, Ref<Node> parent) {
    // Each call gets a new name, test1 and then test2, so a second template doesn't replace the
    // first.
    const std::string name = fmt::format("test{}", ++_builtCount);
    Platform::Content::Provide("templates/" + name, yaml);
    return Template(name).Instantiate(parent);
}

void MarkAsTests(const std::filesystem::path& share) {
    std::filesystem::create_directories(share);
    WriteFile(share / Platform::Shipped::DeveloperMark, "A test's share folder.\n");
}

std::string ShippedListOf(const std::map<std::string, std::string>& files) {
    const auto line = [](std::string_view bytes, std::string_view file) {
        std::string digest;
        // The cast keeps a byte above 127 from being formatted as a negative number.
        for (const char byte : Platform::Crypto::Sha256(bytes))
            digest += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        return fmt::format("{} {} {}\n", digest, bytes.size(), file);
    };
    std::string list;
    for (const auto& [file, bytes] : files)
        list += line(bytes, file);
    // The last line covers all the lines before it, under the list's own name. It must come last,
    // as its digest can't include itself.
    return list + line(list, Platform::Shipped::ListFile);
}

// An exception with an empty message looks the same as none, and one that isn't a std::exception
// passes through.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

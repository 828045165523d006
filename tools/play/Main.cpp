/*
 * Plays a script against a Driver from the command line. The arguments fill the driver's options
 * and a Request, then the script runs, the game is quit if it still runs, and the statistics are
 * written if a file was named for them. The exit code tells the outcomes apart: 0 when the script
 * held, 1 when the play-through failed, 2 when an exception reached main, as it does for arguments
 * that make no sense.
 */
#include "platform/data/Files.h"
#include "platform/data/Numbers.h"
#include "play/Driver.h"
#include "play/Script.h"

#include <iostream>
#include <span>
#include <unistd.h>

using namespace Platform;

namespace {

constexpr const char* Usage =
    R"(Usage: tofkin-play [--data DIR] [--seed N] [--clock 2026-01-01T12:00:00] [--size 540x960] [--language English]
                   [--draw] [--window] [--stats FILE] [--shots DIR] [--verbose] SCRIPT
SCRIPT may be - for standard input. Its lines are described in docs/playthroughs.md.
)";

struct Request {
    std::filesystem::path script;
    std::filesystem::path statsFile;
    bool verbose = false;
};

template <class T> T Understood(const std::optional<T>& value, std::string_view text) {
    if (!value)
        throw std::invalid_argument(fmt::format("can't make sense of '{}'", text));
    return *value;
}

// Both sides must be above zero; one that can't be read counts as 0 and is refused with the rest.
// For "540x960" cross is 3. Without an x, cross + 1 wraps round to 0, so substr stays in range and
// the test for npos refuses the text.
glm::ivec2 ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    const glm::ivec2 size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                          ParseNumber<int>(text.substr(cross + 1)).value_or(0));
    return Understood(cross != text.npos && size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt, text);
}

void SetOption(std::string_view option, std::string_view value, Play::Driver& driver, Request& request) {
    if (option == "--data")
        driver.options.dataFolder = std::filesystem::absolute(value);
    else if (option == "--shots")
        driver.options.shotFolder = value;
    else if (option == "--stats")
        request.statsFile = value;
    else if (option == "--seed")
        driver.options.seed = Understood(ParseNumber<uint64_t>(value), value);
    else if (option == "--clock")
        driver.clock.now = Understood(DateTime::ParseIso(value), value).WithKind(DateTime::Kind::Utc);
    else if (option == "--size")
        driver.options.size = ParseSize(value);
    else if (option == "--language")
        driver.options.language = Understood(ParseEnum<SystemLanguage>(value), value);
    else
        throw std::invalid_argument(fmt::format("there is no option {}", option));
}

// An option with a value takes the next argument whatever it looks like, and one that stands last
// falls through to the error. A lone "-" doesn't start with two dashes, so it passes as the
// script. A second bare argument is refused.
Request ReadArguments(std::span<char*> arguments, Play::Driver& driver) {
    Request request;
    for (size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "--draw")
            driver.options.draw = true;
        else if (argument == "--window")
            driver.options.window = true;
        else if (argument == "--verbose")
            request.verbose = true;
        else if (argument.starts_with("--") && at + 1 < arguments.size())
            SetOption(argument, arguments[++at], driver, request);
        else if (!argument.starts_with("--") && request.script.empty())
            request.script = argument;
        else
            throw std::invalid_argument(fmt::format("didn't expect '{}'", argument));
    }
    if (request.script.empty())
        throw std::invalid_argument("no script is named");
    return request;
}

bool PlayThrough(const Request& request, Play::Driver& driver) {
    const bool piped = request.script == "-";
    try {
        Log::SetEcho(request.verbose);
        Play::Script script(driver);
        script.trace = request.verbose;
        script.Run(piped ? std::string(std::istreambuf_iterator(std::cin), {})
                         : Files::Read(request.script, Play::MostFileBytes),
                   piped ? "input" : request.script, request.script.parent_path());
        // The script may have quit the game itself. An exception from quitting here fails the
        // play-through like one from a line.
        if (driver.IsRunning())
            driver.Quit();
        if (!request.statsFile.empty())
            Files::Replace(request.statsFile, driver.statistics.ToJson(Play::Driver::FrameRate), Play::MostFileBytes);
        return true;
    } catch (const std::exception& problem) {
        // Standard output may be buffered, so without this the script's own output could appear
        // after the failure.
        std::fflush(stdout);
        fmt::print(stderr, "FAILED {}\n\n", problem.what());
        // The process id tells piped runs apart, as they have no file name to go by;
        // "tests/shop.txt" gives "shop".
        fmt::print(stderr, "{}",
                   driver.Diagnose(piped ? fmt::format("play-{}", getpid()) : request.script.stem().string()));
        return false;
    }
}

}

int main(int count, char** arguments) {
    Play::Driver driver;
    try {
        const Request request = ReadArguments(std::span(arguments, count).subspan(1), driver);
        return PlayThrough(request, driver) ? 0 : 1;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "tofkin-play: {}\n{}", problem.what(), Usage);
        return 2;
    }
}

#include "platform/desktop/Browser.h"

#include "platform/desktop/Signals.h"
#include "platform/device/App.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace Platform;
using namespace std::chrono_literals;

class BrowserTest : public EngineTest {
protected:
    BrowserTest() {
        App::UrlNotOpened().Add(this, [this](const std::string& url) { told.push_back(url); });
    }

    // An opener that runs these lines of the shell, after writing down what it was given in its own file, beside it:
    // whole, or not at all.
    std::string Opener(const std::string& name, const std::string& lines) {
        const auto file = dataFolder / name;
        std::ofstream(file) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" >\"$0.part\" && mv \"$0.part\" \"$0.given\"\n"
                            << lines << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file;
    }

    // What the opener was given; empty where it never ran. A machine with every core busy may start it late.
    static std::string Given(const std::string& opener) {
        const std::string given = opener + ".given";
        for (int tries = 0; tries < 250 && !std::filesystem::exists(given); ++tries)
            std::this_thread::sleep_for(20ms);
        return std::filesystem::exists(given) ? ReadFile(given) : "";
    }

    // Watches for a second of real time, as the window does at every frame.
    void Watch(Browser& browser) {
        for (int frame = 0; frame < 50; ++frame) {
            std::this_thread::sleep_for(20ms);
            Step();
            browser.Watch();
        }
    }

    std::vector<std::string> told;
};

// SDL's opener said that it had opened the address whatever became of it: it forks a copy that starts xdg-open and
// reports only that the copy started. So the computer's own opener is run, and its answer heard.
TEST_F(BrowserTest, AnAddressThatTheComputerCantOpenIsToldOf) {
    const std::string url = "https://tofkin.example/legal/privacy?a=1&b=2;$(id) 'x'";
    const struct {
        const char* what;
        std::string opener;
        bool told;
        bool runs = true;
    } cases[] = {
        {"no method", Opener("none", "echo 'xdg-open: no method available' >&2\nexit 3"), true},
        {"a browser that opened it", Opener("opens", "exit 0"), false},
        {"a browser that goes on", Opener("goes-on", "sleep 3"), false},
        {"an opener that is killed", Opener("killed", "kill -9 $$"), true},
        {"no opener", (dataFolder / "missing").string(), true, false},
    };
    for (const auto& [what, opener, tellsOfIt, runs] : cases) {
        SCOPED_TRACE(what);
        told.clear();
        Browser browser(opener);
        const auto started = std::chrono::steady_clock::now();
        browser.Open(url);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 500ms) << "it never waits";
        // The address is its one argument, as it stands: no shell reads it.
        if (runs) {
            EXPECT_EQ(Given(opener), "1|" + url + "|");
        } else {
            EXPECT_FALSE(std::filesystem::exists(opener + ".given"));
        }
        Watch(browser);
        EXPECT_EQ(told, tellsOfIt ? std::vector{url} : std::vector<std::string>{});
    }
}

// One that fails long after it started is a browser that it ran, and that has ended; the page had opened.
TEST_F(BrowserTest, AnOpenerThatFailsLongAfterItStartedIsNotToldOf) {
    Browser browser(Opener("late", "sleep 0.5\nexit 1"));
    browser.Open("https://tofkin.example/help");
    Run(Browser::TellingSeconds + 1);
    Watch(browser);
    EXPECT_THAT(told, testing::IsEmpty());
}

// Neither running nor waiting to be reaped.
bool HasEnded(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string pid, name, state;
    return !(stat >> pid >> name >> state) || state == "Z";
}

// The copies of the game that a library forks end with it; the browser doesn't.
TEST_F(BrowserTest, TheBrowserLivesOnAfterTheGame) {
    const std::string opener = Opener("stays", "echo $$ >\"$0.pid\"\nexec sleep 30");
    const pid_t game = fork();
    if (game == 0) {
        Signals::Handle();
        Browser(opener).Open("https://tofkin.example/help");
        for (;;)
            pause();
    }
    for (int tries = 0; tries < 250 && !std::filesystem::exists(opener + ".pid"); ++tries)
        std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(100ms);
    const pid_t browser = std::stoi(ReadFile(opener + ".pid"));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(HasEnded(browser));
    kill(browser, SIGKILL);
}

}

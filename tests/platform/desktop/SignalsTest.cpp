#include "platform/desktop/Signals.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Neither running nor waiting to be reaped.
bool HasEnded(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string pid, name, state;
    return !(stat >> pid >> name >> state) || state == "Z";
}

TEST(SignalsTest, ACopyOfTheGameThatALibraryForksEndsWithIt) {
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    // A game of its own, which forks a copy that would wait for good, as SDL's message box does.
    const pid_t game = fork();
    if (game == 0) {
        Platform::Signals::Handle();
        const pid_t copy = fork();
        if (copy == 0) {
            for (;;)
                pause();
        }
        if (write(told[1], &copy, sizeof copy) != static_cast<ssize_t>(sizeof copy))
            _exit(1);
        for (;;)
            pause();
    }
    pid_t copy = 0;
    ASSERT_EQ(read(told[0], &copy, sizeof copy), static_cast<ssize_t>(sizeof copy));
    close(told[0]);
    close(told[1]);
    EXPECT_FALSE(HasEnded(copy));

    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    for (int tries = 0; tries < 100 && !HasEnded(copy); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(HasEnded(copy));
    kill(copy, SIGKILL);
}

}

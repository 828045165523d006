#include "platform/data/FolderLock.h"

#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Platform::FolderLock;

// The exit status of `body`, run in a process of its own.
int InAnotherProcess(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FolderLockTest, OneProcessAtATimeHoldsAFolderAndOneThatEndsHoweverLetsGo) {
    std::string folder = std::filesystem::temp_directory_path() / "tofkin-lock-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const auto anotherTakes = [&] { return InAnotherProcess([&] { return FolderLock::Take(folder) ? 0 : 1; }); };

    EXPECT_EQ(anotherTakes(), 0);
    {
        const std::optional<FolderLock> held = FolderLock::Take(folder);
        ASSERT_TRUE(held);
        EXPECT_EQ(anotherTakes(), 1);
    }
    EXPECT_EQ(anotherTakes(), 0);

    // Killed, it lets go all the same.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const std::optional<FolderLock> held = FolderLock::Take(folder);
        const char taken = held ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1)
            _exit(1);
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_FALSE(FolderLock::Take(folder));
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FolderLock::Take(folder));
    close(ready[0]);
    close(ready[1]);
    std::filesystem::remove_all(folder);
}

}

#include "platform/data/FolderLock.h"

#include "support/InTheWay.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Platform::FolderLock;
namespace fs = std::filesystem;

// The exit status of `body`, run in a process of its own.
int InAnotherProcess(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path MakeFolder() {
    std::string folder = fs::temp_directory_path() / "tofkin-lock-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("can't make a temporary folder");
    return folder;
}

int AnotherTakes(const fs::path& folder) {
    return InAnotherProcess([&] { return FolderLock::Take(folder) ? 0 : 1; });
}

TEST(FolderLockTest, OneProcessAtATimeHoldsAFolderAndOneThatEndsHoweverLetsGo) {
    const fs::path folder = MakeFolder();
    EXPECT_EQ(AnotherTakes(folder), 0);
    {
        const std::optional<FolderLock> held = FolderLock::Take(folder);
        ASSERT_TRUE(held);
        EXPECT_EQ(AnotherTakes(folder), 1);
    }
    EXPECT_EQ(AnotherTakes(folder), 0);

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
    fs::remove_all(folder);
}

// Whatever stands in place of the file `lock`, and whether or not the folder can be written, a second copy is kept out.
TEST(FolderLockTest, NothingInTheFolderLetsASecondCopyIn) {
    enum class Fixed { Nothing, TheFile, TheFolder };
    const auto file = [](const fs::path& folder) { std::ofstream(folder / FolderLock::FileName).put('\n'); };
    const struct {
        const char* what;
        std::function<void(const fs::path& folder)> lay;
        Fixed fixed = Fixed::Nothing;
    } cases[] = {
        {"a lock file of an earlier run", file},
        {"a folder", [](const fs::path& folder) { fs::create_directories(folder / "lock/inside"); }},
        {"an immutable file", file, Fixed::TheFile},
        {"a dangling link", [](const fs::path& folder) { fs::create_symlink(folder / "nowhere", folder / "lock"); }},
        {"a link to a folder",
         [](const fs::path& folder) {
             fs::create_directory(folder / "elsewhere");
             fs::create_directory_symlink(folder / "elsewhere", folder / "lock");
         }},
        {"a link to an endless device",
         [](const fs::path& folder) { fs::create_symlink("/dev/zero", folder / "lock"); }},
        {"a FIFO", [](const fs::path& folder) { ASSERT_EQ(mkfifo((folder / "lock").c_str(), 0600), 0); }},
        {"a folder that can't be written, with the lock file", file, Fixed::TheFolder},
        {"a folder that can't be written, without it", [](const fs::path&) {}, Fixed::TheFolder},
    };
    for (const auto& [what, lay, fixed] : cases) {
        SCOPED_TRACE(what);
        const fs::path folder = MakeFolder();
        const std::shared_ptr<void> remove(nullptr, [&](void*) { fs::remove_all(folder); });
        lay(folder);
        std::optional<InTheWay::Immutable> fix;
        if (fixed != Fixed::Nothing && !fix.emplace(fixed == Fixed::TheFile ? folder / "lock" : folder)) {
            fix.reset();
            // Only root can fix a file in place: the case is tried again where the test is root of its own.
            ASSERT_EQ(InTheWay::RunAgainAsRootOfItsOwn(), 0) << "where it is root, the case failed or stayed free";
            return;
        }
        {
            const std::optional<FolderLock> held = FolderLock::Take(folder);
            ASSERT_TRUE(held);
            EXPECT_EQ(AnotherTakes(folder), 1) << "a second copy plays on the same folder";
        }
        EXPECT_EQ(AnotherTakes(folder), 0);
    }
}

// Earlier builds locked only the file `lock`. A copy of one keeps this build's out, and this build's keeps it out.
TEST(FolderLockTest, ACopyOfAnEarlierBuildAndOneOfThisBuildKeepEachOtherOut) {
    const fs::path folder = MakeFolder();
    const fs::path path = folder / FolderLock::FileName;
    const auto earlierTakes = [&] {
        return InAnotherProcess([&] {
            const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
            return file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? 0 : 1;
        });
    };
    {
        const std::optional<FolderLock> held = FolderLock::Take(folder);
        ASSERT_TRUE(held);
        EXPECT_EQ(earlierTakes(), 1);
    }
    const int earlier = open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(earlier, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(AnotherTakes(folder), 1);
    close(earlier);
    EXPECT_EQ(AnotherTakes(folder), 0);
    fs::remove_all(folder);
}

// Where it can be written, a folder that can't be locked can't be played in: a second copy could save over the first.
TEST(FolderLockTest, AFolderThatCanBeWrittenButNotLockedIsNotPlayedIn) {
    const fs::path folder = MakeFolder();
    fs::create_directories(folder / "lock/inside");
    // Files can be made in it, but it can't be opened to be locked. Root would open it all the same.
    const int status = InAnotherProcess([&] {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 &&
            (chown(folder.c_str(), Nobody, Nobody) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            return 2;
        fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
        try {
            FolderLock::Take(folder);
        } catch (const std::runtime_error& problem) {
            return std::string_view(problem.what()).find(folder.string()) != std::string_view::npos ? 0 : 3;
        }
        return 1;
    });
    EXPECT_EQ(status, 0) << (status == 1 ? "it was taken" : "the case couldn't be laid out");
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
}

}

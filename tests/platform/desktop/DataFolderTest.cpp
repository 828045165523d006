#include "platform/desktop/DesktopHost.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sets a variable of the environment for the test's length, or unsets it for nullptr.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

}

// A HOME that names no folder would put the save wherever the game was started.
TEST(DataFolderTest, WithoutAHomeItIsInTheHomeOfThePasswordDatabase) {
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user && user->pw_dir && user->pw_dir[0] == '/');
    const std::string name = fmt::format("tofkin-test-{}", getpid());
    const fs::path expected = fs::path(user->pw_dir) / ".local/share" / name;
    const Variable data("XDG_DATA_HOME", nullptr);
    for (const char* home : std::initializer_list<const char*>{"", "relative/home", nullptr}) {
        const Variable set("HOME", home);
        EXPECT_EQ(Platform::MakeDataFolder(name.c_str()), expected) << (home ? home : "no HOME");
        EXPECT_TRUE(fs::is_directory(expected));
        fs::remove(expected);
    }
    const fs::path home = fs::temp_directory_path() / name;
    const Variable set("HOME", home.c_str());
    EXPECT_EQ(Platform::MakeDataFolder(name.c_str()), home / ".local/share" / name);
    fs::remove_all(home);
}

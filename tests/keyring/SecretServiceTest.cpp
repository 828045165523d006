/*
 * Tests that secrets land in the desktop's keyring, or in the preferences file when no keyring
 * answers. Secrets are written through the engine and then looked for from outside, with the
 * desktop's own tool and in the raw file. Restarting the engine in between shows that a value was
 * really stored and not just remembered.
 */
#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/data/Preferences.h"
#include "platform/data/Secrets.h"
#include "platform/desktop/SecretServiceKeyring.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

#include <cstdio>

// tools/dev/with-keyring runs these: those of SecretServiceTest on a session bus of their own, with a keyring daemon
// that holds nothing yet, and those of NoSecretServiceTest with a bus address that leads nowhere.
namespace {

using testing::HasSubstr;
using testing::Not;
namespace Secrets = Platform::Secrets;
namespace Preferences = Platform::Preferences;

class SecretServiceTest : public EngineTest {
protected:
    // The keyring is set before the restart, so that the engine comes up with it.
    SecretServiceTest() {
        keyring = &desktop;
        Restart();
    }

    // Settings are provided again after each restart. Their name and identifier are what the first
    // test expects in the item's label and schema.
    void Restart() {
        EngineTest::Restart();
        Platform::Content::Provide("config/settings",
                                   "app: {name: Kept, identifier: org.example.kept, version: 1, firstScene: None}");
    }

    // A missing file reads as empty text, so checks that something is not in the file also pass
    // when there is none.
    std::string File() const {
        const auto file = dataFolder / "preferences.json";
        return exists(file) ? ReadFile(file) : "";
    }

    // What the desktop's own tool finds for these words.
    static std::string SecretTool(const std::string& words) {
        // Error output is joined in, so a complaint from the tool shows up in the comparison; an
        // empty result means it found and said nothing.
        std::string output;
        FILE* tool = popen(("secret-tool " + words + " 2>&1").c_str(), "r");
        for (char part[256]; tool && fgets(part, sizeof part, tool);)
            output += part;
        if (tool)
            pclose(tool);
        return output;
    }

    int Logged(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    Platform::SecretServiceKeyring desktop;
};

using NoSecretServiceTest = SecretServiceTest;

TEST_F(SecretServiceTest, KeepsSecretsInTheDesktopsKeyringUnderTheGamesName) {
    EXPECT_FALSE(Secrets::Has("pair"));
    Secrets::Set("pair", R"({"access":"a1"})");
    EXPECT_EQ(SecretTool("lookup key pair"), R"({"access":"a1"})");
    const std::string item = SecretTool("search --all key pair");
    EXPECT_THAT(item, HasSubstr("label = Kept: pair"));
    EXPECT_THAT(item, HasSubstr("schema = org.example.kept"));

    Restart();
    Secrets::Set("pair", R"({"access":"a2"})");
    Restart();
    EXPECT_EQ(Secrets::Get("pair"), R"({"access":"a2"})");
    EXPECT_THAT(File(), Not(HasSubstr("a2")));
    Secrets::Delete("pair");
    EXPECT_EQ(SecretTool("lookup key pair"), "");
    Restart();
    EXPECT_FALSE(Secrets::Has("pair"));
    EXPECT_EQ(Logged("keyring"), 0);
}

TEST_F(SecretServiceTest, MovesASecretOutOfThePreferencesAtItsFirstUse) {
    Preferences::SetString("old", "left in the file");
    Preferences::SetString("other", "kept");
    Preferences::Save();
    Restart();
    // Asking is enough to move the secret. The other preference was never asked for as a secret
    // and stays in the file.
    EXPECT_TRUE(Secrets::Has("old"));
    EXPECT_EQ(SecretTool("lookup key old"), "left in the file");
    EXPECT_THAT(File(), Not(HasSubstr("left in the file")));
    EXPECT_THAT(File(), HasSubstr("kept"));
    EXPECT_EQ(Logged("'old' has moved from the preferences into the desktop's keyring"), 1);
    Restart();
    EXPECT_EQ(Secrets::Get("old"), "left in the file");
    // A restart doesn't empty the keyring, so the test takes its item out again.
    Secrets::Delete("old");
}

TEST_F(NoSecretServiceTest, KeepsSecretsInThePreferencesAndSaysSoOnce) {
    Secrets::Set("pair", "first");
    Secrets::Set("pair", "second");
    // Nothing here calls Preferences::Save, so Set itself has to write the file.
    EXPECT_THAT(File(), HasSubstr("second"));
    EXPECT_EQ(Secrets::Get("pair"), "second");
    EXPECT_EQ(Logged("are kept in preferences.json"), 1);
    EXPECT_EQ(Logged("the desktop's keyring doesn't answer"), 1);
    Restart();
    EXPECT_EQ(Secrets::Get("pair"), "second");
    Secrets::Delete("pair");
    EXPECT_THAT(File(), Not(HasSubstr("second")));
}

}

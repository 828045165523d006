/*
 * Checks the encodings, digest and cipher against fixed texts, so that a change which still
 * round-trips but alters the bytes is caught.
 */
#include "platform/data/Crypto.h"

#include <gmock/gmock.h>

using namespace Platform::Crypto;

TEST(Crypto, Base64RoundTripsAndRefusesDamage) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xfb\xff", 3), "APv/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        // Whitespace around the text is allowed, unlike the faults below: missing, excess or
        // misplaced padding and foreign characters.
        EXPECT_EQ(FromBase64(" " + text + "\n"), bytes);
    }
    for (const char* damaged : {"Zg", "Z===", "Zg=v", "Zg==Zm9v", "Zm9!", "Zm9v----"})
        EXPECT_EQ(FromBase64(damaged), std::nullopt) << damaged;
    EXPECT_EQ(FromBase64Url("-_8"), "\xfb\xff");
}

TEST(Crypto, Sha256MatchesAKnownDigest) {
    EXPECT_EQ(ToBase64(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Crypto, DesMatchesAKnownTextAndNoticesDamage) {
    const std::string salt = "Tc4mWs9kLp6oEu1N";
    const std::string iv = salt.substr(0, 8);
    const std::string key = Pbkdf2HmacSha1("Qw7tPa3xHn2bVz8R", salt, 10, 8);
    const std::string encrypted = EncryptDesCbc("GameState", key, iv);
    // The salt goes in front of the encrypted bytes, and its first 8 serve as the IV. Nine bytes
    // of text are padded to 16, which makes 32 in all.
    EXPECT_EQ(ToBase64(salt + encrypted), "VGM0bVdzOWtMcDZvRXUxTgkoepEkpfTyz8j+7d2Rkv0=");
    EXPECT_EQ(DecryptDesCbc(encrypted, key, iv), "GameState");
    // Fifteen bytes aren't a whole number of 8-byte blocks.
    EXPECT_THROW(DecryptDesCbc(encrypted.substr(1), key, iv), std::runtime_error);
    EXPECT_THROW(DecryptDesCbc(encrypted, "wrongkey", iv), std::runtime_error);
    EXPECT_THROW(EncryptDesCbc("text", key, "short"), std::runtime_error);
}

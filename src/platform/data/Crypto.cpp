/*
 * Wraps OpenSSL's encodings, digest, key derivation and DES for strings of bytes. In, Out and Size
 * adapt strings to its pointers and int lengths, and output strings are sized before the library
 * writes into them. Failures of the ciphers, digest and key derivation go through Check and throw,
 * while malformed Base64 comes back as an absent value. Both DES directions share RunDes, and the
 * web form of Base64 is rewritten into the standard one and decoded there.
 */
#include "platform/data/Crypto.h"

#include <algorithm>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace Platform::Crypto {

namespace {

constexpr size_t DesBlock = 8;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Check(bool succeeded, const char* problem) {
    if (succeeded)
        return;
    // The queue is shared with HTTPS, which would take the leftovers for its own.
    ERR_clear_error();
    throw std::runtime_error(problem);
}

std::string RunDes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    Check(key.size() == DesBlock && iv.size() == DesBlock, "A DES key and its IV have 8 bytes each");
    // Triple DES with one key three times is single DES, and needs no legacy provider.
    const std::string tripled = std::string(key).append(key).append(key);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(cipher && EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, In(tripled), In(iv), encrypt),
          "DES is not available");

    // Padding adds 1 to 8 bytes when encrypting, so 16 bytes become 24. One spare block is room
    // enough either way, and the resize below cuts off what was not used.
    std::string output(input.size() + DesBlock, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Size(input)) &&
              EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail),
          "The data is damaged, or the key is wrong");
    output.resize(body + tail);
    return output;
}

}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // encoder also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Size(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The decoder takes "=" anywhere as a zero and counts it, and overlooks some stray characters at the end.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Padding counts everything from the first "=" to the end. "TW=u" therefore has 2 and is
    // refused for its last character, and "T=Eu" has 3 and is refused outright.
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && digits.back() != '='))
        return std::nullopt;
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), Size(digits)) != Size(bytes))
        return std::nullopt;
    // The decoder yields 3 bytes for every 4 characters, padded or not: "TWE=" gives 3, of which
    // the last is dropped to leave "Ma".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Rounds the length up to a multiple of 4: 6 characters get "==". A length of 5 would get
    // three, which FromBase64 refuses.
    standard.resize((standard.size() + 3) / 4 * 4, '=');
    return FromBase64(standard);
}

std::string Sha256(std::string_view bytes) {
    // A SHA-256 digest always has 32 bytes, so its length need not be asked for.
    std::string digest(32, '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr), "No digest was made");
    return digest;
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, size_t length) {
    // The length of this string tells the derivation how many bytes to make.
    std::string key(length, '\0');
    Check(
        PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations, Size(key), Out(key)),
        "No key could be derived");
    return key;
}

std::string EncryptDesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunDes(plain, key, iv, true);
}

std::string DecryptDesCbc(std::string_view encrypted, std::string_view key, std::string_view iv) {
    return RunDes(encrypted, key, iv, false);
}

}

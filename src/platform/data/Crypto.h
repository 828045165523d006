#pragma once

#include <optional>
#include <string>
#include <string_view>

// Encodings and the cipher of the save format. Strings here are bytes.
namespace Platform::Crypto {

std::string ToBase64(std::string_view bytes);
// Standard, padded Base64; white space is skipped. Absent for anything else.
std::optional<std::string> FromBase64(std::string_view text);
// The form in web tokens: "-" and "_", and padding optional.
std::optional<std::string> FromBase64Url(std::string_view text);

// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, size_t length);

// DES in CBC mode with PKCS#7 padding. Both throw std::runtime_error unless key and IV have 8 bytes each;
// decrypting also does for a partial block or bad padding.
std::string EncryptDesCbc(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptDesCbc(std::string_view encrypted, std::string_view key, std::string_view iv);

}

#pragma once

#include "platform/Platform.h"
#include "platform/net/Net.h"

// What the web clients of the advertising and account packages have in common.
namespace Web {

using Platform::Net::RequestResult;

// Makes the addresses and requests of a JSON service.
class HttpBase {
public:
    NAMED_MEMBER_ENUM(RequestType, POST, GET, PUT);

    static constexpr std::string_view RootApi = "/api";
    static constexpr std::string_view ContentType = "Content-Type";
    static constexpr std::string_view AppJson = "application/json";
    // Seconds.
    static constexpr int TimeOut = 59;

    // The host, with a port or a path prefix if need be, and without a scheme.
    explicit HttpBase(std::string serverPath) : _serverPath(std::move(serverPath)) {}

    // "https://host/api/name/data". The name is lower-cased; nothing is escaped.
    std::string GetHttpPath(const std::string& apiName, const std::string& apiData = "", bool api = true) const;
    // For Platform::Net::Send. An empty token sends no Authorization header.
    static Platform::Net::HttpRequest CreateWebRequest(std::string path, RequestType type,
                                                       const std::string& accessToken = "", std::string uploadBody = "",
                                                       bool timeOut = true);

private:
    std::string _serverPath;
};

std::string Lowered(std::string text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// "True" or "False", as servers and logs spell a flag.
const char* FlagText(bool flag);
// Either word in any letter case, with blanks around it or not.
std::optional<bool> ParseFlag(std::string_view text);

// The text of one JSON string, number or flag; empty for null and for no text at all. Throws DataError on anything
// else. No error of these readers quotes the answer, which may hold secrets.
std::string DecodeValue(std::string_view json);

namespace Detail {
bool ReadRecord(const Platform::TypeInfo& type, void* record, std::string_view json);
}

// Reads an answer leniently: keys match in any letter case, unknown ones and nulls are skipped, and numbers and flags
// may be quoted. Empty for null and for no text at all; throws DataError for what can't be converted.
template <class T> std::optional<T> ReadRecord(std::string_view json) {
    T record;
    return Detail::ReadRecord(Platform::TypeOf<T>(), &record, json) ? std::optional(std::move(record)) : std::nullopt;
}

// One line of JSON, members in the order described.
template <class T> std::string WriteRecord(const T& record) {
    return Platform::WriteValue(record, Platform::DataFormat::Plain).ToJson();
}

}

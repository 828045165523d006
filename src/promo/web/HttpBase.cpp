#include "promo/web/HttpBase.h"

#include <algorithm>

namespace Web {

using Platform::DataError;
using Platform::Value;

namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

Value Parse(std::string_view json) {
    return Trimmed(json).empty() ? Value() : Value::ParseJson(json, "The server's answer");
}

const Value* FindInAnyCase(const Value& map, const std::string& key) {
    if (const Value* exact = map.Find(key))
        return exact;
    for (const auto& member : map.Members())
        if (Lowered(member.key) == Lowered(key))
            return &member.value;
    return nullptr;
}

// A plain scalar serves as a text, a number or a flag, whichever the field wants.
Value Loosened(const Value& value, const Platform::Field& field) {
    if (!value.IsScalar())
        return value;
    if (const auto flag = ParseFlag(value.ScalarText()); flag && field.codec->type == typeid(bool))
        return *flag;
    return Value::Scalar(Value::Kind::Plain, value.ScalarText());
}

void ReadFields(const Platform::TypeInfo& type, void* record, const Value& answer) {
    if (type.base)
        ReadFields(*type.base, type.toBase(record), answer);
    for (const Platform::Field& field : type.fields) {
        const Value* value = FindInAnyCase(answer, field.savedName);
        try {
            if (value && !value->IsNull())
                field.Read(record, Loosened(*value, field), {Platform::DataFormat::Plain});
        } catch (const DataError&) {
            throw DataError(fmt::format("The server's answer has an unreadable '{}'", field.savedName));
        }
    }
}

}

std::string HttpBase::GetHttpPath(const std::string& apiName, const std::string& apiData, bool api) const {
    return fmt::format("https://{}{}/{}/{}", _serverPath, api ? RootApi : "", Lowered(apiName), apiData);
}

Platform::Net::HttpRequest HttpBase::CreateWebRequest(std::string path, RequestType type,
                                                      const std::string& accessToken, std::string uploadBody,
                                                      bool timeOut) {
    std::vector<std::string> headers{fmt::format("{}: {}", ContentType, AppJson)};
    if (!accessToken.empty())
        headers.push_back("Authorization: Bearer " + accessToken);
    return {EnumName(type), std::move(path), std::move(headers), std::move(uploadBody), timeOut ? TimeOut : 0};
}

std::string Lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = Lowered(std::string(Trimmed(text)));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string DecodeValue(std::string_view json) {
    const Value value = Parse(json);
    if (value.IsNull())
        return "";
    if (!value.IsScalar())
        throw DataError("The server's answer is not a single JSON value");
    return value.GetKind() == Value::Kind::Bool ? FlagText(value.AsBool()) : value.ScalarText();
}

bool Detail::ReadRecord(const Platform::TypeInfo& type, void* record, std::string_view json) {
    const Value answer = Parse(json);
    if (answer.IsNull())
        return false;
    if (!answer.IsMap())
        throw DataError("The server's answer is not a JSON object");
    ReadFields(type, record, answer);
    return true;
}

}

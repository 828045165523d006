/*
 * Brings texts and values that the account server may change into the app. Initialize parses the
 * server's whole table into one global Sheet, and XmlConfigText::FillText later reads a cell of it
 * through Texts, or uses its own fallback while there is no table. Single values take another
 * path: Fetch turns a failure into a response without a body, StringRemoteConfig puts the default
 * in place of an empty body, and IntRemoteConfig parses what that gives. Malformed data travels as
 * DataError, which Initialize and Fetch catch and FillText lets out.
 */
#include "account/remote/RemoteConfig.h"

#include "base/extensions/Splitting.h"
#include "platform/canvas/Text.h"
#include "platform/data/Numbers.h"

using Platform::DataError;
using Qel::Generic::Extensions::Split;

namespace PhoneLogin::Utility {

void RemoteDataItems::Add(const std::string& key, Row keyValuePair) {
    // For a key that is there already, emplace keeps the first row and gives false; the throw then
    // makes Initialize reject the whole new table.
    if (!Data.emplace(key, std::move(keyValuePair)).second)
        throw DataError("two rows have one key");
}

namespace SheetRemoteConfigs {

namespace {

struct Sheet {
    std::optional<RemoteDataItems> texts;
};

// For a text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the result
// is empty.
std::string TrimEnd(const std::string& text) {
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

RemoteDataItems GetData(std::string_view cvsRawData) {
    const auto lines = Split(cvsRawData, '\n');
    const auto header = Split(lines.front(), CellSeporator);
    RemoteDataItems table;
    for (size_t line = 1; line < lines.size(); ++line) {
        const auto cells = Split(lines[line], CellSeporator);
        // Keeps header[column] below within range. A shorter row is accepted: under
        // "id|Value1|Value2", the line "txt_1_1|Hello" gives a row with Value1 alone, and FillText
        // throws if it is asked for its Value2.
        if (cells.size() > header.size())
            throw DataError("a row is longer than the header");
        RemoteDataItems::Row row;
        for (size_t column = 1; column < cells.size(); ++column)
            row[TrimEnd(header[column])] = TrimEnd(cells[column]);
        table.Add(cells.front(), std::move(row));
    }
    return table;
}

}

Routine Initialize() {
    Log::Info("[SheetRemoteConfigs] Start load file");
    const DTO::Response response = co_await Program::PhoneLoginApi::GetRemoteServerConfig();
    if (!response.IsSuccess())
        co_return Log::Error("[SheetRemoteConfigs] Fail to load file");
    try {
        // The assignment comes after GetData has returned, so a table that throws midway leaves
        // the earlier one untouched.
        Global<Sheet>().texts = GetData(response.body);
        Log::Info("[SheetRemoteConfigs] Complete to load file");
    } catch (const DataError& problem) {
        Log::Error("[SheetRemoteConfigs] Fail to load file: {}", problem.what());
    }
}

const std::optional<RemoteDataItems>& Texts() {
    return Global<Sheet>().texts;
}

}

}

namespace Solvex::Glimra {

Task<DTO::Response> RemoteConfig::Fetch(std::string configName) {
    DTO::Response response;
    try {
        response = co_await PhoneLoginApi::GetRemoteConfig(configName);
    } catch (const DataError&) {
        response.statusCode = DTO::RequestResult::DataProcessingError;
        response.reasonPhrase = EnumName(response.statusCode);
    }
    // An error's page must not pass for a value: StringRemoteConfig looks at the body alone.
    if (!response.IsSuccess())
        response.body.clear();
    co_return response;
}

Task<std::string> RemoteConfig::StringRemoteConfig(std::string configName, std::string defaultValue) {
    const DTO::Response response = co_await Fetch(configName);
    if (!response.body.empty())
        co_return response.body;
    Log::Error("Fail to recieve remote config '{}': {}", configName,
               response.IsSuccess() ? "value is NULL" : response.reasonPhrase);
    co_return defaultValue;
}

Task<int> RemoteConfig::IntRemoteConfig(std::string configName, int defaultValue) {
    const std::string text = co_await StringRemoteConfig(configName, "");
    co_return Platform::ParseNumber<int>(text).value_or(defaultValue);
}

void RemoteConfigText::Describe(Fields<RemoteConfigText>& fields) {
    fields.Add("_remoteConfigName", &RemoteConfigText::_remoteConfigName).Required();
    fields.Add("_fallbackText", &RemoteConfigText::_fallbackText);
}

Routine RemoteConfigText::Fill() {
    // Start may run before the account API is ready, so the request waits for it.
    co_await Wait::Until(PhoneLoginApi::Initialized);
    const std::string text = co_await RemoteConfig::StringRemoteConfig(_remoteConfigName, _fallbackText);
    Initialized = true;
    GetComponent<Platform::Text>()->text = text;
}

void XmlConfigText::Describe(Fields<XmlConfigText>& fields) {
    fields.Add("_text", &XmlConfigText::_text).Required();
    fields.Add("_xMLKey", &XmlConfigText::_xMLKey);
    fields.Add("_xMLValue", &XmlConfigText::_xMLValue);
    fields.Add("_fallbackText", &XmlConfigText::_fallbackText);
    fields.Add("_isLink", &XmlConfigText::_isLink);
    fields.Add("_linkName", &XmlConfigText::_linkName);
}

void XmlConfigText::FillText() {
    std::string text = _fallbackText;
    if (const auto& table = PhoneLogin::Utility::SheetRemoteConfigs::Texts()) {
        const std::string row = EnumName(_xMLKey), column = EnumName(_xMLValue);
        if (!table->Data.contains(row) || !table->Data.at(row).contains(column))
            throw DataError(fmt::format("The remote table has no {} for {}", column, row));
        text = table->Data.at(row).at(column);
    } else {
        Log::Info("XML TEXT: download remote failed, used prepared texts.");
    }
    // Done before the link is built, so that breaks work in a link's label too, while the markup
    // and _linkName stay as they are.
    text = Web::ReplaceAll(text, LineTransitionPattern, "\n");
    _text->text = _isLink ? fmt::format(LinkPattern, _linkName, text) : text;
}

}

#include "platform/data/Value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace Platform {

namespace {

// Also bounds an alias that contains itself.
constexpr int DeepestNesting = 100;
// An alias stands for a whole copy of what it names, so a few lines of aliases of aliases can stand for billions of
// values. The largest file of the game holds under a thousand.
constexpr int MostValues = 100'000;

class Converter {
public:
    explicit Converter(std::string_view source) : _source(source) {}

    Value Convert(const YAML::Node& node, int line, int depth) {
        Value value = node.IsMap() ? Value::Map() : node.IsSequence() ? Value::List() : Value();
        if (node.IsScalar())
            value = Value::Scalar(node.Tag() == "?" ? Value::Kind::Plain : Value::Kind::Text, node.Scalar());
        value.SetPlace(_source, line);
        if (depth > DeepestNesting)
            value.Fail("nested too deeply");
        // What an alias stands for has the lines of what it names, so the fault is told at the entry that grew.
        if (depth == 1)
            _entryLine = line;
        if (++_values > MostValues) {
            Value entry;
            entry.SetPlace(_source, _entryLine);
            entry.Fail(fmt::format("it holds more than {} values, with its aliases in full", MostValues),
                       FaultKind::TooLarge);
        }

        if (node.IsSequence())
            for (const auto& item : node)
                value.Append(Convert(item, item.Mark().line + 1, depth + 1));
        if (node.IsMap()) {
            for (const auto& member : node) {
                Value converted = Convert(member.second, member.first.Mark().line + 1, depth + 1);
                const std::string& key = member.first.Scalar();
                if (value.Find(key))
                    converted.Fail(fmt::format("'{}' is given twice", key));
                value.Members().push_back({key, std::move(converted)});
            }
        }
        return value;
    }

private:
    std::string_view _source;
    int _values = 0;
    int _entryLine = 1;
};

// What a parent is told of a file that doesn't parse. A bracket left open at the end is a file cut short.
FaultKind KindOf(const YAML::Exception& error, const std::string& text) {
    const std::string_view message = error.msg;
    if (message == YAML::ErrorMsg::EOF_IN_SCALAR || message.starts_with(YAML::ErrorMsg::INVALID_ESCAPE) ||
        message == YAML::ErrorMsg::SINGLE_QUOTED_CHAR)
        return FaultKind::BrokenQuote;
    const bool unclosed = message.starts_with("end of ") && message.ends_with(" not found");
    const size_t rest = error.mark.pos < 0 ? text.size() : static_cast<size_t>(error.mark.pos);
    if (unclosed && text.find_first_not_of(" \t\r\n", rest) == std::string::npos)
        return FaultKind::CutShort;
    return FaultKind::Malformed;
}

}

Value Value::ParseYaml(const std::string& text, std::string_view source) {
    try {
        return Converter(source).Convert(YAML::Load(text), 1, 0);
    } catch (const YAML::Exception& error) {
        Value place;
        place.SetPlace(source, error.mark.line + 1);
        place.Fail(error.msg, KindOf(error, text));
    }
}

}

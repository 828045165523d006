#include "platform/data/Value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace Platform {

namespace {

// Also bounds an alias that contains itself.
constexpr int DeepestNesting = 100;

Value Convert(const YAML::Node& node, std::string_view source, int line, int depth) {
    Value value = node.IsMap() ? Value::Map() : node.IsSequence() ? Value::List() : Value();
    if (node.IsScalar())
        value = Value::Scalar(node.Tag() == "?" ? Value::Kind::Plain : Value::Kind::Text, node.Scalar());
    value.SetPlace(source, line);
    if (depth > DeepestNesting)
        value.Fail("nested too deeply");

    if (node.IsSequence())
        for (const auto& item : node)
            value.Append(Convert(item, source, item.Mark().line + 1, depth + 1));
    if (node.IsMap()) {
        for (const auto& member : node) {
            Value converted = Convert(member.second, source, member.first.Mark().line + 1, depth + 1);
            const std::string& key = member.first.Scalar();
            if (value.Find(key))
                converted.Fail(fmt::format("'{}' is given twice", key));
            value.Members().push_back({key, std::move(converted)});
        }
    }
    return value;
}

}

Value Value::ParseYaml(const std::string& text, std::string_view source) {
    try {
        return Convert(YAML::Load(text), source, 1, 0);
    } catch (const YAML::Exception& error) {
        Value place;
        place.SetPlace(source, error.mark.line + 1);
        place.Fail(error.msg);
    }
}

}

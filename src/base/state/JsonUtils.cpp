/*
 * Turns value trees into JSON text and back, with an optional reshaping of names and dictionaries.
 * Write reshapes its own copy before printing; Parse reads the text first, then turns pair lists
 * back into members. Both walk the tree with ForEachObject, and "$type" tells which objects are
 * dictionaries.
 */
#include "base/state/JsonUtils.h"

namespace Tofkin::GameState::JsonUtils {

using Platform::Value;

namespace {

bool IsDictionary(const Value& object) {
    const Value* type = object.Find("$type");
    return type && type->AsText().starts_with("Dictionary<");
}

// "HasNew" gives "hasNew", and "URLList" "urlList".
void ToLowerCamel(std::string& name) {
    const auto isUpper = [&](size_t at) { return name[at] >= 'A' && name[at] <= 'Z'; };
    for (size_t i = 0; i < name.size() && isUpper(i); ++i) {
        // In "URLList" the second L comes before a lower-case letter, so it starts the next word
        // and stays.
        if (i > 0 && i + 1 < name.size() && !isUpper(i + 1))
            break;
        name[i] += 'a' - 'A';
    }
}

// Visits every object of the document, innermost first.
void ForEachObject(Value& value, void (*visit)(Value& object)) {
    if (value.IsList())
        for (Value& item : value.Items())
            ForEachObject(item, visit);
    if (!value.IsMap())
        return;
    for (auto& member : value.Members())
        ForEachObject(member.value, visit);
    visit(value);
}

void MakeFriendly(Value& object) {
    // A dictionary's keys are data, so their case is kept.
    if (!IsDictionary(object)) {
        for (auto& member : object.Members())
            ToLowerCamel(member.key);
        return;
    }
    Value pairs = Value::List();
    // The members are moved out so that the object can be refilled: {"a": 1} becomes "$values":
    // [{"key": "a", "value": 1}], beside the "$type" that UndoFriendly needs.
    for (auto& [key, value] : std::exchange(object.Members(), {})) {
        if (key == "$type") {
            object.Set(key, value);
            continue;
        }
        Value pair = Value::Map();
        pair.Set("key", key);
        pair.Set("value", std::move(value));
        pairs.Append(std::move(pair));
    }
    object.Set("$values", std::move(pairs));
}

// Member names need no undoing, since the reader takes them in any case.
void UndoFriendly(Value& object) {
    if (!IsDictionary(object) || !object.Find("$values"))
        return;
    // Copied, because Remove drops the member that holds the pairs.
    const Value pairs = object.At("$values");
    object.Remove("$values");
    for (const Value& pair : pairs.Items())
        object.Set(pair.At("key").ScalarText(), pair.At("value"));
}

}

std::string Write(Value document, ContractResolver contract) {
    if (contract == ContractResolver::DictionaryFriendly)
        ForEachObject(document, MakeFriendly);
    return document.ToJson(true);
}

Value Parse(std::string_view input, ContractResolver contract) {
    if (input.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};
    Value document = Value::ParseJson(input);
    if (contract == ContractResolver::DictionaryFriendly)
        ForEachObject(document, UndoFriendly);
    return document;
}

}

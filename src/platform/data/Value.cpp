/*
 * Holds a tree of data in which a single value stays as text and becomes a bool or number only
 * when asked for. Each accessor checks the kind first; a mismatch goes through Expected to Fail,
 * which adds the source and line that SetPlace gave. Fail throws a ContentError for a source that
 * MarkShipped has named and a DataError otherwise, so a source must be marked before its values
 * are read.
 */
#include "platform/data/Value.h"

#include "platform/data/Numbers.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <set>
#include <utility>

namespace Platform {

namespace {

// The shortest form that reads back the same, always with a fractional part. JSON has no number for NaN or infinity.
template <class T> Value Fractional(T number) {
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::format("{}", number);
    // 2.0 prints as "2" and becomes "2.0", so it still looks like a fraction; "1e+20" is left
    // alone.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return Value::Scalar(Value::Kind::Number, std::move(text));
}

// Source names are few, so every value can point at one lasting copy.
std::string_view Intern(std::string_view name) {
    // A set's elements don't move when others are added, and the set is not deleted, so the views
    // handed out stay valid.
    static auto& names = *new std::set<std::string, std::less<>>;
    const auto found = names.find(name);
    return found != names.end() ? *found : *names.emplace(name).first;
}

std::set<std::string, std::less<>>& ShippedSources() {
    static auto& sources = *new std::set<std::string, std::less<>>;
    return sources;
}

}

Value::Value(bool flag) : _kind(Kind::Bool), _text(flag ? "true" : "false") {}
Value::Value(int number) : Value(int64_t{number}) {}
Value::Value(int64_t number) : _kind(Kind::Number), _text(std::to_string(number)) {}
Value::Value(float number) : Value(Fractional(number)) {}
Value::Value(double number) : Value(Fractional(number)) {}
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}

// Starts as a text and then changes its kind; List and Map use it too, with no text.
Value Value::Scalar(Kind kind, std::string text) {
    Value value(std::move(text));
    value._kind = kind;
    return value;
}

Value Value::List() {
    return Scalar(Kind::List, {});
}

Value Value::Map() {
    return Scalar(Kind::Map, {});
}

bool Value::AsBool() const {
    // A Plain value has no type of its own: true, written so, reads as a bool here and as a text
    // in AsText. A quoted "true" is refused.
    if ((_kind != Kind::Bool && _kind != Kind::Plain) || (_text != "true" && _text != "false"))
        Expected("true or false");
    return _text == "true";
}

template <class T> T Value::AsNumber(std::string_view what) const {
    // Fractional writes these as texts because JSON has no such numbers, so they are let back in
    // here; a quoted "12" is not.
    const bool spelled = _kind == Kind::Text && (_text == "NaN" || _text.ends_with("Infinity"));
    if (_kind == Kind::Number || _kind == Kind::Plain || spelled)
        if (const auto number = ParseNumber<T>(_text))
            return *number;
    // A JSON number of the wrong kind is described, not quoted, like every other JSON value.
    if (_kind == Kind::Number) {
        // Read again as a double only to say what is wrong: for an int, 2.5 lies inside the range
        // and so has a fraction, while 3000000000 is beyond 2147483647.
        const auto number = ParseNumber<double>(_text);
        const bool inside = number && *number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                            *number <= static_cast<double>(std::numeric_limits<T>::max());
        Fail(fmt::format("expected {} from {} to {}, found {}", what, std::numeric_limits<T>::lowest(),
                         std::numeric_limits<T>::max(), inside ? "one with a fraction" : "one beyond that range"),
             FaultKind::NotANumber);
    }
    Expected(what, FaultKind::NotANumber);
}

int Value::AsInt() const {
    return AsNumber<int>("a whole number");
}

int64_t Value::AsInt64() const {
    return AsNumber<int64_t>("a whole number");
}

float Value::AsFloat() const {
    return AsNumber<float>("a number");
}

double Value::AsDouble() const {
    return AsNumber<double>("a number");
}

const std::string& Value::AsText() const {
    if (_kind != Kind::Text && _kind != Kind::Plain)
        Expected("a text");
    return _text;
}

const std::string& Value::ScalarText() const {
    // Unlike AsText, takes a number or bool too, as it was written.
    if (!IsScalar())
        Expected("a single value");
    return _text;
}

const std::vector<Value>& Value::Items() const {
    if (!IsList())
        Expected("a list");
    return _items;
}

std::vector<Value>& Value::Items() {
    // The const overload does the check; the cast only takes off the const that as_const put on.
    return const_cast<std::vector<Value>&>(std::as_const(*this).Items());
}

const std::vector<Value::Member>& Value::Members() const {
    if (!IsMap())
        Expected("a map");
    return _members;
}

std::vector<Value::Member>& Value::Members() {
    return const_cast<std::vector<Member>&>(std::as_const(*this).Members());
}

const Value* Value::Find(std::string_view key) const {
    // A search from the front, which fails if this is not a map. Members keep the order in which
    // they were added.
    for (const Member& member : Members())
        if (member.key == key)
            return &member.value;
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    if (const Value* found = Find(key))
        return *found;
    Fail(fmt::format("'{}' is missing", key), FaultKind::Missing);
}

Value& Value::Set(std::string key, Value value) {
    // A key that is there keeps its position. Find has failed by now if this is no map, so the
    // line below adds to a real one. The reference returned lasts only until another member is
    // added.
    if (Value* found = Find(key))
        return *found = std::move(value);
    return _members.emplace_back(Member{std::move(key), std::move(value)}).value;
}

void Value::Remove(std::string_view key) {
    std::erase_if(Members(), [&](const Member& member) { return member.key == key; });
}

void Value::Append(Value item) {
    Items().push_back(std::move(item));
}

void Value::Merge(const Value& over) {
    // Only two maps are merged key by key; a list, a single value or a null replaces what was
    // there. {a: 1, b: {c: 2, d: 3}} with {b: {c: 4}} over it gives {a: 1, b: {c: 4, d: 3}}.
    if (!IsMap() || !over.IsMap()) {
        *this = over;
        return;
    }
    for (const auto& [key, value] : over._members) {
        if (Value* found = Find(key))
            found->Merge(value);
        else
            _members.push_back({key, value});
    }
}

void Value::SetPlace(std::string_view source, int line) {
    // _source is a view, so it must point at the lasting copy and not at the caller's text.
    _source = Intern(source);
    _line = line;
}

std::string_view Value::Source() const {
    return _source;
}

std::string Value::Place() const {
    // A line of 0 means that none is known.
    return _line > 0 ? fmt::format("{}:{}", _source, _line) : std::string(_source);
}

// The base is built before the members, so the message is put together before file and problem are
// moved from.
ContentError::ContentError(std::string file, int line, std::string problem, FaultKind kind)
    : DataError(line > 0 ? fmt::format("{}:{}: {}", file, line, problem) : fmt::format("{}: {}", file, problem), kind),
      file(std::move(file)), line(line), problem(std::move(problem)) {}

void Value::MarkShipped(std::string_view source) {
    if (!ShippedSources().contains(source))
        ShippedSources().emplace(source);
}

void Value::Fail(std::string_view problem, FaultKind kind) const {
    // ContentError gets file and line apart from the problem, so a handler can use them without
    // taking the message to pieces.
    if (!_source.empty() && ShippedSources().contains(_source))
        throw ContentError(std::string(_source), _line, std::string(problem), kind);
    throw DataError(_source.empty() ? std::string(problem) : fmt::format("{}: {}", Place(), problem), kind);
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // The stray member's own value is blamed, which gives its line and not the map's.
    for (const auto& [key, value] : Members())
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail(fmt::format("unknown key '{}'; expected one of: {}", key, fmt::join(keys, ", ")),
                       FaultKind::UnknownName);
}

void Value::Expected(std::string_view what, FaultKind kind) const {
    // Only content is quoted: JSON comes from saves and servers, and may hold secrets.
    static constexpr const char* Kinds[] = {"nothing", "a bool", "a number", "a text", "", "a list", "a map"};
    // Kinds is indexed by Kind, so it must follow that enum's order; the blank entry is Plain's,
    // which is quoted instead.
    Fail(fmt::format("expected {}, found {}", what,
                     _kind == Kind::Plain ? "'" + _text + "'" : Kinds[static_cast<int>(_kind)]),
         kind);
}

}

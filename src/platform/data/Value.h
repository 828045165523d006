#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// What kind of fault bad data has, so that a parent can be told in their own language; the message says exactly what
// and where, in English. Absent is for a file that isn't there at all, Unreadable for one that is but can't be read,
// Missing for one that lacks something that the game needs, Damaged for one that differs from the one that came with
// the game.
enum class FaultKind {
    Malformed,
    CutShort,
    NotANumber,
    BrokenQuote,
    UnknownName,
    Missing,
    Damaged,
    TooLarge,
    Absent,
    Unreadable,
};

// Data that is not what its reader expected. The message names the place.
struct DataError : std::runtime_error {
    explicit DataError(const std::string& message, FaultKind kind = FaultKind::Malformed)
        : std::runtime_error(message), kind(kind) {}

    FaultKind kind;
};

// A fault in a file that came with the game, under content/ or among the baked pictures, or in one that the system
// provides for it, such as the typeface. The game can't go on without it: a callback that throws one stops the run, and
// the host tells the player which file is damaged.
struct ContentError : DataError {
    // A line of 0 means the whole file.
    ContentError(std::string file, int line, std::string problem, FaultKind kind = FaultKind::Malformed);

    std::string file;
    int line;
    std::string problem;
    // For a file that the system provides, by its whole path: the package that holds it, which mends it once installed.
    std::string package;
};

// A YAML or JSON document, or any part of one. Maps keep their order. Every accessor checks the kind and throws a
// DataError that names the file and line.
class Value {
public:
    // Plain is an unquoted YAML scalar, which serves as a text, a number or a bool.
    enum class Kind { Null, Bool, Number, Text, Plain, List, Map };
    struct Member;

    Value() = default;
    Value(bool flag);
    Value(int number);
    Value(int64_t number);
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(const char* text) : Value(std::string(text)) {}
    static Value Scalar(Kind kind, std::string text);
    static Value List();
    static Value Map();

    // `source` is the name by which errors call the text.
    static Value ParseYaml(const std::string& text, std::string_view source);
    static Value ParseJson(std::string_view text, std::string_view source = "JSON");
    std::string ToJson(bool indented = false) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    // Any scalar as it was written: "true", "1.5", "word".
    const std::string& ScalarText() const;

    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    // Null when the map has no such key.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    const Value& At(std::string_view key) const;

    // Adds or replaces a member of a map.
    Value& Set(std::string key, Value value);
    void Remove(std::string_view key);
    void Append(Value item);
    // Lays another value over this one: maps merge key by key, anything else replaces.
    void Merge(const Value& over);

    void SetPlace(std::string_view source, int line);
    // Says that a source is one of the game's own files, so that its faults are ContentErrors.
    static void MarkShipped(std::string_view source);
    // Empty for a value made by code.
    std::string_view Source() const;
    // "templates/lamp.yaml:12".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem, FaultKind kind = FaultKind::Malformed) const;
    // Fails on a key of this map that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

private:
    [[noreturn]] void Expected(std::string_view what, FaultKind kind = FaultKind::Malformed) const;
    template <class T> T AsNumber(std::string_view what) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::string_view _source;
    std::string _text;
    std::vector<Value> _items;
    std::vector<Member> _members;
};

struct Value::Member {
    std::string key;
    Value value;
};

}

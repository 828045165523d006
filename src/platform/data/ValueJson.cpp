/*
 * Turns JSON text into a tree of Values and such a tree back into text. The parser pulls
 * characters through a cursor that keeps the builder's line count, and its events put each value
 * straight into the innermost open container. The events share the stack of open containers, the
 * names seen in each and the key that waits for its value. Faults in the text leave as exceptions,
 * so no half-built tree is returned. Writing is one recursive walk that appends to a single
 * string.
 */
#include "platform/data/Value.h"

#include <algorithm>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace Platform {

namespace {

// The hundredth container inside another still passes and the next fails. This also bounds how
// deep Write recurses over a parsed value.
constexpr size_t DeepestNesting = 100;

// Builds a Value from the parser's events, noting the line of each.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Walks the text for the parser and counts the lines that it has passed.
    struct Cursor {
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        reference operator*() const { return *at; }
        // The parser copies cursors freely, so the counts live in the builder, where its events
        // can read them. In "[1,\n2\n]" the newline after the 2 has been passed when that number
        // is reported, yet _line is still 2, as no visible character has followed.
        Cursor& operator++() {
            // A line counts from its first visible character, since the parser reads one past a number.
            if (*at == '\n')
                ++builder->_linesPassed;
            else if (*at > ' ')
                builder->_line = builder->_linesPassed + 1;
            ++at;
            return *this;
        }
        bool operator==(const Cursor&) const = default;

        const char* at;
        Builder* builder;
    };

    explicit Builder(std::string_view source) : _source(source) {}

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return Put(int64_t{number}); }
    // Integers without a minus sign come here. They go in as text because the upper half of the
    // unsigned range, such as 18446744073709551615, doesn't fit an int64_t.
    bool number_unsigned(number_unsigned_t number) override { return PutNumber(std::to_string(number)); }
    // Keeps the digits as written, so 1.50 is written back as 1.50 and not as a rounded double.
    bool number_float(number_float_t, const string_t& text) override { return PutNumber(text); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // The name waits in _key until the event of its value. Place moves it out before a nested
    // object can report names of its own.
    bool key(string_t& name) override {
        _key = std::move(name);
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception& error) override {
        Value place;
        place.SetPlace(_source, _line);
        const bool ended = std::string_view(error.what()).find("unexpected end of input") != std::string_view::npos;
        place.Fail(fmt::format("not valid JSON at byte {}", position),
                   ended ? FaultKind::CutShort : FaultKind::Malformed);
    }

    Value root;

private:
    // Stores a value under the innermost open container, or as the root when none is open, and
    // returns where it now lives, so that Open can point at it.
    Value& Place(Value value) {
        value.SetPlace(_source, _line);
        if (_open.empty())
            return root = std::move(value);
        Value& parent = *_open.back();
        if (!parent.IsMap())
            return parent.Items().emplace_back(std::move(value));
        // Readers differ on which of two members of one name counts, so neither does: the text is damaged.
        if (!_names.back().insert(_key).second)
            value.Fail(fmt::format("the member \"{}\" is named twice", _key));
        // Goes straight into the members, as the set of names has already ruled out a duplicate.
        // The set holds its own copy of the key, so moving it here is fine.
        return parent.Members().emplace_back(Value::Member{std::move(_key), std::move(value)}).value;
    }
    bool Put(Value value) {
        Place(std::move(value));
        return true;
    }
    bool PutNumber(std::string text) {
        // The parser spells the point as the C locale does.
        std::ranges::replace(text, ',', '.');
        return Put(Value::Scalar(Value::Kind::Number, std::move(text)));
    }
    bool Open(Value container) {
        _open.push_back(&Place(std::move(container)));
        // Lists get a set too, though they never use it, so that both stacks stay level and Close
        // can pop them together.
        _names.emplace_back();
        if (_open.size() > DeepestNesting)
            _open.back()->Fail("nested too deeply");
        return true;
    }
    bool Close() {
        _open.pop_back();
        _names.pop_back();
        return true;
    }

    std::string_view _source;
    // These point into the parents' own vectors. They hold because a parent gains no further entry
    // until the container last added to it has closed.
    std::vector<Value*> _open;
    // The member names of each open object.
    std::vector<std::unordered_set<std::string>> _names;
    std::string _key;
    int _linesPassed = 0;
    int _line = 1;
};

// Plain printable ASCII is copied as it is. Everything else goes through the library, which
// escapes it, keeps other characters as UTF-8 and puts a replacement character for broken bytes
// where it would otherwise throw.
void WriteText(std::string& out, const std::string& text) {
    const auto isSafe = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isSafe))
        out.append(1, '"').append(text).append(1, '"');
    else
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A negative depth writes everything on one line.
void Write(std::string& out, const Value& value, int depth) {
    const bool indented = depth >= 0;
    // A negative depth is handed down unchanged, so the whole tree stays on one line. From depth
    // 0, entries stand two spaces in and the closing bracket none.
    const int inner = indented ? depth + 1 : depth;
    const auto newLine = [&](int level) {
        if (indented)
            out.append(1, '\n').append(2 * static_cast<size_t>(level), ' ');
    };
    const auto writeAll = [&](const auto& entries, char open, char close, auto writeOne) {
        out += open;
        for (const auto& entry : entries) {
            if (&entry != entries.data())
                out += ',';
            newLine(inner);
            writeOne(entry);
        }
        // An empty container stays "[]" or "{}" even when indented.
        if (!entries.empty())
            newLine(depth);
        out += close;
    };

    switch (value.GetKind()) {
    case Value::Kind::Null:
        out += "null";
        break;
    case Value::Kind::Bool:
    case Value::Kind::Number:
        out += value.ScalarText();
        break;
    case Value::Kind::Text:
    case Value::Kind::Plain:
        WriteText(out, value.ScalarText());
        break;
    case Value::Kind::List:
        writeAll(value.Items(), '[', ']', [&](const Value& item) { Write(out, item, inner); });
        break;
    case Value::Kind::Map:
        writeAll(value.Members(), '{', '}', [&](const Value::Member& member) {
            WriteText(out, member.key);
            out += indented ? ": " : ":";
            Write(out, member.value, inner);
        });
        break;
    }
}

}

Value Value::ParseJson(std::string_view text, std::string_view source) {
    Builder builder(source);
    // The result needs no check, since parse_error throws. Both cursors share one builder, so they
    // compare equal exactly when their positions do.
    nlohmann::json::sax_parse(Builder::Cursor{text.data(), &builder},
                              Builder::Cursor{text.data() + text.size(), &builder}, &builder);
    return std::move(builder.root);
}

std::string Value::ToJson(bool indented) const {
    std::string out;
    Write(out, *this, indented ? 0 : -1);
    return out;
}

}

/*
 * Reads and writes the plain values that fields are made of (numbers, texts, vectors, colours,
 * dates), and holds the parts of the templates for enums, lists, map keys and records that don't
 * depend on the type. The templates pass a Reading down to these functions, and its format decides
 * how strict they are. In a save, a number that doesn't fit an int or float, an unknown enum
 * member or an unreadable key is logged and worked round; elsewhere the same data is a fault,
 * reported through Value::Fail.
 */
#include "platform/data/Fields.h"

#include "platform/core/Log.h"
#include "platform/data/Content.h"
#include "platform/data/Numbers.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace Platform {

namespace {

// Reads a list of `least` numbers or more into the first of the targets.
void ReadFloats(const Value& value, size_t least, std::initializer_list<float*> targets) {
    const auto& items = value.Items();
    // The upper bound also keeps the loop below within the targets.
    if (items.size() < least || items.size() > targets.size())
        value.Fail(fmt::format("expected {} numbers, found {}", targets.size(), items.size()));
    // Targets beyond the items keep what they held: [1, 0, 0] read into a Color leaves its alpha
    // alone.
    for (size_t i = 0; i < items.size(); ++i)
        *targets.begin()[i] = items[i].AsFloat();
}

// A save may hold a number that the field can't: a fraction, or one beyond its range. It was ours once, so it is
// rounded into the range rather than lose the whole save over it.
template <class T> std::optional<T> RepairedNumber(const Value& value, const Reading& reading) {
    // Empty means that there is nothing to repair: the data isn't a save, isn't a number, or
    // already fits T. The caller then reads the value in the ordinary way, which reports whatever
    // is wrong with it.
    if (reading.format != DataFormat::Saved || value.GetKind() != Value::Kind::Number ||
        ParseNumber<T>(value.ScalarText()))
        return std::nullopt;
    const auto number = ParseNumber<double>(value.ScalarText());
    if (!number)
        return std::nullopt;
    constexpr double lowest = std::numeric_limits<T>::lowest(), highest = std::numeric_limits<T>::max();
    // Rounds, then clamps, and casts last, since converting a double beyond the range of an int is
    // undefined. For an int, 2.6 becomes 3 and 3000000000 becomes 2147483647.
    const T repaired =
        static_cast<T>(std::clamp(std::is_integral_v<T> ? std::round(*number) : *number, lowest, highest));
    Log::Warning("{}: a saved number that is not {} is read as {}", value.Place(),
                 std::is_integral_v<T> ? "a whole number in range" : "in range", repaired);
    return repaired;
}

Value WriteFloats(std::initializer_list<float> numbers) {
    Value list = Value::List();
    for (const float number : numbers)
        list.Append(number);
    return list;
}

}

// WriteValue comes here for a type whose Serial has no Write. The choice is made at compile time
// but the throw comes only when such a value is written, so types that are only read still build.
void Detail::ThrowNotWritable(const std::type_info& type) {
    throw std::logic_error(TypeName(type) + " can't be written as JSON; mark the field NotSaved");
}

int Detail::ReadEnum(const EnumTable& table, const Value& value, const Reading& reading, int current) {
    // Content skips this branch and must name its members; the other formats may give the number,
    // which is what Serial writes for an enum.
    if (reading.format != DataFormat::Content && value.GetKind() == Value::Kind::Number) {
        const auto repaired = RepairedNumber<int>(value, reading);
        const int number = repaired ? *repaired : value.AsInt();
        // Only a save's number is checked against the table; from another format it is returned as
        // it is.
        if (reading.format != DataFormat::Saved || std::ranges::count(table.members, number, &EnumTable::Member::value))
            return number;
        if (reading.keepsUnknownNumbers) {
            Log::Warning("{}: the saved {} {} names no member of this build; it is kept, and passed over",
                         value.Place(), table.name, number);
            // The field then holds a value outside its table, for which EnumName gives the digits.
            // Writing it again puts the same number back in the save.
            return number;
        }
        // A member of a later build, or a damaged one: the record's own value serves better than no game at all.
        Log::Warning("{}: the saved {} {} names no member; it is read as {}", value.Place(), table.name, number,
                     table.NameOf(current));
        // This is what the target held before the read: the default of the record for a field, but
        // the member numbered 0 for an item of a list, which is read into a fresh value.
        return current;
    }
    const std::string& name = value.AsText();
    if (const auto known = table.ValueOf(name))
        return *known;
    // No build saves a member by name, so this one is damaged: it goes the way of a number that names none.
    if (reading.format == DataFormat::Saved) {
        Log::Warning("{}: the saved {} '{}' names no member; it is read as {}", value.Place(), table.name, name,
                     table.NameOf(current));
        return current;
    }
    std::string names;
    for (const auto& member : table.members)
        names += (names.empty() ? "" : ", ") + member.name;
    value.Fail(fmt::format("'{}' is not a {}; expected one of: {}", name, table.name, names), FaultKind::UnknownName);
}

// The map reader tries each key as a scalar made from the bare name, then brings the failure here
// with the entry's value, whose place in the data the message can give. The kind of the first
// fault is kept when it is raised again.
void Detail::PassOverKey(const Value& member, const std::string& key, const DataError& problem,
                         const Reading& reading) {
    if (reading.format != DataFormat::Saved)
        member.Fail(problem.what(), problem.kind);
    Log::Warning("{}: the saved key '{}' names nothing ({}); its entry is passed over", member.Place(), key,
                 problem.what());
}

const std::vector<Value>& Detail::ListItems(const Value& value, DataFormat format) {
    // The function returns a reference, so null needs an empty list that outlives the call.
    static const std::vector<Value> none;
    if (value.IsNull())
        return none;
    // A saved list is taken either way, wrapped in its object or bare.
    return format == DataFormat::Saved && value.IsMap() ? value.At("$values").Items() : value.Items();
}

// The counterpart of ListItems. A saved vector of int becomes an object whose "$type" is the tag
// of "List<Int32>" and whose "$values" holds the items; in other formats the list stays bare.
Value Detail::WrapList(Value items, const std::string& typeName, DataFormat format) {
    if (format != DataFormat::Saved)
        return items;
    Value wrapped = Value::Map();
    wrapped.Set("$type", Types::Tag(typeName));
    wrapped.Set("$values", std::move(items));
    return wrapped;
}

Detail::Record Detail::ReadRecord(const TypeInfo& wanted, const Value& value, const Reading& reading) {
    // In content a lone scalar is the name of a record kept elsewhere, and Content supplies the
    // object instead of a new one being filled here.
    if (reading.format == DataFormat::Content && value.IsScalar())
        return Content::LoadRecord(wanted, value);
    // The data may ask for a subclass of the wanted type. The record therefore carries the chosen
    // type, which the shared_ptr reader needs to turn the untyped pointer into one to the wanted
    // class.
    const TypeInfo& type = wanted.Choose(value, reading);
    auto object = type.Create(value);
    type.Read(object.get(), value, reading);
    return {&type, std::move(object)};
}

// Loads no records itself. For "config/foods" with an entry apple it gives "config/foods#apple",
// and the list reader then reads each name as if the content had listed it.
std::vector<Value> Detail::RecordsOfFile(const Value& file) {
    std::vector<Value> names;
    for (const auto& member : Content::Document(file.AsText(), file).Members())
        names.emplace_back(file.AsText() + "#" + member.key);
    return names;
}

// For types that read alike in every format. A saved int64_t or double goes straight to the
// accessor, without the repair that int and float get.
#define DEFINE_SCALAR_SERIAL(Type, Accessor)                                                                           \
    void Serial<Type>::Read(Type& target, const Value& value, const Reading&) {                                        \
        target = value.Accessor();                                                                                     \
    }                                                                                                                  \
    Value Serial<Type>::Write(const Type& source, DataFormat) {                                                        \
        return source;                                                                                                 \
    }

DEFINE_SCALAR_SERIAL(bool, AsBool)
DEFINE_SCALAR_SERIAL(int64_t, AsInt64)
DEFINE_SCALAR_SERIAL(double, AsDouble)

void Serial<int>::Read(int& target, const Value& value, const Reading& reading) {
    // The repair comes first, because AsInt is the strict reading and would see the number as it
    // was saved.
    const auto repaired = RepairedNumber<int>(value, reading);
    target = repaired ? *repaired : value.AsInt();
}

Value Serial<int>::Write(const int& source, DataFormat) {
    return source;
}

void Serial<float>::Read(float& target, const Value& value, const Reading& reading) {
    const auto repaired = RepairedNumber<float>(value, reading);
    target = repaired ? *repaired : value.AsFloat();
}

Value Serial<float>::Write(const float& source, DataFormat) {
    return source;
}

void Serial<std::string>::Read(std::string& target, const Value& value, const Reading&) {
    target = value.IsNull() ? std::string() : value.AsText();
}

Value Serial<std::string>::Write(const std::string& source, DataFormat) {
    return source;
}

void Serial<Vec2>::Read(Vec2& target, const Value& value, const Reading&) {
    if (value.IsScalar())
        target = Vec2(value.AsFloat());
    else
        ReadFloats(value, 2, {&target.x, &target.y});
}

Value Serial<Vec2>::Write(const Vec2& source, DataFormat) {
    return WriteFloats({source.x, source.y});
}

void Serial<Vec3>::Read(Vec3& target, const Value& value, const Reading&) {
    if (value.IsScalar())
        target = Vec3(value.AsFloat());
    else
        ReadFloats(value, 2, {&target.x, &target.y, &target.z});
}

Value Serial<Vec3>::Write(const Vec3& source, DataFormat) {
    return WriteFloats({source.x, source.y, source.z});
}

void Serial<Vec4>::Read(Vec4& target, const Value& value, const Reading&) {
    if (value.IsScalar())
        target = Vec4(value.AsFloat());
    else
        ReadFloats(value, 4, {&target.x, &target.y, &target.z, &target.w});
}

Value Serial<Vec4>::Write(const Vec4& source, DataFormat) {
    return WriteFloats({source.x, source.y, source.z, source.w});
}

void Serial<Color>::Read(Color& target, const Value& value, const Reading&) {
    // A list may leave out the alpha, which then keeps its value; any other form has to be a
    // scalar holding hex.
    if (value.IsList())
        return ReadFloats(value, 3, {&target.r, &target.g, &target.b, &target.a});
    const auto color = value.IsScalar() ? Color::FromHex(value.ScalarText()) : std::nullopt;
    if (!color)
        value.Fail("expected a colour in quotes, such as \"#E9A24B\", or [r, g, b, a]");
    target = *color;
}

Value Serial<Color>::Write(const Color& source, DataFormat) {
    // The list is written whichever form was read, so a colour given as hex goes out as four
    // numbers.
    return WriteFloats({source.r, source.g, source.b, source.a});
}

void Serial<Rect>::Read(Rect& target, const Value& value, const Reading&) {
    // Unlike the vectors, a rectangle has no one-number form, and all four numbers are required.
    ReadFloats(value, 4, {&target.min.x, &target.min.y, &target.size.x, &target.size.y});
}

Value Serial<Rect>::Write(const Rect& source, DataFormat) {
    return WriteFloats({source.min.x, source.min.y, source.size.x, source.size.y});
}

void Serial<DateTime>::Read(DateTime& target, const Value& value, const Reading&) {
    const auto moment = DateTime::ParseIso(value.AsText());
    if (!moment)
        value.Fail("expected a date such as 2026-01-01T12:00:00Z");
    target = *moment;
}

Value Serial<DateTime>::Write(const DateTime& source, DataFormat) {
    // The text carries the kind, so a Utc date reads back as Utc and one without a zone as
    // Unspecified.
    return source.ToIso();
}

void Serial<Value>::Read(Value& target, const Value& value, const Reading&) {
    target = value;
}

Value Serial<Value>::Write(const Value& source, DataFormat) {
    return source;
}

}

namespace Platform::Detail {

// Changes the saved text in place. A value that isn't text, or is text that ParseIso can't read,
// is left alone without a fault. Dates compare by ticks only, so a move that returns the same
// moment writes nothing; rewriting it could still alter the text, since ParseIso turns a date with
// an offset into this device's local time.
void MoveSavedDate(Value& saved, const MomentMove& move) {
    if (saved.GetKind() != Value::Kind::Text)
        return;
    // A date that stays keeps its text.
    if (const auto moment = DateTime::ParseIso(saved.AsText()))
        if (const DateTime moved = move(*moment); moved != *moment)
            saved = Value(moved.ToIso());
}

}

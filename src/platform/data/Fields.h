#pragma once

#include "platform/core/Math.h"
#include "platform/core/TypeName.h"
#include "platform/data/DateTime.h"
#include "platform/data/Enum.h"
#include "platform/data/TypeInfo.h"

#include <cstring>
#include <map>
#include <optional>

namespace Platform {

template <class T> class Fields;
template <class T> const TypeInfo& TypeOf();

// How a type that is not a described class is read from and written to data. Specialise it with
//     static void Read(T& target, const Value& value, const Reading& reading);
// and, where they are needed, Write(const T&, DataFormat) and Copy(T&, const T&, const CloneMap&).
template <class T> struct Serial;

namespace Detail {

template <class Declarer> Declarer* DeclarerOf(void (*describe)(Fields<Declarer>&));

template <class T>
concept Described = requires {
    Detail::DeclarerOf(&T::Describe);
};

[[noreturn]] void ThrowNotWritable(const std::type_info& type);
// A saved number or name that names no member leaves current as it is, unless the field keeps unknown numbers.
int ReadEnum(const EnumTable& table, const Value& value, const Reading& reading, int current);
// A saved dictionary key that can't be read costs only its entry; elsewhere it is a fault.
void PassOverKey(const Value& member, const std::string& key, const DataError& problem, const Reading& reading);
// Saved lists are wrapped in an object that names their type.
const std::vector<Value>& ListItems(const Value& value, DataFormat format);
Value WrapList(Value items, const std::string& typeName, DataFormat format);

// A record made from data, with its run-time class.
struct Record {
    const TypeInfo* type;
    std::shared_ptr<void> object;
};
Record ReadRecord(const TypeInfo& wanted, const Value& value, const Reading& reading);
// The names "file#key" of every entry of the content file that the value names.
std::vector<Value> RecordsOfFile(const Value& file);

}

template <class T> void ReadValue(T& target, const Value& value, const Reading& reading = {}) {
    Serial<T>::Read(target, value, reading);
}

template <class T> Value WriteValue(const T& source, DataFormat format) {
    if constexpr (requires { Serial<T>::Write(source, format); })
        return Serial<T>::Write(source, format);
    else
        Detail::ThrowNotWritable(typeid(T));
}

template <class T> void CopyValue(T& target, const T& source, const CloneMap& clones) {
    if constexpr (requires { Serial<T>::Copy(target, source, clones); })
        Serial<T>::Copy(target, source, clones);
    else
        target = source;
}

// The name of a type inside "$type".
template <class T> const std::string& DataName() {
    static const std::string name = [] {
        if constexpr (requires { Serial<T>::Name(); })
            return std::string(Serial<T>::Name());
        else
            return TypeName(typeid(T));
    }();
    return name;
}

namespace Detail {
// A saved date, unless it is one that was never set or no date at all.
void MoveSavedDate(Value& saved, const MomentMove& move);
}

// How a value of type T holds dates, for MoveDates and MoveSavedDates.
template <class T> struct DatesIn {
    static void Move(T& target, const MomentMove& move, MovedRecords& moved) {
        if constexpr (std::is_same_v<T, DateTime>) {
            target = move(target);
        } else if constexpr (Detail::Described<T>) {
            TypeOf<T>().MoveDates(&target, move, moved);
        }
    }
    static void MoveSaved(Value& saved, const MomentMove& move) {
        if constexpr (std::is_same_v<T, DateTime>)
            Detail::MoveSavedDate(saved, move);
        else if constexpr (Detail::Described<T>)
            TypeOf<T>().MoveSavedDates(saved, move);
    }
};

template <class T> struct DatesIn<std::vector<T>> {
    static void Move(std::vector<T>& target, const MomentMove& move, MovedRecords& moved) {
        for (T& item : target)
            DatesIn<T>::Move(item, move, moved);
    }
    static void MoveSaved(Value& saved, const MomentMove& move) {
        Value* items = saved.IsMap() ? saved.Find("$values") : &saved;
        if (items && items->IsList())
            for (Value& item : items->Items())
                DatesIn<T>::MoveSaved(item, move);
    }
};

template <class K, class V, class Less> struct DatesIn<std::map<K, V, Less>> {
    static void Move(std::map<K, V, Less>& target, const MomentMove& move, MovedRecords& moved) {
        for (auto& [key, value] : target)
            DatesIn<V>::Move(value, move, moved);
    }
    static void MoveSaved(Value& saved, const MomentMove& move) {
        if (saved.IsMap())
            for (auto& [key, value] : saved.Members())
                if (key != "$type")
                    DatesIn<V>::MoveSaved(value, move);
    }
};

template <class T> struct DatesIn<std::optional<T>> {
    static void Move(std::optional<T>& target, const MomentMove& move, MovedRecords& moved) {
        if (target)
            DatesIn<T>::Move(*target, move, moved);
    }
    static void MoveSaved(Value& saved, const MomentMove& move) { DatesIn<T>::MoveSaved(saved, move); }
};

// A record held as const is configuration, which play never changes; one that several hold moves once.
template <class T> struct DatesIn<std::shared_ptr<T>> {
    static void Move(std::shared_ptr<T>& target, const MomentMove& move, MovedRecords& moved) {
        if constexpr (!std::is_const_v<T>) {
            if (!target)
                return;
            if constexpr (std::is_polymorphic_v<T>) {
                if (T& record = *target; typeid(record) != typeid(T)) {
                    if (moved.insert(dynamic_cast<const void*>(&record)).second)
                        Types::Find(typeid(record)).MoveDates(dynamic_cast<void*>(&record), move, moved);
                    return;
                }
            }
            if (moved.insert(target.get()).second)
                DatesIn<T>::Move(*target, move, moved);
        }
    }
    // A record of a subclass says so in its "$type".
    static void MoveSaved(Value& saved, const MomentMove& move) {
        if constexpr (!std::is_const_v<T>)
            DatesIn<T>::MoveSaved(saved, move);
    }
};

// Moves every date that the object holds, as when the base of the clock that they were taken on moves:
// through the saved fields of its table, the lists, dictionaries and optionals, and the records that it holds, each
// once. A date at the start of year 1 was never set, and stays so. Configuration, which is held as const, and fields
// marked OnDeviceClock don't move.
template <class T> void MoveDates(T& object, const MomentMove& move) {
    MovedRecords moved;
    DatesIn<T>::Move(object, move, moved);
}

// The same for a T as saved, so that a save moves without being read: the text of every other member stays as it is.
template <class T> void MoveSavedDates(Value& saved, const MomentMove& move) {
    DatesIn<T>::MoveSaved(saved, move);
}

template <class T>
inline const Codec codecOf{
    typeid(T),
    [](void* target, const Value& value, const Reading& reading) {
        ReadValue(*static_cast<T*>(target), value, reading);
    },
    [](const void* source, DataFormat format) { return WriteValue(*static_cast<const T*>(source), format); },
    [](void* target, const void* source, const CloneMap& clones) {
        CopyValue(*static_cast<T*>(target), *static_cast<const T*>(source), clones);
    },
    [](void* target, const MomentMove& move, MovedRecords& moved) {
        DatesIn<T>::Move(*static_cast<T*>(target), move, moved);
    },
    [](Value& saved, const MomentMove& move) { DatesIn<T>::MoveSaved(saved, move); },
};

// The one table in which a class lists its data, for templates, configuration, cloning, animation and saved JSON:
//     void Lamp::Describe(Fields<Lamp>& fields) {
//         fields.Base<InteractiveObject>();
//         fields.Add("_glow", &Lamp::_glow).Required();
//     }
// A class without a Describe of its own has the table of its base.
template <class T> class Fields {
public:
    explicit Fields(TypeInfo& type) : _type(type) {}

    // Takes in the table of a base class.
    template <class B> void Base() {
        _type.base = &TypeOf<B>();
        _type.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
    }

    template <class M, class Declarer> Field& Add(const char* name, M Declarer::*declared) {
        M T::*const member = declared;
        Field& field = NewField(name, codecOf<M>);
        std::memcpy(field.member.data(), &member, sizeof member);
        field.locate = [](void* object, const Field::MemberBytes& bytes) -> void* {
            M T::*stored;
            std::memcpy(&stored, bytes.data(), sizeof stored);
            return &(static_cast<T*>(object)->*stored);
        };
        return field;
    }

    // A value that goes through methods or functions of the object. The setter runs before the object wakes.
    template <class Get, class Set> Field& Property(const char* name, Get get, Set set) {
        using M = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
        Field& field = NewField(name, codecOf<M>);
        field.access = [get, set](void* object, const std::function<void(void*)>& use, bool store) {
            M value = std::invoke(get, *static_cast<T*>(object));
            use(&value);
            if (store)
                std::invoke(set, *static_cast<T*>(object), std::move(value));
        };
        return field;
    }

    // Written to JSON and never read back.
    template <class Get> Field& Computed(const char* name, Get get) {
        Field& field = Property(name, get, [](T&, auto&&) {}).NotAuthored();
        field.writable = false;
        return field;
    }

    // A method that content may call by name: see Command.
    template <class Method> void Command(const char* name, Method method) {
        _type.commands.push_back({name, [method](void* object) { std::invoke(method, *static_cast<T*>(object)); }});
    }

    // Runs after content has filled the object; what it throws is reported with the file and line.
    template <class Method> void Check(Method method) {
        _type.checks.push_back([method](void* object) { std::invoke(method, *static_cast<T*>(object)); });
    }

private:
    Field& NewField(const char* name, const Codec& codec) {
        Field& field = _type.fields.emplace_back();
        field.name = field.savedName = name;
        field.codec = &codec;
        return field;
    }

    TypeInfo& _type;
};

template <class T> const TypeInfo& TypeOf() {
    static const TypeInfo& info = *[] {
        auto* type = new TypeInfo(typeid(T));
        if constexpr (std::is_default_constructible_v<T>) {
            type->create = []() -> void* { return new T(); };
            type->destroy = [](void* object) { std::default_delete<T>()(static_cast<T*>(object)); };
        }
        if constexpr (std::is_base_of_v<Component, T>)
            type->toComponent = [](void* object) -> Component* { return static_cast<T*>(object); };
        if constexpr (Detail::Described<T>) {
            using Declarer = std::remove_pointer_t<decltype(Detail::DeclarerOf(&T::Describe))>;
            Fields<T> fields(*type);
            if constexpr (std::is_same_v<Declarer, T>)
                T::Describe(fields);
            else
                fields.template Base<Declarer>();
        }
        return type;
    }();
    return info;
}

// Lets data ask for these classes by name. Each folder does this for its own, in one function.
template <class... T> void RegisterTypes() {
    (Types::Register(TypeOf<T>()), ...);
}

#define PLATFORM_DECLARE_SERIAL(Type, DataTypeName)                                                                    \
    template <> struct Serial<Type> {                                                                                  \
        static const char* Name() { return DataTypeName; }                                                             \
        static void Read(Type& target, const Value& value, const Reading& reading);                                    \
        static Value Write(const Type& source, DataFormat format);                                                     \
    }

PLATFORM_DECLARE_SERIAL(bool, "Boolean");
PLATFORM_DECLARE_SERIAL(int, "Int32");
PLATFORM_DECLARE_SERIAL(int64_t, "Int64");
PLATFORM_DECLARE_SERIAL(float, "Single");
PLATFORM_DECLARE_SERIAL(double, "Double");
// Null reads as empty; where an absent text must stay absent, use an optional.
PLATFORM_DECLARE_SERIAL(std::string, "String");
// [x, y], or one number for both.
PLATFORM_DECLARE_SERIAL(Vec2, "Vec2");
// [x, y, z]; [x, y] leaves z as it is; one number serves all three.
PLATFORM_DECLARE_SERIAL(Vec3, "Vec3");
PLATFORM_DECLARE_SERIAL(Vec4, "Vec4");
// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
PLATFORM_DECLARE_SERIAL(Color, "Color");
// [x, y, width, height].
PLATFORM_DECLARE_SERIAL(Rect, "Rect");
PLATFORM_DECLARE_SERIAL(DateTime, "DateTime");
// Any data, kept as it is.
PLATFORM_DECLARE_SERIAL(Value, "Value");

template <NamedEnum E> struct Serial<E> {
    static void Read(E& target, const Value& value, const Reading& reading) {
        target = static_cast<E>(Detail::ReadEnum(EnumTableOf(E{}), value, reading, static_cast<int>(target)));
    }
    static Value Write(E source, DataFormat) { return static_cast<int>(source); }
};

template <Detail::Described T> struct Serial<T> {
    static void Read(T& target, const Value& value, const Reading& reading) {
        TypeOf<T>().Read(&target, value, reading);
    }
    static Value Write(const T& source, DataFormat format) { return TypeOf<T>().Write(&source, format); }
    static void Copy(T& target, const T& source, const CloneMap& clones) { TypeOf<T>().Copy(&target, &source, clones); }
};

template <class T> struct Serial<std::optional<T>> {
    static std::string Name() { return DataName<T>(); }
    static void Read(std::optional<T>& target, const Value& value, const Reading& reading) {
        if (value.IsNull())
            return target.reset();
        ReadValue(target ? *target : target.emplace(), value, reading);
    }
    static Value Write(const std::optional<T>& source, DataFormat format) {
        return source ? WriteValue(*source, format) : Value();
    }
};

// A record that may be absent, shared, or of a registered subclass. In content it is written in place, or named:
// "config/levels" is a whole file and "config/foods#apple" one entry of a file; a name always gives the same object.
template <class T> struct Serial<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;

    static std::string Name() { return DataName<Record>(); }
    static void Read(std::shared_ptr<T>& target, const Value& value, const Reading& reading) {
        if (value.IsNull())
            return target.reset();
        const TypeInfo& wanted = TypeOf<Record>();
        // A record that its owner's constructor made is filled in place, so that its subscribers survive a load.
        if constexpr (!std::is_const_v<T>)
            if (target && value.IsMap() && typeid(*target) == typeid(T) && &wanted.Choose(value, reading) == &wanted)
                return wanted.Read(target.get(), value, reading);
        const auto [type, object] = Detail::ReadRecord(wanted, value, reading);
        target = std::shared_ptr<T>(object, static_cast<T*>(type->Upcast(object.get(), wanted)));
    }
    static Value Write(const std::shared_ptr<T>& source, DataFormat format) {
        if (!source)
            return {};
        if constexpr (std::is_polymorphic_v<T>)
            if (const T& record = *source; typeid(record) != typeid(T))
                return Types::Find(typeid(record)).Write(dynamic_cast<const void*>(&record), format);
        return TypeOf<Record>().Write(source.get(), format);
    }
};

// Reading replaces the items. In content, a list of shared records may name a file instead, for all its entries.
template <class T> struct Serial<std::vector<T>> {
    static std::string Name() { return "List<" + DataName<T>() + ">"; }
    static void Read(std::vector<T>& target, const Value& value, const Reading& reading) {
        if constexpr (requires { typename Serial<T>::Record; })
            if (reading.format == DataFormat::Content && value.IsScalar())
                return ReadItems(target, Detail::RecordsOfFile(value), reading);
        ReadItems(target, Detail::ListItems(value, reading.format), reading);
    }
    static Value Write(const std::vector<T>& source, DataFormat format) {
        Value items = Value::List();
        for (const T& item : source)
            items.Append(WriteValue(item, format));
        return Detail::WrapList(std::move(items), DataName<std::vector<T>>(), format);
    }
    static void Copy(std::vector<T>& target, const std::vector<T>& source, const CloneMap& clones) {
        target.clear();
        for (const T& item : source) {
            T copy{};
            CopyValue(copy, item, clones);
            target.push_back(std::move(copy));
        }
    }

private:
    static void ReadItems(std::vector<T>& target, const std::vector<Value>& items, const Reading& reading) {
        target.clear();
        for (const Value& item : items) {
            T read{};
            ReadValue(read, item, reading);
            target.push_back(std::move(read));
        }
    }
};

// Keys are texts, whole numbers or enum names. Reading adds to and overwrites what the map holds.
template <class K, class V, class Less> struct Serial<std::map<K, V, Less>> {
    using Map = std::map<K, V, Less>;

    static std::string Name() { return "Dictionary<" + DataName<K>() + "," + DataName<V>() + ">"; }
    static void Read(Map& target, const Value& value, const Reading& reading) {
        if (value.IsNull())
            return;
        for (const auto& [name, member] : value.Members()) {
            if (name == "$type")
                continue;
            K key{};
            try {
                ReadValue(key, Value::Scalar(Value::Kind::Plain, name));
            } catch (const DataError& problem) {
                Detail::PassOverKey(member, name, problem, reading);
                continue;
            }
            ReadValue(target[key], member, reading);
        }
    }
    static Value Write(const Map& source, DataFormat format) {
        Value out = Value::Map();
        if (format == DataFormat::Saved)
            out.Set("$type", Types::Tag(DataName<Map>()));
        for (const auto& [key, value] : source) {
            if constexpr (NamedEnum<K>)
                out.Set(EnumName(key), WriteValue(value, format));
            else
                out.Set(WriteValue(key, format).ScalarText(), WriteValue(value, format));
        }
        return out;
    }
    static void Copy(Map& target, const Map& source, const CloneMap& clones) {
        target.clear();
        for (const auto& [key, value] : source)
            CopyValue(target[key], value, clones);
    }
};

}

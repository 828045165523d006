#pragma once

#include "platform/data/DateTime.h"
#include "platform/data/MomentMove.h"
#include "platform/data/Value.h"
#include "platform/events/Object.h"

#include <array>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace Platform {

class Component;
class Node;

// Content is what we author: read strictly, with enums by name. Saved data carries "$type", writes enums as numbers
// and skips members that it doesn't know. Plain is the same without "$type", for talking to servers.
enum class DataFormat { Content, Saved, Plain };

// The circumstances of one read.
struct Reading {
    DataFormat format = DataFormat::Content;
    // Finds the node that a link names; set while a scene or template is being built.
    std::function<Node&(const Value& link, std::string_view path)> findNode;
    // Set for a field that keeps a saved enum number that names no member: see Field::KeepsUnknownNumbers.
    bool keepsUnknownNumbers = false;
};

// From each object of a subtree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// The shared records that a move of dates has been through already, so that each moves once.
using MovedRecords = std::unordered_set<const void*>;

// How to read, write and copy one C++ type, with the type erased.
struct Codec {
    const std::type_info& type;
    void (*read)(void* target, const Value& value, const Reading& reading);
    Value (*write)(const void* source, DataFormat format);
    void (*copy)(void* target, const void* source, const CloneMap& clones);
    // Moves every date that the value holds: see MoveDates.
    void (*moveDates)(void* target, const MomentMove& move, MovedRecords& moved);
    // The same for the value as saved.
    void (*moveSavedDates)(Value& saved, const MomentMove& move);
};

// One row of a class's field table. The chainable calls refine it.
class Field {
public:
    // Authored and cloned, but left out of JSON.
    Field& NotSaved();
    // In JSON and cloned, but not for content to set.
    Field& NotAuthored();
    // Its name in JSON, where that differs.
    Field& SavedAs(std::string newName);
    // Content must give it.
    Field& Required();
    // For an enum that names a thing, such as a room: a saved number that names no member, as one of a later build
    // would, stays as it is and is written back so, and whatever looks for a member passes over it.
    Field& KeepsUnknownNumbers();
    // For a date of the device's own clock: a change of the game clock's base doesn't move it.
    Field& OnDeviceClock();

    // Every `object` below points at the class that declares the field.
    void Read(void* object, const Value& value, const Reading& reading) const;
    Value Write(const void* object, DataFormat format) const;
    void Copy(void* target, const void* source, const CloneMap& clones) const;
    // Runs `use` on the field's value, which is of codec->type; a property is fetched first, and set afterwards.
    void Edit(void* object, const std::function<void(void* value)>& use) const;
    // Null for a property.
    void* Address(void* object) const { return locate ? locate(object, member) : nullptr; }

    using MemberBytes = std::array<char, sizeof(void*)>;

    std::string name;
    std::string savedName;
    const Codec* codec = nullptr;
    bool authored = true;
    bool saved = true;
    bool writable = true;
    bool required = false;
    bool keepsUnknownNumbers = false;
    bool onDeviceClock = false;
    MemberBytes member{};
    void* (*locate)(void* object, const MemberBytes& member) = nullptr;
    std::function<void(void* object, const std::function<void(void*)>& use, bool store)> access;

private:
    void Inspect(const void* object, const std::function<void(void* value)>& use) const;
};

// What the engine knows of a class: its name, its field table, and how to make one. Get it with TypeOf<T>().
class TypeInfo {
public:
    // A field or command of the class or of a base, with the part of the object that it belongs to.
    template <class Row> struct Bound {
        const Row* row = nullptr;
        void* object = nullptr;
    };
    struct CommandRow {
        std::string name;
        std::function<void(void* object)> run;
    };

    explicit TypeInfo(const std::type_info& type);

    // Fills the object in place; members that the value leaves out stay as they are.
    void Read(void* object, const Value& value, const Reading& reading) const;
    Value Write(const void* object, DataFormat format) const;
    void Copy(void* target, const void* source, const CloneMap& clones) const;
    // Moves the dates of the saved fields, of the lists, dictionaries and records within, and of what this one is at
    // run time: see MoveDates.
    void MoveDates(void* object, const MomentMove& move, MovedRecords& moved) const;
    // The same for one as saved, of the class that its "$type" names: see MoveSavedDates.
    void MoveSavedDates(Value& saved, const MomentMove& move) const;

    Bound<Field> FindField(void* object, std::string_view fieldName, DataFormat format = DataFormat::Content) const;
    Bound<CommandRow> FindCommand(void* object, std::string_view commandName) const;
    // The object as one of its described bases, or null when it has no such base.
    void* Upcast(void* object, const TypeInfo& wanted) const;
    bool IsA(const TypeInfo& wanted) const;
    // The registered class that a value asks for ("type" in content, "$type" when saved), or this one.
    const TypeInfo& Choose(const Value& value, const Reading& reading) const;
    // Makes a new one; `where` is blamed if that is not possible.
    std::shared_ptr<void> Create(const Value& where) const;

    const std::type_info& cppType;
    std::string name;
    std::vector<Field> fields;
    std::vector<CommandRow> commands;
    std::vector<std::function<void(void* object)>> checks;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    void* (*create)() = nullptr;
    void (*destroy)(void* object) = nullptr;
    Component* (*toComponent)(void* object) = nullptr;

private:
    void Verify(void* object, const Value& value) const;
    void MoveSavedFields(Value& saved, const MomentMove& move) const;
    void WriteFields(Value& out, const void* object, DataFormat format) const;
    std::string AuthoredNames() const;
};

// The closed table of classes that data may ask for by name: components, and records held through a base class.
namespace Types {

void Register(const TypeInfo& type);
// By full name or any dotted tail of it. Fails at `where` when none or several match.
const TypeInfo& Find(std::string_view name, const Value& where);
// Throws for a class that is not registered.
const TypeInfo& Find(const std::type_info& type);

// The text of "$type" for a type of that name.
std::string Tag(std::string_view typeName);

}

}

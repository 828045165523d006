/*
 * Reads, writes, copies and date-shifts objects through tables of fields, with the C++ types
 * erased. A TypeInfo goes through its rows and hands each value to the row's codec; a row reaches
 * that value by address, or has its access function fetch and store it. Work on an object carries
 * on in the base class, through toBase, because a row works only on a pointer to the class that
 * declares it. The registry behind Types ties names in data and C++ types to these tables, and
 * Choose asks it for the derived class that a value names.
 */
#include "platform/data/TypeInfo.h"

#include "platform/core/TypeName.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <typeindex>

namespace Platform {

namespace {

constexpr std::string_view ModuleName = "Tofkin";

// byLastName is a multimap because classes in different namespaces may share the part after the
// last dot.
struct Registry {
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::multimap<std::string, const TypeInfo*, std::less<>> byLastName;
};

Registry& GetRegistry() {
    // Made on first use, so a type may register during static initialization in whatever order
    // that runs, and not deleted, so it can still be asked while statics are destroyed.
    static auto& registry = *new Registry;
    return registry;
}

std::string_view LastName(std::string_view name) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

int AsciiLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
}

const char* TypeKey(DataFormat format) {
    return format == DataFormat::Content ? "type" : "$type";
}

std::string_view WithoutModule(std::string_view tag) {
    // "Game.Door, Any" gives "Game.Door". A tag without ", " stays whole, as npos is then the
    // length, so the bare names of content pass through too.
    return tag.substr(0, tag.rfind(", "));
}

}

Field& Field::NotSaved() {
    saved = false;
    return *this;
}

Field& Field::NotAuthored() {
    authored = false;
    return *this;
}

Field& Field::SavedAs(std::string newName) {
    // Only the JSON name changes; content goes on finding the field by `name`.
    savedName = std::move(newName);
    return *this;
}

Field& Field::Required() {
    required = true;
    return *this;
}

Field& Field::KeepsUnknownNumbers() {
    keepsUnknownNumbers = true;
    return *this;
}

Field& Field::OnDeviceClock() {
    onDeviceClock = true;
    return *this;
}

void Field::Edit(void* object, const std::function<void(void*)>& use) const {
    if (locate)
        use(Address(object));
    else
        access(object, use, true);
}

void Field::Inspect(const void* object, const std::function<void(void*)>& use) const {
    // The casts are there because locate and access take a plain void*. The false asks access not
    // to store, so that looking at a property doesn't set it.
    if (locate)
        use(Address(const_cast<void*>(object)));
    else
        access(const_cast<void*>(object), use, false);
}

void Field::Read(void* object, const Value& value, const Reading& reading) const {
    // The flag holds for this field alone, not for the members of a record under it.
    if (keepsUnknownNumbers != reading.keepsUnknownNumbers) {
        // The caller's Reading also serves the neighbouring fields, so a copy is changed. This
        // clears the flag as well as sets it, and the second call finds both equal and goes on.
        Reading own = reading;
        own.keepsUnknownNumbers = keepsUnknownNumbers;
        return Read(object, value, own);
    }
    if (locate)
        codec->read(Address(object), value, reading);
    else
        Edit(object, [&](void* target) { codec->read(target, value, reading); });
}

Value Field::Write(const void* object, DataFormat format) const {
    Value out;
    Inspect(object, [&](void* source) { out = codec->write(source, format); });
    return out;
}

void Field::Copy(void* target, const void* source, const CloneMap& clones) const {
    // The calls are nested because a property's value need only last as long as its callback, and
    // both values are needed at once.
    Inspect(source, [&](void* from) { Edit(target, [&](void* to) { codec->copy(to, from, clones); }); });
}

TypeInfo::TypeInfo(const std::type_info& type) : cppType(type), name(TypeName(type)) {}

void TypeInfo::Read(void* object, const Value& value, const Reading& reading) const {
    const bool isContent = reading.format == DataFormat::Content;
    // In content, a name with nothing after it means "with the defaults".
    if (!isContent || !value.IsNull()) {
        // The object exists already and can't become another class, so even a derived class is
        // refused here; a caller that allows one calls Choose first and makes the object to suit.
        if (const TypeInfo& asked = Choose(value, reading); &asked != this)
            value.Fail(fmt::format("expected {}, found {}", name, asked.name));
        for (const auto& [key, member] : value.Members()) {
            if (const auto [field, owner] = FindField(object, key, reading.format); field) {
                // A field that is found but not writable is passed over without a fault, in
                // content too.
                if (field->writable)
                    field->Read(owner, member, reading);
            } else if (isContent && key != TypeKey(reading.format)) {
                // The member is blamed, not the object, so the message gives the line of the
                // misspelt name.
                member.Fail(fmt::format("{} has no field '{}'; it has: {}", LastName(name), key, AuthoredNames()),
                            FaultKind::UnknownName);
            }
        }
    }
    // Runs for a null value too, so a bare name still fails where a field is required. Saved data
    // may leave out anything.
    if (isContent)
        Verify(object, value);
}

void TypeInfo::Verify(void* object, const Value& value) const {
    // The base goes first, so a check of this class can count on those of the base having passed.
    if (base)
        base->Verify(toBase(object), value);
    // The value is searched, not the object, where a default looks like a given value. Null counts
    // as not given, and is tested first because Find fails on anything but a map.
    for (const Field& field : fields)
        if (field.required && (value.IsNull() || !value.Find(field.name) || value.At(field.name).IsNull()))
            value.Fail(fmt::format("{} needs '{}'", LastName(name), field.name), FaultKind::Missing);
    // A check may throw a plain exception that knows no file; it gets the class and the value's
    // place here. A ContentError names its place already and goes on unchanged.
    try {
        for (const auto& check : checks)
            check(object);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& problem) {
        value.Fail(fmt::format("{}: {}", LastName(name), problem.what()));
    }
}

Value TypeInfo::Write(const void* object, DataFormat format) const {
    Value out = Value::Map();
    // Set here and not in WriteFields, which also runs for each base and would put the base's name
    // over this one.
    if (format == DataFormat::Saved)
        out.Set("$type", Types::Tag(name));
    WriteFields(out, object, format);
    return out;
}

void TypeInfo::WriteFields(Value& out, const void* object, DataFormat format) const {
    // Set replaces a key that is there, so where both classes save the same name, this class's
    // field wins, as it does in FindField.
    if (base)
        base->WriteFields(out, toBase(const_cast<void*>(object)), format);
    for (const Field& field : fields)
        if (field.saved)
            out.Set(field.savedName, field.Write(object, format));
}

void TypeInfo::Copy(void* target, const void* source, const CloneMap& clones) const {
    if (base)
        base->Copy(toBase(target), toBase(const_cast<void*>(source)), clones);
    for (const Field& field : fields)
        if (field.writable)
            field.Copy(target, source, clones);
}

void TypeInfo::MoveDates(void* object, const MomentMove& move, MovedRecords& moved) const {
    if (base)
        base->MoveDates(toBase(object), move, moved);
    for (const Field& field : fields) {
        if (!field.saved || !field.writable || field.onDeviceClock)
            continue;
        // A property is set again only where it is a date itself: its setter may do more than keep the value.
        if (field.locate || field.codec->type == typeid(DateTime))
            field.Edit(object, [&](void* value) { field.codec->moveDates(value, move, moved); });
    }
}

void TypeInfo::MoveSavedDates(Value& saved, const MomentMove& move) const {
    // Null or a single value has no members, and Find would fail on it.
    if (!saved.IsMap())
        return;
    const TypeInfo* type = this;
    try {
        // Without this, dates that only the derived class declares would stay behind.
        type = &Choose(saved, {.format = DataFormat::Saved});
    } catch (const DataError&) {
        // What can't be read moves as far as this class knows it; reading it will say what is wrong.
    }
    type->MoveSavedFields(saved, move);
}

void TypeInfo::MoveSavedFields(Value& saved, const MomentMove& move) const {
    if (base)
        base->MoveSavedFields(saved, move);
    // Properties need no exception here: the JSON itself changes, and no setter runs.
    for (const Field& field : fields)
        if (field.saved && field.writable && !field.onDeviceClock)
            if (Value* member = saved.Find(field.savedName))
                field.codec->moveSavedDates(*member, move);
}

TypeInfo::Bound<Field> TypeInfo::FindField(void* object, std::string_view fieldName, DataFormat format) const {
    for (const Field& field : fields)
        if (format == DataFormat::Content ? field.authored && field.name == fieldName
                                          : field.saved && field.savedName == fieldName)
            return {&field, object};
    // The base may have matched by case alone, so its row is compared again. An exact name in a
    // base beats another spelling here, but this class beats a base where both differ in case:
    // with "Count" here and "count" in the base, "count" finds the base's and "COUNT" this one.
    const Bound<Field> inherited = base ? base->FindField(toBase(object), fieldName, format) : Bound<Field>();
    if (format == DataFormat::Content || (inherited.row && inherited.row->savedName == fieldName))
        return inherited;
    // JSON may spell a member in another case.
    for (const Field& field : fields)
        if (field.saved && field.savedName.size() == fieldName.size() &&
            std::ranges::equal(field.savedName, fieldName, {}, AsciiLower, AsciiLower))
            return {&field, object};
    return inherited;
}

TypeInfo::Bound<TypeInfo::CommandRow> TypeInfo::FindCommand(void* object, std::string_view commandName) const {
    // A command here hides one of the same name in a base. The object returned is already moved to
    // the declaring class, which `run` expects.
    if (const auto found = std::ranges::find(commands, commandName, &CommandRow::name); found != commands.end())
        return {&*found, object};
    return base ? base->FindCommand(toBase(object), commandName) : Bound<CommandRow>();
}

void* TypeInfo::Upcast(void* object, const TypeInfo& wanted) const {
    return this == &wanted ? object : base ? base->Upcast(toBase(object), wanted) : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& wanted) const {
    return this == &wanted || (base && base->IsA(wanted));
}

const TypeInfo& TypeInfo::Choose(const Value& value, const Reading& reading) const {
    const char* key = TypeKey(reading.format);
    const Value* asked = reading.format != DataFormat::Plain && value.IsMap() ? value.Find(key) : nullptr;
    if (!asked)
        return *this;
    // Where the class or a base has a field of the key's own name, the key is that field's data
    // and chooses nothing.
    for (const TypeInfo* type = this; type; type = type->base)
        if (std::ranges::count(type->fields, key, &Field::name))
            return *this;
    const std::string_view askedName = WithoutModule(asked->AsText());
    // Its own full name needs no lookup, so a class that isn't registered can still read back the
    // tag it wrote.
    if (askedName == name)
        return *this;
    const TypeInfo& chosen = Types::Find(askedName, *asked);
    // The name may belong to a registered class that has nothing to do with this one, whose object
    // wouldn't fit where this is held.
    if (!chosen.IsA(*this))
        asked->Fail(fmt::format("expected {}, found {}", name, chosen.name));
    return chosen;
}

std::shared_ptr<void> TypeInfo::Create(const Value& where) const {
    if (!create)
        where.Fail(fmt::format("a {} can't be made as such; name one of its kinds", name));
    // A shared_ptr<void> can't know how to delete what it holds, so `destroy` goes with it.
    return {create(), destroy};
}

std::string TypeInfo::AuthoredNames() const {
    std::vector<std::string_view> names;
    for (const TypeInfo* type = this; type; type = type->base)
        for (const Field& field : type->fields)
            if (field.authored)
                names.push_back(field.name);
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

void Types::Register(const TypeInfo& type) {
    // Registering a type again changes nothing. A second entry by name would make every short name
    // of it ambiguous, between the type and itself. Only the pointer is kept, so the TypeInfo must
    // outlive the registry's use.
    if (GetRegistry().byType.emplace(type.cppType, &type).second)
        GetRegistry().byLastName.emplace(LastName(type.name), &type);
}

const TypeInfo& Types::Find(std::string_view name, const Value& where) {
    const TypeInfo* found = nullptr;
    const auto [first, last] = GetRegistry().byLastName.equal_range(LastName(name));
    for (auto entry = first; entry != last; ++entry) {
        const std::string& full = entry->second->name;
        if (full == name)
            return *entry->second;
        // The tail must start after a dot: in "Game.Props.Door", "Props.Door" has the dot at 15 -
        // 10 - 1 = 4 before it, while "ops.Door" has an 'r' and is passed over. The index can't
        // fall below 0, as an equal name has returned above.
        if (!full.ends_with(name) || full[full.size() - name.size() - 1] != '.')
            continue;
        // Two matches are a fault, so that the result doesn't hang on the order of registration.
        if (found)
            where.Fail(fmt::format("'{}' could be {} or {}", name, found->name, full));
        found = entry->second;
    }
    if (!found)
        where.Fail(fmt::format("unknown type '{}'", name), FaultKind::UnknownName);
    return *found;
}

const TypeInfo& Types::Find(const std::type_info& type) {
    const auto found = GetRegistry().byType.find(type);
    // A logic_error, not a DataError: the code asked for this type, so no place in the data is to
    // blame.
    if (found == GetRegistry().byType.end())
        throw std::logic_error(TypeName(type) + " is not a registered type");
    return *found->second;
}

std::string Types::Tag(std::string_view typeName) {
    return fmt::format("{}, {}", typeName, ModuleName);
}

}

/*
 * Reads and edits saved data by dotted paths, and reads and writes preferences. A path is split
 * into names and followed one Child at a time; edits go the same way through ChildToEdit, which
 * may add a missing name first. Lists come in two forms, a bare list or a map with "$values", and
 * ItemsOf hides the difference from the rest.
 */
#include "play/SavedData.h"

#include "app/StoredGame.h"
#include "base/state/LocalPlayerPrefs.h"
#include "platform/data/Numbers.h"
#include "platform/data/Preferences.h"
#include "play/Driver.h"

#include <algorithm>

namespace Play::SavedData {

using Qel::State::LocalPlayerPrefs;
namespace Preferences = Platform::Preferences;
namespace StoredGame = Tofkin::StoredGame;

namespace {

// "Items[0].Id" becomes "Items.0.Id" and then three names. An empty path gives no names, so At
// returns the whole root.
std::vector<std::string> Split(std::string_view path) {
    std::string dotted(path);
    std::ranges::replace(dotted, '[', '.');
    std::erase(dotted, ']');
    std::vector<std::string> names;
    for (const auto name : std::views::split(dotted, '.'))
        names.emplace_back(name.begin(), name.end());
    return names;
}

// Leaves out the type marker, so that neither counts nor the names listed in failures include it.
std::vector<std::string> KeysOf(const Value& map) {
    std::vector<std::string> keys;
    for (const auto& member : map.Members())
        if (member.key != "$type")
            keys.push_back(member.key);
    return keys;
}

// In a list the name must be an index: "2" is the last item of three, and "3" throws. The result
// refers into the parent, so the parent must outlive it.
const Value& Child(const Value& parent, const std::string& name) {
    if (const auto* items = ItemsOf(parent)) {
        if (const auto index = Platform::ParseNumber<size_t>(name); index && *index < items->size())
            return (*items)[*index];
        throw Failure(fmt::format("there is no '{}' in a list of {}", name, items->size()));
    }
    if (!parent.IsMap())
        throw Failure(fmt::format("there is no '{}' in {}", name, parent.ToJson()));
    if (const Value* child = parent.Find(name))
        return *child;
    std::string known;
    for (const std::string& key : KeysOf(parent))
        known += " " + key;
    throw Failure(fmt::format("there is no '{}' among:{}", name, known));
}

// A record has just its fields, so that a name that is new to it is a slip.
bool TakesNewKeys(const Value& value) {
    // A map without a type takes new keys, and so does one whose type names a Dictionary. A list
    // saved as a map with "$values" doesn't.
    const Value* type = value.IsMap() && !ItemsOf(value) ? value.Find("$type") : nullptr;
    return type ? type->AsText().find("Dictionary<") != std::string::npos : value.IsMap() && !ItemsOf(value);
}

// The missing member is added before Child looks for it, as Child would throw. Casting const away
// is allowed because the parent came in as non-const.
Value& ChildToEdit(Value& parent, const std::string& name) {
    if (TakesNewKeys(parent) && !parent.Find(name))
        parent.Set(name, {});
    return const_cast<Value&>(Child(parent, name));
}

// {"Soft": 5} laid over {"Soft": 1, "Hard": 2} leaves Hard at 2. A value that brings its own
// "$type" replaces the target whole, so that members of two types don't mix.
void Overlay(Value& target, const Value& value) {
    if (target.IsMap() && value.IsMap() && !value.Find("$type")) {
        for (const auto& [key, member] : value.Members())
            Overlay(ChildToEdit(target, key), member);
    } else {
        target = value;
    }
}

// Gives the value to the setter for its type; a map or a list goes in as its JSON.
void SetPreference(const Value& value, auto setString, auto setInt, auto setFloat) {
    // True goes in as 1. A number that can't be read as an int goes to the float setter, so 7 is
    // stored as an int and 2.5 as a float.
    if (value.GetKind() == Value::Kind::Bool)
        setInt(value.AsBool());
    else if (value.GetKind() != Value::Kind::Number)
        setString(value.IsScalar() ? value.AsText() : value.ToJson());
    else if (const auto whole = Platform::ParseNumber<int>(value.ScalarText()))
        setInt(*whole);
    else
        setFloat(value.AsFloat());
}

}

const std::vector<Value>* ItemsOf(const Value& value) {
    const Value* list = value.IsMap() ? value.Find("$values") : &value;
    return list && list->IsList() ? &list->Items() : nullptr;
}

Value At(const Value& root, std::string_view path) {
    const Value* value = &root;
    const std::vector<std::string> names = Split(path);
    for (const std::string& name : names) {
        // Comparing addresses tells the last name from an equal one earlier in the path. The count
        // comes before the lookup, so a final "count" means the number even where a map has a
        // member of that name.
        if (const auto* items = ItemsOf(*value); &name == &names.back() && name == "count" && (items || value->IsMap()))
            return static_cast<int>(items ? items->size() : KeysOf(*value).size());
        value = &Child(*value, name);
    }
    return *value;
}

Value LiveState() {
    return StoredGame::Live();
}

void EditStoredState(std::string_view path, const Value& value) {
    // The edits are made on a copy and written at the end, so a path that throws leaves the stored
    // state as it was.
    Value state = StoredGame::Read();
    Value* target = &state;
    for (const std::string& name : Split(path))
        target = &ChildToEdit(*target, name);
    Overlay(*target, value);
    StoredGame::Write(state);
}

std::optional<Value> Preference(const std::string& key) {
    // A local key hides a device key of the same name. When it can't be read as a string, it is
    // read as a Value instead.
    if (LocalPlayerPrefs::HasKey(key)) {
        try {
            return LocalPlayerPrefs::GetString(key);
        } catch (const Platform::DataError&) {
            return LocalPlayerPrefs::GetObject<Value>(key);
        }
    }
    const Value* value = Preferences::All().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void SetLocalPreference(const std::string& key, const Value& value) {
    if (value.IsNull())
        LocalPlayerPrefs::DeleteKey(key);
    else
        SetPreference(value, std::bind_front(LocalPlayerPrefs::SetString, key),
                      std::bind_front(LocalPlayerPrefs::SetInt, key), std::bind_front(LocalPlayerPrefs::SetFloat, key));
    LocalPlayerPrefs::Save(false);
}

void SetDevicePreference(const std::string& key, const Value& value) {
    if (value.IsNull())
        Preferences::DeleteKey(key);
    else
        SetPreference(value, std::bind_front(Preferences::SetString, key), std::bind_front(Preferences::SetInt, key),
                      std::bind_front(Preferences::SetFloat, key));
}

}

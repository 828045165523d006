#pragma once

#include "platform/data/Value.h"

#include <optional>

// The game's saved data as JSON, within a running engine.
namespace Play::SavedData {

using Platform::Value;

// A path is names joined by dots: "Money._money.Soft". Items of a list are "Items.0" or "Items[0]", and "Items.count"
// is their number. Throws a Failure that lists what there is instead.
Value At(const Value& root, std::string_view path);
// The items of a list, saved with its type or bare; null for anything else.
const std::vector<Value>* ItemsOf(const Value& value);

// As the running game would save it now.
Value LiveState();
// Maps merge, anything else replaces. Starts from a new game's state when none is stored.
void EditStoredState(std::string_view path, const Value& value);

// Looks among the game's local preferences, then among the device's.
std::optional<Value> Preference(const std::string& key);
// Null deletes the key.
void SetLocalPreference(const std::string& key, const Value& value);
void SetDevicePreference(const std::string& key, const Value& value);

}

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {
class Value;
}

// The player's key-value store: preferences.json in the data folder, a flat object that only its owner can read.
//
// Changes reach the disk on Save, and when the game is paused or quits. A file that can't be read, whatever stands in
// its place, is never overwritten: it is kept aside as preferences.json.unreadable, and the store starts empty. A data
// folder that can't be written, found at the start or at a save, is posted as a data notice once; the game then plays
// on without saving. So does an unreadable file that can't be moved aside, and a data folder that can't be reached.
namespace Platform::Preferences {

// The most that preferences.json may hold, and a file of the same content: a late game takes some 50 kB. A larger
// file is not one that the game wrote, and reads as unreadable. A save that would pass it is never written: the old
// file stays, and a data notice names it.
constexpr size_t MostFileBytes = size_t(16) << 20;

bool HasKey(std::string_view key);
// These give the fallback for a missing key and for a value of another type.
std::string GetString(std::string_view key, std::string fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string key, std::string value);
void SetInt(std::string key, int value);
void SetFloat(std::string key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes atomically and syncs, if anything has changed. A failure is logged and leaves the old file as it was.
bool Save();

// preferences.json, in the data folder.
std::filesystem::path File();

// The whole store as a map, for tools.
const Value& All();

}

#pragma once

#include "platform/Platform.h"

// The signed-in user's store: a small map in memory, mirrored as one text on the account server and nowhere else.
namespace PhoneLogin::Utility::PlayerPrefs {

// A key must hold no double quote and no brace.
void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
// The default serves a missing key, and a value that is not such a number.
std::string GetString(const std::string& key, std::string defaultValue = {});
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// Replaces the map with the cloud's. A download that fails or is empty leaves the map as it is.
Task<> Load();
// Names the last Load, if it has learnt what the cloud holds; absent while it runs and after it has failed.
std::optional<int> LoadedRevision();
// Starts the upload; the last to arrive wins. Nothing is sent over a cloud copy that has not been loaded. The task
// gives whether the server took it.
Task<bool> Save();
// For a sign-out: empties the map, and disowns any Load so far.
void Forget();

// The cloud text. It looks like {"key":"value",…} but is not JSON: quotes and braces in values are masked with
// "#QuM#", "#OBM#" and "#CBM#", and nothing else is escaped.
std::string ToText();
// Replaces the map with the complete pairs of the text.
void ReadText(std::string_view text);

}

// Moves the cloud text, with the stored tokens. Failures are logged and not retried, but for one: an access token that
// the server refuses is taken as spent, and the call is made once more with a refreshed one.
namespace PhoneLogin::Utility::SaveLoadCloudDataService {

// Whether the server took it.
Task<bool> SaveData(std::string json);
// Empty for an account that has saved nothing; absent when the server didn't tell.
Task<std::optional<std::string>> LoadData();
// The stored login can't serve again: the server has refused its refresh, or both tokens have expired. The user has
// to sign in anew. A refresh that fails or goes unanswered is no refusal.
Event<>& LoginRefused();

}

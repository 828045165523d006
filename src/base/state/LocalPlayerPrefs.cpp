#include "base/state/LocalPlayerPrefs.h"

#include "platform/Platform.h"
#include "platform/data/Crypto.h"
#include "platform/data/Numbers.h"
#include "platform/data/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Qel::State {

namespace JsonUtils = Tofkin::GameState::JsonUtils;
namespace Preferences = Platform::Preferences;
using Platform::DataError;
using Platform::Value;

namespace {

constexpr auto Contract = JsonUtils::ContractResolver::DictionaryFriendly;

struct Store {
    bool IsSignedIn() const { return cloud && cloud->IsSignedIn(); }

    std::optional<LocalPlayerPrefs> instance;
    std::shared_ptr<ICloudPrefs> cloud;
};

// Returns the key under which it is kept. Each different text is kept once.
std::string KeepAside(const std::string& text) {
    const std::string first = std::string(LocalPlayerPrefs::GameDataSaveKey) + ".unreadable";
    std::string key = first;
    for (int number = 2; Preferences::HasKey(key) && Preferences::GetString(key) != text; ++number)
        key = fmt::format("{}-{}", first, number);
    Preferences::SetString(key, text);
    Preferences::Save();
    return key;
}

// A value that is not a text comes as its JSON, so that it is reported and kept like any other damage.
std::string LocalCopy() {
    const Value* stored = Preferences::All().Find(LocalPlayerPrefs::GameDataSaveKey);
    if (!stored)
        return "";
    return stored->GetKind() == Value::Kind::Text ? stored->AsText() : stored->ToJson();
}

double ToNumber(std::string_view key, const Value& value) {
    if (value.IsNull())
        return 0;
    if (const auto number = Platform::ParseNumber<double>(value.ScalarText()))
        return *number;
    throw DataError(fmt::format("The preference '{}' is not a number", key));
}

}

void LocalPlayerPrefs::Describe(Fields<LocalPlayerPrefs>& fields) {
    fields.Add("keys", &LocalPlayerPrefs::_keys);
    fields.Add("values", &LocalPlayerPrefs::_values);
}

void LocalPlayerPrefs::SetCloudStore(std::shared_ptr<ICloudPrefs> cloud) {
    Global<Store>().cloud = std::move(cloud);
}

void LocalPlayerPrefs::SetString(std::string_view key, std::string value) {
    AddObject(key, std::move(value));
}

void LocalPlayerPrefs::SetInt(std::string_view key, int value) {
    AddObject(key, value);
}

void LocalPlayerPrefs::SetFloat(std::string_view key, float value) {
    AddObject(key, value);
}

std::string LocalPlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
    return GetObject(key, std::move(defaultValue));
}

int LocalPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const Value* value = TryGetValue(key);
    if (!value)
        return defaultValue;
    const double whole = std::nearbyint(ToNumber(key, *value));
    if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
        return static_cast<int>(whole);
    throw DataError(fmt::format("The preference '{}' doesn't fit an integer", key));
}

float LocalPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const Value* value = TryGetValue(key);
    return value ? static_cast<float>(ToNumber(key, *value)) : defaultValue;
}

void LocalPlayerPrefs::DeleteKey(std::string_view key) {
    LocalPlayerPrefs& record = Instance();
    if (const auto index = record.IndexOf(key)) {
        record._keys.erase(record._keys.begin() + *index);
        record._values.erase(record._values.begin() + *index);
    }
}

void LocalPlayerPrefs::DeleteAll() {
    Instance() = {};
}

bool LocalPlayerPrefs::Save(bool withCloudSaves) {
    const std::string stored = ExtractSave();
    // Guarded, because the local copy is written whatever becomes of the upload.
    if (const Store& store = Global<Store>(); withCloudSaves && store.IsSignedIn()) {
        Log::Guard([&] {
            store.cloud->SetString(GameDataSaveKey, stored);
            store.cloud->Save();
        });
    }
    Preferences::SetString(GameDataSaveKey, stored);
    return Preferences::Save();
}

std::string LocalPlayerPrefs::ExtractSave() {
    return Platform::Crypto::ToBase64(JsonUtils::GetJsonString(Instance(), Contract));
}

void LocalPlayerPrefs::SetInstanceNull() {
    Global<Store>().instance.reset();
}

LocalPlayerPrefs& LocalPlayerPrefs::Instance() {
    auto& instance = Global<Store>().instance;
    if (!instance)
        instance = Load();
    return *instance;
}

LocalPlayerPrefs LocalPlayerPrefs::Load() {
    const Store& store = Global<Store>();
    const std::pair<const char*, std::string> copies[] = {
        {"cloud", store.IsSignedIn() ? store.cloud->GetString(GameDataSaveKey) : ""},
        {"local", LocalCopy()},
    };
    for (const auto& [where, stored] : copies) {
        try {
            if (!stored.empty())
                return Decode(stored);
        } catch (const DataError& problem) {
            Log::Error("The {} copy of the saved preferences can't be read ({}); it is kept as \"{}\"", where,
                       problem.what(), KeepAside(stored));
        }
    }
    return {};
}

LocalPlayerPrefs LocalPlayerPrefs::Decode(const std::string& stored) {
    const auto json = Platform::Crypto::FromBase64(stored);
    if (!json)
        throw DataError("it is not Base64");
    const Value document = JsonUtils::Parse(*json, Contract);
    // Some other object would read as an empty record, and so hide a good copy.
    if (!document.IsMap() || !document.Find("keys"))
        throw DataError("it has no keys");
    LocalPlayerPrefs record;
    Platform::ReadValue(record, document, {Platform::DataFormat::Saved});
    if (record._keys.size() != record._values.size())
        throw DataError("its keys and values don't pair up");
    return record;
}

const Value* LocalPlayerPrefs::TryGetValue(std::string_view key) {
    const LocalPlayerPrefs& record = Instance();
    const auto index = record.IndexOf(key);
    return index ? &record._values[*index] : nullptr;
}

void LocalPlayerPrefs::AddObject(std::string_view key, Value value) {
    LocalPlayerPrefs& record = Instance();
    if (const auto index = record.IndexOf(key)) {
        record._values[*index] = std::move(value);
    } else {
        record._keys.emplace_back(key);
        record._values.push_back(std::move(value));
    }
}

std::optional<size_t> LocalPlayerPrefs::IndexOf(std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? std::nullopt : std::optional<size_t>(found - _keys.begin());
}

}

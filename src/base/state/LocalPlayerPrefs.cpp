#include "base/state/LocalPlayerPrefs.h"

#include "platform/Platform.h"
#include "platform/core/Engine.h"
#include "platform/data/Crypto.h"
#include "platform/data/DataNotices.h"
#include "platform/data/Files.h"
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
    // The fingerprint of the cloud copy that the record in memory was last in step with, the last that the server
    // took; empty when there was none.
    std::string base;
    // The fingerprints of the copies sent up since then, oldest first, for which no answer has said that the server
    // took them. One that timed out may have got there all the same.
    std::vector<std::string> sent;
    // Counts the loads, so that the answer to an upload from before the last one is not taken for the new record's.
    int loads = 0;
    // While Save runs, its own write carries what an answer changes.
    bool saving = false;
};

// The oldest is forgotten beyond this: it could only be what the cloud holds if every upload after it had got lost on
// the way. A cloud copy that the record no longer knows wins, and the record is kept aside.
constexpr size_t MostSent = 16;

// What the local record has in common with the cloud.
struct Line {
    std::string base;
    std::vector<std::string> sent;

    bool Holds(const std::string& fingerprint) const {
        return !fingerprint.empty() && (fingerprint == base || std::ranges::find(sent, fingerprint) != sent.end());
    }
};

// A value that is not a text comes as its JSON, so that it is reported and kept like any other damage.
std::string LocalCopy() {
    const Value* stored = Preferences::All().Find(LocalPlayerPrefs::GameDataSaveKey);
    if (!stored)
        return "";
    return stored->GetKind() == Value::Kind::Text ? stored->AsText() : stored->ToJson();
}

std::string Fingerprint(const std::string& stored) {
    return stored.empty() ? "" : Platform::Crypto::ToBase64(Platform::Crypto::Sha256(stored));
}

// The text of the base key; an older build reads "record" and "cloud", and passes "sent" over.
std::string BaseText(const std::string& stored) {
    const Store& store = Global<Store>();
    Value text = Value::Map();
    text.Set("record", Value(Fingerprint(stored)));
    if (!store.base.empty())
        text.Set("cloud", Value(store.base));
    if (!store.sent.empty()) {
        Value sent = Value::List();
        for (const std::string& fingerprint : store.sent)
            sent.Append(Value(fingerprint));
        text.Set("sent", std::move(sent));
    }
    return text.ToJson();
}

// The line of the local copy, if what is stored beside it was stored with it and not with another.
Line LineOf(const std::string& stored) {
    try {
        const Value text = Value::ParseJson(Preferences::GetString(LocalPlayerPrefs::BaseKey), "the record's base");
        const Value *record = text.Find("record"), *cloud = text.Find("cloud");
        if (!record || !cloud || record->ScalarText() != Fingerprint(stored))
            return {};
        Line line{cloud->ScalarText()};
        if (const Value* sent = text.Find("sent"); sent && sent->IsList())
            for (const Value& fingerprint : sent->Items())
                line.sent.push_back(fingerprint.ScalarText());
        return line;
    } catch (const std::exception&) {
    }
    return {};
}

// The record is in step with a copy only once the server has said that it took it. Until then, the copy counts as
// sent, and the play in it as play that the cloud may not have seen.
Task<> NoteTaken(Task<bool> upload, std::string fingerprint, int load) {
    const bool taken = co_await upload;
    Store& store = Global<Store>();
    if (!taken || store.loads != load)
        co_return;
    store.base = fingerprint;
    // What was sent before it has been overtaken.
    if (const auto found = std::ranges::find(store.sent, fingerprint); found != store.sent.end())
        store.sent.erase(store.sent.begin(), found + 1);
    Preferences::SetString(LocalPlayerPrefs::BaseKey, BaseText(LocalCopy()));
    if (!store.saving)
        Preferences::Save();
}

// A local record that the cloud copy replaces goes to a file of its own beside the preferences, since it can be as
// large as they are. Each different text is kept once.
void KeepReplaced(const std::string& stored) {
    const auto folder = Platform::Engine::Current().GetOptions().dataFolder;
    const std::string first = fmt::format("{}.replaced", LocalPlayerPrefs::GameDataSaveKey);
    auto file = folder / first;
    try {
        for (int number = 2; std::filesystem::exists(file) && Platform::Files::Read(file) != stored; ++number)
            file = folder / fmt::format("{}-{}", first, number);
        Platform::Files::Replace(file, stored, Platform::Files::Access::OwnerOnly);
        Log::Warning("The cloud copy of the saved preferences has changed since this device was last in step with it, "
                     "and wins; the local record, with play that the cloud hasn't seen, is kept as \"{}\"",
                     file.filename().string());
        Platform::DataNotices::Post(Platform::DataNotices::Kind::Replaced, file.string());
    } catch (const std::exception& problem) {
        Log::Error("The local record, with play that the cloud hasn't seen, can't be kept aside: {}", problem.what());
    }
}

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
    Store& store = Global<Store>();
    const bool uploads = withCloudSaves && store.IsSignedIn() && store.cloud->IsUpToDate();
    if (uploads)
        Sending(stored);
    // In the same write, so that the one never describes another state of the other.
    Preferences::SetString(GameDataSaveKey, stored);
    Preferences::SetString(BaseKey, BaseText(stored));
    // Guarded, because the local copy is written whatever becomes of the upload.
    if (uploads) {
        store.saving = true;
        Log::Guard([&] { Upload(stored); });
        store.saving = false;
    }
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

void LocalPlayerPrefs::Sending(const std::string& stored) {
    std::vector<std::string>& sent = Global<Store>().sent;
    std::erase(sent, Fingerprint(stored));
    sent.push_back(Fingerprint(stored));
    if (sent.size() > MostSent)
        sent.erase(sent.begin());
}

void LocalPlayerPrefs::Upload(const std::string& stored) {
    Store& store = Global<Store>();
    store.cloud->SetString(GameDataSaveKey, stored);
    NoteTaken(store.cloud->Save(), Fingerprint(stored), store.loads);
}

LocalPlayerPrefs LocalPlayerPrefs::Load() {
    Store& store = Global<Store>();
    ++store.loads;
    const std::string cloudCopy = store.IsSignedIn() ? store.cloud->GetString(GameDataSaveKey) : "";
    const std::string localCopy = LocalCopy();
    const Line local = LineOf(localCopy);
    // Play made on this device since it was last in step with the cloud, which it may not have seen: the download
    // failed, the game ran signed out, or the server didn't take the upload.
    const bool ahead = !local.base.empty() && local.base != Fingerprint(localCopy) && localCopy != cloudCopy;
    // The cloud holds a copy that the record grew from: nobody else has uploaded since.
    const bool goesUp = ahead && store.cloud->IsUpToDate() && local.Holds(Fingerprint(cloudCopy));

    std::pair<const char*, const std::string*> copies[] = {{"cloud", &cloudCopy}, {"local", &localCopy}};
    if (goesUp)
        std::swap(copies[0], copies[1]);
    std::string keptAs;
    for (const auto& [where, stored] : copies) {
        try {
            if (stored->empty())
                continue;
            LocalPlayerPrefs record = Decode(*stored);
            const bool isLocal = stored == &localCopy;
            // Without a download that says otherwise, the local record may still be in any of the copies it sent.
            store.base = isLocal && !goesUp ? local.base : Fingerprint(cloudCopy);
            store.sent = isLocal && !goesUp ? local.sent : std::vector<std::string>();
            if (isLocal && goesUp) {
                Log::Info("The local record holds play that the cloud hasn't seen, and goes up");
                Sending(localCopy);
                Log::Guard([&] { Upload(localCopy); });
            } else if (!isLocal && ahead) {
                KeepReplaced(localCopy);
            }
            return record;
        } catch (const DataError& problem) {
            keptAs = KeepAside(*stored);
            Log::Error("The {} copy of the saved preferences can't be read ({}); it is kept as \"{}\"", where,
                       problem.what(), keptAs);
        }
    }
    store.base.clear();
    store.sent.clear();
    // The game starts anew then, and a parent must know where the old one is.
    if (!keptAs.empty())
        Platform::DataNotices::Post(Platform::DataNotices::Kind::SetAside,
                                    fmt::format("{} ({})", Preferences::File().string(), keptAs));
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

#pragma once

#include "base/state/JsonUtils.h"
#include "platform/Platform.h"

namespace Qel::State {

// The signed-in user's store on the account server.
class ICloudPrefs {
public:
    virtual ~ICloudPrefs() = default;
    virtual bool IsSignedIn() const = 0;
    // Empty for a missing key.
    virtual std::string GetString(const std::string& key) const = 0;
    // Whether what GetString gave was the latest download, and none has come since. Only then does the store take
    // the writes below.
    virtual bool IsUpToDate() const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Starts the upload. The task gives true once the server has said that it took it, and false for an upload that
    // failed or was never sent.
    virtual Task<bool> Save() = 0;
};

// The game's key-value store. All keys live in one record, which is loaded on first use and reaches the device's
// preferences, and the cloud, only on Save.
//
// At load, the cloud copy of a signed-in user wins whatever its age, with one exception: a cloud copy that this device
// had already (the copy that the record grew from, one it sent, or an earlier one that it downloaded or that the server
// said it took) holds nothing that the record lacks, so the record wins and goes up. That is how play made without the
// cloud, and play whose upload the server said it took but didn't keep, survive. Beside the record,
// "PlayerPrefsSaveKey.base" names those copies.
//
// Each record carries, under "PlayerPrefsSaveKey.lineage", the fingerprints of the copies that it grew from, so that
// they go up with it and come down on another device. A cloud copy that grew from the local record holds all that it
// has, and replaces it with a line in the log. Any other that differs may lack play of this device: the local record
// is first kept in the data folder as "PlayerPrefsSaveKey.replaced", and a parent is told where. If it can't be kept,
// it isn't replaced: it plays on and goes up, and a parent is told that.
//
// A copy that can't be read is reported, kept in the device's preferences under "PlayerPrefsSaveKey.unreadable", and
// passed over.
//
// The moments that the record holds are on the base of the game's clock of their moment (Time::ClockBase), which the
// record names under "PlayerPrefsSaveKey.clock" and "PlayerPrefsSaveKey.clockHeard". As it is loaded, and whenever the
// base moves (Time::BaseMoved), every part that holds moments passes them through the move that Time gives
// (HoldsMoments), before anything reads them or goes up: a change of the clock's base is no time that passed. A record
// written on the server's clock stays on it in a later boot, whatever the server tells then. One written on a guess
// moves, but for the moments that it had read from the server's clock and kept as they were
// ("PlayerPrefsSaveKey.onServerClock"). Another device's cloud copy went up only once that device had heard the server,
// so it is on the server's clock; a cloud copy that is the local record itself is on the base that it names. A record
// without the keys is on the base in effect, which was all that the builds before them knew, and one that names a base
// but not where it was heard is on a guess, as those builds took it.
class LocalPlayerPrefs {
public:
    static constexpr const char* GameDataSaveKey = "PlayerPrefsSaveKey";
    // In the device's preferences: the fingerprints of the local record, of the cloud copy that it grew from, of the
    // copies sent since then that the server has not said it took, and of the copies that this device had before.
    static constexpr const char* BaseKey = "PlayerPrefsSaveKey.base";
    // In the record itself: the fingerprints of the copies that it grew from, oldest first, separated by blanks.
    static constexpr const char* LineageKey = "PlayerPrefsSaveKey.lineage";
    // In the record itself: the seconds of Time::ServerAheadSeconds that its moments are on,
    static constexpr const char* ClockKey = "PlayerPrefsSaveKey.clock";
    // the boot in which the server told them, where it did (Time::ClockBase::heardIn),
    static constexpr const char* ClockHeardKey = "PlayerPrefsSaveKey.clockHeard";
    // and, on a guess, the moments that are on the server's clock all the same, as ISO dates separated by blanks.
    static constexpr const char* OnServerClockKey = "PlayerPrefsSaveKey.onServerClock";

    // Passes the moments that one part of the record holds through the move, through the calls of this class.
    using MomentsMover = void (*)(const Platform::MomentMove& move);
    // Each part of the record that holds moments of the game's clock gives one, once, before the record is first used.
    static void HoldsMoments(MomentsMover move);

    // Without one, there is only the local copy.
    static void SetCloudStore(std::shared_ptr<ICloudPrefs> cloud);

    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    // The default serves a missing key. A value that can't be converted throws a DataError: numbers and the texts of
    // numbers can, but a number is not a text.
    static std::string GetString(std::string_view key, std::string defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    // The value itself if it is a T, or else the T whose JSON it is.
    template <class T> static T GetObject(std::string_view key, T defaultValue = {}) {
        namespace Json = ::Tofkin::GameState::JsonUtils;
        const Platform::Value* stored = TryGetValue(key);
        if (!stored)
            return defaultValue;
        const bool isJson = stored->GetKind() == Platform::Value::Kind::Text && !std::is_same_v<T, std::string>;
        const auto value = isJson ? Json::Parse(stored->AsText(), Json::ContractResolver::DictionaryFriendly) : *stored;
        T result{};
        if (!value.IsNull())
            Platform::ReadValue(result, value, {Platform::DataFormat::Saved});
        return result;
    }

    // The value as it is, of whatever kind; null for a missing key.
    static Platform::Value GetStored(std::string_view key) {
        return HasKey(key) ? *TryGetValue(key) : Platform::Value();
    }

    static bool HasKey(std::string_view key) { return TryGetValue(key) != nullptr; }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // False when the local copy could not be written, which is logged.
    static bool Save(bool withCloudSaves);
    // The record as it is stored: Base64 of its JSON.
    static std::string ExtractSave();
    // Forgets unsaved changes: the next access loads again.
    static void SetInstanceNull();

    static void Describe(Platform::Fields<LocalPlayerPrefs>& fields);

private:
    static LocalPlayerPrefs& Instance();
    static LocalPlayerPrefs Load();
    // Brings the record that Load gave onto the base of the game's clock in effect, then sends up what Load left to
    // send.
    static void OntoBase();
    static void Move(const Platform::MomentMove& move);
    // Names the base in effect, on which the record in memory always is.
    void Label();
    // Counts the copy among those sent since the last that the server took, before it goes.
    static void Sending(const std::string& stored);
    static void Upload(const std::string& stored);
    static LocalPlayerPrefs Decode(const std::string& stored);
    // Null where there is none, or where it can't be read, with a warning: such a record knows no copy, and can't tell
    // whether it grew from one.
    std::optional<std::vector<std::string>> Lineage(const char* where) const;
    // Null where it names none, or where that can't be read, with a warning.
    std::optional<Platform::Time::ClockBase> ClockBase() const;
    // Empty where there are none, or where they can't be read, with a warning.
    std::set<Platform::DateTime> OnServerClock() const;
    // Notes the copy that the record was loaded from, whose lineage is given.
    void GrowFrom(std::vector<std::string> lineage, const std::string& stored);
    static const Platform::Value* TryGetValue(std::string_view key);
    static void AddObject(std::string_view key, Platform::Value value);
    void Put(std::string_view key, Platform::Value value);
    void Erase(std::string_view key);

    std::optional<size_t> IndexOf(std::string_view key) const;

    std::vector<std::string> _keys;
    std::vector<Platform::Value> _values;
};

}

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
#include <ranges>

namespace Qel::State {

namespace JsonUtils = Tofkin::GameState::JsonUtils;
namespace Preferences = Platform::Preferences;
using Platform::DataError;
using Platform::Value;

namespace {

constexpr auto Contract = JsonUtils::ContractResolver::DictionaryFriendly;

// The oldest is forgotten beyond these. A sent copy could only be what the cloud holds if every upload after it had got
// lost on the way; an earlier one, if the server had kept none since.
constexpr size_t MostSent = 16;
constexpr size_t MostEarlier = 32;
constexpr size_t MostDownloaded = 16;
// One is added at each load. Another device's record is known for as many loads after the last one that came from it.
constexpr size_t MostLineage = 32;

// What the local record has in common with the cloud: fingerprints of copies, oldest first.
struct Line {
    // The copy that the record was last in step with: the one it was loaded from, or the last that the server took.
    std::string base;
    // Sent up since then, with no answer that the server took them. One that timed out may have got there all the same.
    std::vector<std::string> sent;
    // Those that this device had before: the copies it uploaded whose taking was answered, and those it downloaded.
    // The cloud holds one of them again only if it went back (its server lost what came later, or said it took what
    // it didn't keep), or if another device sent what it had downloaded, unchanged.
    std::vector<std::string> earlier;
    std::vector<std::string> downloaded;

    bool Had(const std::string& fingerprint) const {
        const auto in = [&](const std::vector<std::string>& list) {
            return std::ranges::find(list, fingerprint) != list.end();
        };
        return !fingerprint.empty() && (fingerprint == base || in(sent) || in(earlier) || in(downloaded));
    }
};

struct Store {
    bool IsSignedIn() const { return cloud && cloud->IsSignedIn(); }

    std::optional<LocalPlayerPrefs> instance;
    std::shared_ptr<ICloudPrefs> cloud;
    // The line of the record in memory.
    Line line;
    // Counts the loads, so that the answer to an upload from before the last one is not taken for the new record's.
    int loads = 0;
    // While Save runs, its own write carries what an answer changes.
    bool saving = false;
    // The base of the game's clock that the record Load gave is on, and its moments that are on the server's clock
    // though that is a guess; see LocalPlayerPrefs::ClockKey. Null for the base in effect.
    std::optional<Time::ClockBase> from;
    std::set<DateTime> fromOnServerClock;
    // The local record that Load chose goes up, once it is on the clock's base in effect.
    bool goesUpOnBase = false;
    bool followsBase = false;
};

// A cloud copy that another computer sent is on the server's clock, in a boot of that one.
constexpr const char* AnotherComputer = "another computer";
// A record names no more than this many moments on the server's clock; a longer list is damage.
constexpr size_t MostOnServerClock = 4096;

std::vector<LocalPlayerPrefs::MomentsMover>& Movers() {
    static std::vector<LocalPlayerPrefs::MomentsMover> movers;
    return movers;
}

// Moves the fingerprint to the end of the list, forgetting the oldest beyond the limit.
void Append(std::vector<std::string>& list, const std::string& fingerprint, size_t most) {
    if (fingerprint.empty())
        return;
    std::erase(list, fingerprint);
    list.push_back(fingerprint);
    if (list.size() > most)
        list.erase(list.begin(), list.end() - static_cast<ptrdiff_t>(most));
}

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

// The lists of the base key.
struct List {
    const char* name;
    std::vector<std::string> Line::*member;
    size_t most;
};
constexpr List Lists[] = {{"sent", &Line::sent, MostSent},
                          {"earlier", &Line::earlier, MostEarlier},
                          {"downloaded", &Line::downloaded, MostDownloaded}};

// The text of the base key; an older build reads "record" and "cloud", and passes the lists over.
std::string BaseText(const std::string& stored) {
    const Line& line = Global<Store>().line;
    Value text = Value::Map();
    text.Set("record", Value(Fingerprint(stored)));
    if (!line.base.empty())
        text.Set("cloud", Value(line.base));
    for (const auto& [name, list, most] : Lists) {
        if ((line.*list).empty())
            continue;
        Value fingerprints = Value::List();
        for (const std::string& fingerprint : line.*list)
            fingerprints.Append(Value(fingerprint));
        text.Set(name, std::move(fingerprints));
    }
    return text.ToJson();
}

const std::string& TextIn(const Value& value, std::string_view what) {
    if (value.GetKind() != Value::Kind::Text)
        throw DataError(fmt::format("its {} is not a text", what));
    return value.AsText();
}

// The line of the local copy, if what is stored beside it was stored with it, and not with another by an older build.
// A base that can't be read is logged: without it, play that the cloud hasn't seen can't be told from a copy that the
// cloud has moved on from, so a cloud copy that differs wins and the record is kept aside.
Line LineOf(const std::string& stored) {
    if (stored.empty())
        return {};
    try {
        const Value* found = Preferences::All().Find(LocalPlayerPrefs::BaseKey);
        if (!found)
            throw DataError("it is missing");
        const Value text = Value::ParseJson(TextIn(*found, "value"), "the record's base");
        if (!text.IsMap())
            throw DataError("it is not an object");
        const Value* record = text.Find("record");
        if (!record)
            throw DataError("it names no record");
        if (TextIn(*record, "record") != Fingerprint(stored))
            return {};
        Line line;
        if (const Value* cloud = text.Find("cloud"))
            line.base = TextIn(*cloud, "cloud");
        // A list that can't be read costs only what it would have known.
        for (const auto& [name, list, most] : Lists) {
            const Value* fingerprints = text.Find(name);
            std::vector<std::string>& read = line.*list;
            try {
                if (fingerprints && !fingerprints->IsList())
                    throw DataError("it is not a list");
                if (fingerprints)
                    for (const Value& fingerprint : fingerprints->Items())
                        read.push_back(TextIn(fingerprint, "entry"));
            } catch (const DataError& problem) {
                Log::Warning("The list \"{}\" in the base of the saved preferences can't be read ({}), and is passed "
                             "over",
                             name, problem.what());
                read.clear();
            }
            if (read.size() > most) {
                Log::Warning("The base of the saved preferences lists {} copies as \"{}\", and keeps the last {}",
                             read.size(), name, most);
                read.erase(read.begin(), read.end() - static_cast<ptrdiff_t>(most));
            }
        }
        return line;
    } catch (const std::exception& problem) {
        Log::Warning("The base of the saved preferences (\"{}\" in {}) can't be read ({}): a cloud copy that differs "
                     "from the record wins, and the record is kept aside",
                     LocalPlayerPrefs::BaseKey, Preferences::File().string(), problem.what());
    }
    return {};
}

// The record is in step with a copy only once the server has said that it took it. Until then, the copy counts as
// sent, and the play in it as play that the cloud may not have seen. The copy that it was in step with before is one
// that this device had: if the server didn't keep what it said it took, the cloud holds that one still.
Task<> NoteTaken(Task<bool> upload, std::string fingerprint, int load) {
    const bool taken = co_await upload;
    Store& store = Global<Store>();
    if (!taken || store.loads != load)
        co_return;
    Line& line = store.line;
    if (line.base != fingerprint)
        Append(line.earlier, line.base, MostEarlier);
    line.base = fingerprint;
    // What was sent before it has been overtaken.
    if (const auto found = std::ranges::find(line.sent, fingerprint); found != line.sent.end()) {
        for (auto overtaken = line.sent.begin(); overtaken != found; ++overtaken)
            Append(line.earlier, *overtaken, MostEarlier);
        line.sent.erase(line.sent.begin(), found + 1);
    }
    Preferences::SetString(LocalPlayerPrefs::BaseKey, BaseText(LocalCopy()));
    if (!store.saving)
        Preferences::Save();
}

// A local record that the cloud copy replaces goes to a file of its own beside the preferences, since it can be as
// large as they are. Each different text is kept once. Gives the file that couldn't be written, if it can't be kept.
// `untold` where the game can't tell whether the cloud copy grew from the record.
std::optional<std::filesystem::path> KeepReplaced(const std::string& stored, bool untold) {
    const auto folder = Platform::Engine::Current().GetOptions().dataFolder;
    const std::string first = fmt::format("{}.replaced", LocalPlayerPrefs::GameDataSaveKey);
    auto file = folder / first;
    try {
        for (int number = 2; Platform::Files::ReadStored(file, Preferences::MostFileBytes).value_or(stored) != stored;
             ++number)
            file = folder / fmt::format("{}-{}", first, number);
        Platform::Files::Replace(file, stored, Preferences::MostFileBytes, Platform::Files::Access::OwnerOnly);
        Log::Warning("The cloud copy of the saved preferences differs from the local record and didn't grow from it: "
                     "it wins, and the local record is kept as \"{}\"",
                     file.filename().string());
        Platform::DataNotices::Post(untold ? Platform::DataNotices::Kind::ReplacedUntold
                                           : Platform::DataNotices::Kind::Replaced,
                                    file.string());
        return std::nullopt;
    } catch (const std::exception& problem) {
        Log::Error("The local record, which a cloud copy that didn't grow from it would replace, can't be kept aside: "
                   "{}",
                   problem.what());
    }
    return file;
}

// Fingerprints, as the lineage holds them.
bool IsFingerprint(std::string_view text) {
    const auto bytes = Platform::Crypto::FromBase64(text);
    return bytes && bytes->size() == 32 && Platform::Crypto::ToBase64(*bytes) == text;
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

void LocalPlayerPrefs::HoldsMoments(MomentsMover move) {
    if (std::ranges::find(Movers(), move) == Movers().end())
        Movers().push_back(move);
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
    Instance().Erase(key);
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
    Instance().Label();
    return Platform::Crypto::ToBase64(JsonUtils::GetJsonString(Instance(), Contract));
}

void LocalPlayerPrefs::SetInstanceNull() {
    Global<Store>().instance.reset();
}

LocalPlayerPrefs& LocalPlayerPrefs::Instance() {
    Store& store = Global<Store>();
    if (!store.instance) {
        store.instance = Load();
        OntoBase();
    }
    return *store.instance;
}

void LocalPlayerPrefs::Move(const MomentMove& move) {
    Log::Info("The saved record's times move by {} s, as the game's clock has",
              move.By().ticks / TimeSpan::TicksPerSecond);
    for (const MomentsMover mover : Movers())
        Log::Guard([&] { mover(move); });
}

void LocalPlayerPrefs::OntoBase() {
    Store& store = Global<Store>();
    if (!std::exchange(store.followsBase, true))
        Time::BaseMoved().Add(Platform::Callback<MomentMove>::Unowned([](const MomentMove& move) {
            if (Global<Store>().instance)
                Move(move);
        }));
    const Time::ClockBase now = Time::Base();
    const Time::ClockBase from = store.from.value_or(now);
    const MomentMove move = Time::MoveOnto(from, store.fromOnServerClock);
    // On a guess, what the record holds on the server's clock is noted, so that it stays there when the server is
    // heard: all of a record on the server's clock that the guess leaves where it is, and what a record on a guess
    // knew to be there before.
    std::set<DateTime> seen;
    const bool notes = !now.OnServerClock() && store.from;
    if (!move.MovesNothing())
        Move(notes ? move.Noting(seen) : move);
    else if (notes)
        for (const MomentsMover mover : Movers())
            Log::Guard([&] { mover(MomentMove().Noting(seen)); });
    if (notes) {
        std::set<DateTime> onServerClock;
        if (!from.OnServerClock())
            std::ranges::set_intersection(store.fromOnServerClock, seen,
                                          std::inserter(onServerClock, onServerClock.end()));
        else if (move.MovesNothing())
            onServerClock = std::move(seen);
        Time::KeepOnServerClock(onServerClock);
    }
    store.instance->Label();
    if (std::exchange(store.goesUpOnBase, false)) {
        const std::string stored = ExtractSave();
        Sending(stored);
        Log::Guard([&] { Upload(stored); });
    }
}

void LocalPlayerPrefs::Sending(const std::string& stored) {
    Append(Global<Store>().line.sent, Fingerprint(stored), MostSent);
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
    const bool differs = !cloudCopy.empty() && !localCopy.empty() && cloudCopy != localCopy;
    // The cloud holds a copy that this device had already: the record grew from it, and holds all that it has. Either
    // the record holds play since (the download failed, the game ran signed out, the server didn't take the upload or
    // said that it took one that it didn't keep), or another device sent back what it had downloaded.
    const bool hadCloud = differs && local.Had(Fingerprint(cloudCopy));
    const bool upToDate = store.IsSignedIn() && store.cloud->IsUpToDate();

    std::string keptAs;
    const auto decoded = [&](const char* where, const std::string& stored) -> std::optional<LocalPlayerPrefs> {
        if (stored.empty())
            return std::nullopt;
        try {
            return Decode(stored);
        } catch (const DataError& problem) {
            keptAs = KeepAside(stored);
            Log::Error("The {} copy of the saved preferences can't be read ({}); it is kept as \"{}\"", where,
                       problem.what(), keptAs);
        }
        return std::nullopt;
    };
    // Without a download that says otherwise, the local record may still be in any of the copies it sent.
    store.line = local;
    // All that the record had stays had: it is in what wins now, or kept aside.
    const auto moveOn = [&] {
        for (const std::string& had : local.sent)
            Append(store.line.earlier, had, MostEarlier);
        Append(store.line.earlier, local.base, MostEarlier);
        Append(store.line.earlier, Fingerprint(localCopy), MostEarlier);
        store.line.base = Fingerprint(cloudCopy);
        store.line.sent.clear();
    };

    // A new record and one from before the keys are on the base in effect.
    store.from.reset();
    store.fromOnServerClock.clear();
    store.goesUpOnBase = false;

    std::optional<LocalPlayerPrefs> record = hadCloud ? decoded("local", localCopy) : std::nullopt;
    bool goesUp = hadCloud && record;
    if (!record) {
        if (std::optional<LocalPlayerPrefs> fromCloud = decoded("cloud", cloudCopy)) {
            const std::optional<std::vector<std::string>> known = fromCloud->Lineage("cloud");
            const std::vector<std::string> lineage = known.value_or(std::vector<std::string>());
            // Without a lineage, the game can't tell whether the cloud copy grew from the local record. A full one may
            // have forgotten the record, unless it names a copy that this device had: the two parted there, in view.
            const bool untold =
                !known || (lineage.size() >= MostLineage &&
                           std::ranges::none_of(lineage, [&](const std::string& copy) { return local.Had(copy); }));
            // A cloud copy that grew from the local record has all of its play. Any other may lack some, and replaces
            // it only once it is kept. (Where the cloud holds a copy that this device had, the local record is here
            // only because it can't be read, and is kept already.)
            std::optional<std::filesystem::path> blocked;
            if (differs && std::ranges::find(lineage, Fingerprint(localCopy)) != lineage.end())
                Log::Info("The cloud copy of the saved preferences grew from the local record, and replaces it");
            else if (differs)
                blocked = KeepReplaced(localCopy, untold);
            if (!blocked || hadCloud || !(record = decoded("local", localCopy))) {
                moveOn();
                Append(store.line.downloaded, Fingerprint(cloudCopy), MostDownloaded);
                // The same text as the local record is this device's own, on the base that it names, even where the
                // server's clock has moved since it went up. (Any copy that comes down is changed before it is saved.)
                if (cloudCopy == localCopy) {
                    store.from = fromCloud->ClockBase();
                    store.fromOnServerClock = fromCloud->OnServerClock();
                } else {
                    store.from = Time::ClockBase{Time::Base().seconds, AnotherComputer};
                }
                fromCloud->GrowFrom(lineage, cloudCopy);
                return std::move(*fromCloud);
            }
            // The cloud copy stays with the device that played it, which keeps it aside when this one's comes down.
            Log::Warning("The cloud copy doesn't replace the local record, which plays on and goes up");
            Platform::DataNotices::Post(untold ? Platform::DataNotices::Kind::NotReplacedUntold
                                               : Platform::DataNotices::Kind::NotReplaced,
                                        blocked->string());
            goesUp = true;
        } else if (!hadCloud) {
            record = decoded("local", localCopy);
        }
    }
    if (record) {
        if (hadCloud && upToDate)
            moveOn();
        store.from = record->ClockBase();
        store.fromOnServerClock = record->OnServerClock();
        // Another device takes what comes down as on the server's clock: a record on another base goes up once moved.
        const bool onBase = !store.from || Time::MoveOnto(*store.from, store.fromOnServerClock).MovesNothing();
        if (goesUp && upToDate) {
            if (hadCloud)
                Log::Info("The cloud holds a copy that this device had before, and the local record goes up over it");
            if (onBase) {
                Sending(localCopy);
                Log::Guard([&] { Upload(localCopy); });
            } else {
                store.goesUpOnBase = true;
            }
        }
        record->GrowFrom(record->Lineage("local").value_or(std::vector<std::string>()), localCopy);
        return std::move(*record);
    }
    store.line = {};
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

std::optional<Time::ClockBase> LocalPlayerPrefs::ClockBase() const {
    const auto index = IndexOf(ClockKey);
    if (!index)
        return std::nullopt;
    const Value& stored = _values[*index];
    auto seconds = stored.IsScalar() ? Platform::ParseNumber<int64_t>(stored.ScalarText()) : std::nullopt;
    if (seconds && std::abs(*seconds) > Time::MostServerAheadSeconds)
        seconds.reset();
    if (!seconds) {
        Log::Warning("The saved preferences' \"{}\" is not a number of seconds: its times count as on the clock's base "
                     "in effect",
                     ClockKey);
        return std::nullopt;
    }
    Time::ClockBase base{*seconds, {}};
    if (const auto heard = IndexOf(ClockHeardKey)) {
        if (_values[*heard].GetKind() == Value::Kind::Text)
            base.heardIn = _values[*heard].AsText();
        else
            Log::Warning("The saved preferences' \"{}\" is not a text: its times count as on a guess", ClockHeardKey);
    }
    return base;
}

std::set<DateTime> LocalPlayerPrefs::OnServerClock() const {
    const auto index = IndexOf(OnServerClockKey);
    if (!index)
        return {};
    std::set<DateTime> moments;
    const Value& stored = _values[*index];
    bool read = stored.GetKind() == Value::Kind::Text;
    const std::string_view list = read ? std::string_view(stored.AsText()) : std::string_view();
    for (const auto word : std::views::split(list, ' ')) {
        const std::string_view text(word.begin(), word.end());
        if (text.empty())
            continue;
        const auto moment = DateTime::ParseIso(text);
        if (!moment || moments.size() == MostOnServerClock) {
            read = false;
            break;
        }
        moments.insert(*moment);
    }
    if (read)
        return moments;
    Log::Warning("The saved preferences' \"{}\" is not a list of dates: all its times count as on a guess",
                 OnServerClockKey);
    return {};
}

void LocalPlayerPrefs::Label() {
    const Time::ClockBase base = Time::Base();
    Put(ClockKey, Value(base.seconds));
    if (base.OnServerClock())
        Put(ClockHeardKey, Value(base.heardIn));
    else
        Erase(ClockHeardKey);
    std::string moments;
    if (!base.OnServerClock())
        for (const DateTime moment : Time::MomentsOnServerClock())
            moments += (moments.empty() ? "" : " ") + moment.ToIso();
    if (moments.empty())
        Erase(OnServerClockKey);
    else
        Put(OnServerClockKey, Value(std::move(moments)));
}

std::optional<std::vector<std::string>> LocalPlayerPrefs::Lineage(const char* where) const {
    const auto index = IndexOf(LineageKey);
    if (!index)
        return std::nullopt;
    std::vector<std::string> lineage;
    try {
        const Value& stored = _values[*index];
        if (stored.GetKind() != Value::Kind::Text)
            throw DataError("it is not a text");
        for (const auto word : std::views::split(std::string_view(stored.AsText()), ' ')) {
            const std::string_view fingerprint(word.begin(), word.end());
            if (fingerprint.empty())
                continue;
            if (!IsFingerprint(fingerprint))
                throw DataError("it holds what is not a fingerprint");
            lineage.emplace_back(fingerprint);
        }
    } catch (const DataError& problem) {
        Log::Warning("The lineage of the {} copy of the saved preferences can't be read ({}): it counts as knowing no "
                     "copy",
                     where, problem.what());
        return std::nullopt;
    }
    if (lineage.size() > MostLineage) {
        Log::Warning("The lineage of the {} copy of the saved preferences names {} copies, and keeps the last {}",
                     where, lineage.size(), MostLineage);
        lineage.erase(lineage.begin(), lineage.end() - static_cast<ptrdiff_t>(MostLineage));
    }
    return lineage;
}

void LocalPlayerPrefs::GrowFrom(std::vector<std::string> lineage, const std::string& stored) {
    Append(lineage, Fingerprint(stored), MostLineage);
    std::string text;
    for (const std::string& fingerprint : lineage)
        text += (text.empty() ? "" : " ") + fingerprint;
    Put(LineageKey, Value(std::move(text)));
}

const Value* LocalPlayerPrefs::TryGetValue(std::string_view key) {
    const LocalPlayerPrefs& record = Instance();
    const auto index = record.IndexOf(key);
    return index ? &record._values[*index] : nullptr;
}

void LocalPlayerPrefs::AddObject(std::string_view key, Value value) {
    Instance().Put(key, std::move(value));
}

void LocalPlayerPrefs::Erase(std::string_view key) {
    if (const auto index = IndexOf(key)) {
        _keys.erase(_keys.begin() + static_cast<ptrdiff_t>(*index));
        _values.erase(_values.begin() + static_cast<ptrdiff_t>(*index));
    }
}

void LocalPlayerPrefs::Put(std::string_view key, Value value) {
    if (const auto index = IndexOf(key)) {
        _values[*index] = std::move(value);
    } else {
        _keys.emplace_back(key);
        _values.push_back(std::move(value));
    }
}

std::optional<size_t> LocalPlayerPrefs::IndexOf(std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? std::nullopt : std::optional<size_t>(found - _keys.begin());
}

}

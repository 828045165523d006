/*
 * Holds the signed-in user's key-value map in memory and moves it to and from the account server
 * as one text. Load and Save go through SaveLoadCloudDataService, whose WithTokens finds a live
 * token and retries once after a refusal, while ReadText and ToText convert between the text and
 * the map. A revision number and a loaded flag in the global Store tie it together: Save sends
 * nothing until a Load has succeeded, and an answer that arrives after a newer Load or a Forget is
 * thrown away.
 */
#include "account/session/PlayerPrefs.h"

#include "account/api/PhoneLoginApi.h"
#include "account/api/TokenLifeHelper.h"
#include "platform/data/Numbers.h"

#include <algorithm>

namespace PhoneLogin::Utility {

namespace PlayerPrefs {

namespace {

using Entry = std::pair<std::string, std::string>;

struct Store {
    // In the order of insertion.
    std::vector<Entry> s_prefs;
    // Raised by each Load and each Forget and never lowered, so a number names one download.
    int revision = 0;
    bool loaded = false;
};

// The order matters: ReadText goes from one state to the next by adding 1.
enum class IterationState { StartingKeyQuote, Key, StartingValueQuote, Value };

struct Mask {
    char plain;
    std::string_view masked;
};
// These characters would upset the reading of the text: a quote ends a value in ReadText. Both
// directions use this table, and texts already saved depend on its masks.
constexpr Mask Masks[] = {{'"', "#QuM#"}, {'{', "#OBM#"}, {'}', "#CBM#"}};

std::vector<Entry>& Entries() {
    return Global<Store>().s_prefs;
}

// The pointer leads into the vector, so it holds only until an entry is added or removed.
std::string* Find(const std::string& key) {
    const auto found = std::ranges::find(Entries(), key, &Entry::first);
    return found == Entries().end() ? nullptr : &found->second;
}

std::string Masked(std::string_view value) {
    std::string text;
    // By reference, since the view made below points at the character itself and must refer to the
    // text, not to a loop copy.
    for (const char& c : value) {
        const auto mask = std::ranges::find(Masks, c, &Mask::plain);
        text += mask == std::end(Masks) ? std::string_view(&c, 1) : mask->masked;
    }
    return text;
}

// Goes through the text once from the left: "a#OBM#b" gives a, then { for the five characters of
// the mask, then b. What has been put out is not looked at again.
std::string Unmasked(std::string_view text) {
    std::string value;
    while (!text.empty()) {
        const auto mask = std::ranges::find_if(Masks, [&](const Mask& m) { return text.starts_with(m.masked); });
        const bool isMask = mask != std::end(Masks);
        value += isMask ? mask->plain : text.front();
        text.remove_prefix(isMask ? mask->masked.size() : 1);
    }
    return value;
}

// Whether a text that gave no pair really stands for an empty map, and is not an error page or a stump.
bool IsEmptyMap(std::string_view text) {
    return text.find_first_not_of("{} \t\r\n") == text.npos;
}

}

void SetString(const std::string& key, std::string value) {
    if (std::string* stored = Find(key))
        *stored = std::move(value);
    else
        Entries().emplace_back(key, std::move(value));
}

void SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void SetFloat(const std::string& key, float value) {
    SetString(key, fmt::format("{}", value));
}

std::string GetString(const std::string& key, std::string defaultValue) {
    return HasKey(key) ? *Find(key) : defaultValue;
}

int GetInt(const std::string& key, int defaultValue) {
    return Platform::ParseNumber<int>(GetString(key)).value_or(defaultValue);
}

float GetFloat(const std::string& key, float defaultValue) {
    return Platform::ParseNumber<float>(GetString(key)).value_or(defaultValue);
}

bool HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void DeleteKey(const std::string& key) {
    std::erase_if(Entries(), [&](const Entry& entry) { return entry.first == key; });
}

void DeleteAll() {
    Entries().clear();
}

Task<> Load() {
    Store& store = Global<Store>();
    // From here until the answer is understood, Save refuses, so the old map can't overwrite a
    // cloud copy that is still on its way.
    store.loaded = false;
    const int revision = ++store.revision;
    const std::optional<std::string> text = co_await SaveLoadCloudDataService::LoadData();
    // Say this Load is 4 and a sign-out makes the revision 5 meanwhile: the late answer finds 4
    // against 5 and must not fill the next user's map.
    if (!text || revision != store.revision)
        co_return;
    if (!text->empty())
        ReadText(*text);
    // A map without pairs counts as loaded only if the text itself was blank or bare braces. Were
    // an error page accepted as an empty save, the next Save would replace the real one.
    store.loaded = !store.s_prefs.empty() || IsEmptyMap(*text);
    if (!store.loaded)
        Log::Error("CloudSave -> fail to load: the answer is not a saved game");
}

std::optional<int> LoadedRevision() {
    const Store& store = Global<Store>();
    return store.loaded ? std::optional(store.revision) : std::nullopt;
}

Task<bool> Save() {
    if (!LoadedRevision())
        co_return false;
    // The text is made before the wait, so changes during the upload go with the next Save.
    co_return co_await SaveLoadCloudDataService::SaveData(ToText());
}

void Forget() {
    Store& store = Global<Store>();
    // The fields not named here fall back to their defaults: no entries, and not loaded.
    store = {.revision = store.revision + 1};
}

std::string ToText() {
    std::string items;
    for (const auto& [key, value] : Entries())
        items += fmt::format(R"({}"{}":"{}")", items.empty() ? "" : ",", key, Masked(value));
    return "{" + items + "}";
}

// Steps through four states, changing at each quote. For {"a":"x"} the quotes lead to Key,
// StartingValueQuote and Value, and the fourth stores a = x and starts over. Braces, colons and
// commas between quotes are skipped, not checked. A pair cut off before its last quote is dropped,
// and of two pairs with one key the later value stays.
void ReadText(std::string_view text) {
    using enum IterationState;
    DeleteAll();
    IterationState state = StartingKeyQuote;
    std::string key, value;
    for (const char c : text) {
        if (c == '"' && state == Value) {
            SetString(std::exchange(key, {}), Unmasked(std::exchange(value, {})));
            state = StartingKeyQuote;
        } else if (c == '"') {
            state = static_cast<IterationState>(static_cast<int>(state) + 1);
        } else if (state == Key || state == Value) {
            (state == Key ? key : value) += c;
        }
    }
}

}

namespace SaveLoadCloudDataService {

namespace PhoneLoginApi = Program::PhoneLoginApi;

namespace {

struct State {
    Event<> loginRefused;
};

// Absent when there was no live token to send.
Task<std::optional<DTO::Response>> WithTokens(std::function<PhoneLoginApi::Answer(const std::string&)> call) {
    // Runs at most twice. A refused first answer brings a second round, which tells IsTokensAlive
    // that the access token is spent, whatever its expiry says; the second answer is returned even
    // if it is a refusal.
    for (bool accessRefused = false;; accessRefused = true) {
        const auto tokens = TokenLifeHelper::GetTokens();
        const TokenLifeHelper::Refreshed live = co_await TokenLifeHelper::IsTokensAlive(tokens, accessRefused);
        if (live.access.empty()) {
            Log::Error("Tokens has expired");
            // Unless a sign-in has stored another pair meanwhile.
            if (live.refused && (!TokenLifeHelper::HasTokens() || TokenLifeHelper::GetTokens() == tokens))
                Global<State>().loginRefused.Raise();
            co_return std::nullopt;
        }
        DTO::Response response = co_await call(live.access);
        if (!response.refused || accessRefused)
            co_return response;
        Log::Warning("CloudSave -> the server has refused the access token: it is refreshed, and asked once more");
    }
}

}

Task<bool> SaveData(std::string json) {
    const auto response =
        co_await WithTokens([&](const std::string& token) { return PhoneLoginApi::SetSave(token, json); });
    if (!response)
        co_return false;
    if (!response->IsSuccess())
        Log::Error("CloudSave -> fail to save: {}", response->reasonPhrase);
    co_return response->IsSuccess();
}

Task<std::optional<std::string>> LoadData() {
    const auto response = co_await WithTokens(PhoneLoginApi::GetSave);
    if (!response)
        co_return std::nullopt;
    if (response->IsSuccess())
        co_return response->Text();
    Log::Error("CloudSave -> fail to load: {} Message: {}", EnumName(response->statusCode), response->reasonPhrase);
    // Not found is an answer: the account has no save, so Load may count as done and the first
    // Save can go out. Other failures give an absent value, which keeps Save closed.
    if (response->notFound)
        co_return "";
    co_return std::nullopt;
}

Event<>& LoginRefused() {
    return Global<State>().loginRefused;
}

}

}

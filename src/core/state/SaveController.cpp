/*
 * Carries the game state between memory and the encrypted preferences. Load decrypts the text, and
 * Read parses it, insists on the main parts, fills a blank record, validates it and repairs it. If
 * the data can't be read, KeepAside stores the old text and Load starts a new game. Save goes the
 * other way through SaveText. SaveController calls it for the state that GameStateProvider holds,
 * so without a loaded state it writes nothing.
 */
#include "core/state/SaveController.h"

#include "base/state/LocalPlayerPrefs.h"
#include "core/config/Checks.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SecurePrefs.h"
#include "platform/data/Content.h"
#include "platform/data/DataNotices.h"
#include "platform/data/Preferences.h"

#include <limits>

namespace Tofkin::PlayerPrefsSerializer {

using Qel::State::LocalPlayerPrefs;

namespace {

constexpr std::string_view StateKey = "GameState";

// Has to run before SecurePrefs is used for the save: the key's name is encrypted too, so under
// another password HasKey would look for another name and miss the save.
void UseSavePassword() {
    const Platform::Value& settings = Platform::Content::Document("config/settings").At("save");
    SecurePrefs::Initialize(settings.At("password").AsText(), settings.At("salt").AsText());
}

// Null when nothing is saved.
std::shared_ptr<GameState::GameState> Read(const std::string& json) {
    const Platform::Value document = GameState::JsonUtils::Parse(json, GameState::JsonUtils::ContractResolver::Default);
    if (document.IsNull())
        return nullptr;
    // Any other object would read as a pet that owns nothing, and then be saved over the real one.
    for (const char* part :
         {"CharacterParams", "ItemsParams", "Money", "UpgradeParams", "MinigamesParams", "AlbumParams"})
        Require(document.Find(part), fmt::format("it has no {}", part));
    auto state = std::make_shared<GameState::GameState>();
    Platform::ReadValue(*state, document, {Platform::DataFormat::Saved});
    state->Validate();
    state->Repair(*Platform::Content::Load<ConfigProvider>("config/provider"));
    return state;
}

// The copy lives in the same record as the save, so the write that replaces the one also stores the other.
// Returns its key. Each different text is kept once.
std::string KeepAside() {
    // Read past SecurePrefs, so the copy is the stored text as it is, still encrypted, and writing
    // it back below doesn't encrypt it again.
    const auto value = LocalPlayerPrefs::GetStored(SecurePrefs::Encrypt(StateKey));
    const std::string text = value.IsScalar() ? value.ScalarText() : value.ToJson();
    const std::string first = fmt::format("{}.unreadable", StateKey);
    std::string key = first;
    // Stops at a free key or at one that holds the same text: with two other texts kept, the third
    // goes under "GameState.unreadable-3".
    for (int number = 2; LocalPlayerPrefs::HasKey(key) && LocalPlayerPrefs::GetString(key) != text; ++number)
        key = fmt::format("{}-{}", first, number);
    LocalPlayerPrefs::SetString(key, text);
    return key;
}

}

std::shared_ptr<GameState::GameState> Load() {
    // Outside the try: faulty settings say nothing about the save.
    UseSavePassword();
    // Only a DataError counts as an unreadable save; an exception of another kind leaves Load.
    try {
        // A first start has nothing to decrypt.
        if (!SecurePrefs::HasKey(StateKey))
            return std::make_shared<GameState::GameState>(true);
        // A saved null gives no state and no error, so it falls through to a new game with nothing
        // set aside.
        if (auto state = Read(SecurePrefs::GetString(StateKey)))
            return state;
    } catch (const Platform::DataError& problem) {
        const std::string key = KeepAside();
        Log::Error("The saved game can't be read ({}); it is kept as \"{}\", and a new game starts", problem.what(),
                   key);
        Platform::DataNotices::Post(Platform::DataNotices::Kind::SetAside,
                                    fmt::format("{} ({})", Platform::Preferences::File().string(), key));
    }
    return std::make_shared<GameState::GameState>(true);
}

void MoveDates(const MomentMove& move) {
    UseSavePassword();
    if (!SecurePrefs::HasKey(StateKey))
        return;
    try {
        Platform::Value document = GameState::JsonUtils::Parse(SecurePrefs::GetString(StateKey),
                                                               GameState::JsonUtils::ContractResolver::Default);
        if (document.IsNull())
            return;
        // As saved: the state can be made only in the game's scene.
        Platform::MoveSavedDates<GameState::GameState>(document, move);
        // A move of nothing leaves the stored text as it was. Unlike SaveText, this sets the
        // string without calling SecurePrefs::Save.
        if (!move.MovesNothing())
            SecurePrefs::SetString(StateKey, GameState::JsonUtils::Write(
                                                 std::move(document), GameState::JsonUtils::ContractResolver::Default));
    } catch (const Platform::DataError&) {
    }
}

void Save(const GameState::GameState& state) {
    SaveText(GameState::JsonUtils::GetJsonString(state));
}

std::string LoadText() {
    UseSavePassword();
    return SecurePrefs::HasKey(StateKey) ? SecurePrefs::GetString(StateKey) : "";
}

void SaveText(std::string_view json) {
    UseSavePassword();
    SecurePrefs::SetString(StateKey, json);
    SecurePrefs::Save();
}

}

namespace Tofkin {

static void SaveOnLeaving() {
    // Leaving during the tutorial writes nothing, so the record keeps what it had before;
    // SaveState has no such condition.
    if (const auto* state = GameStateProvider::Loaded(); state && state->TuttorialComplete)
        PlayerPrefsSerializer::Save(*state);
}

void SaveController::SaveState() {
    if (const auto* state = GameStateProvider::Loaded())
        PlayerPrefsSerializer::Save(*state);
}

int SaveController::ExecutionOrder() const {
    return std::numeric_limits<int>::max();
}

void SaveController::OnPause(bool paused) {
    if (paused)
        SaveOnLeaving();
}

void SaveController::OnQuit() {
    SaveOnLeaving();
}

}

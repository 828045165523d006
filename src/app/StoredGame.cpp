/*
 * Converts between the saved text, JSON values and the live game state. Read parses the stored
 * text or, failing that, writes out a newly made state; Write turns a value back into text; Live
 * writes out the state that the running game has loaded.
 */
#include "app/StoredGame.h"

#include "base/di/Container.h"
#include "base/state/JsonUtils.h"
#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SaveController.h"

namespace Tofkin::StoredGame {

// With nothing stored, this creates a builder, which becomes the one behind
// SceneObject::Builder(). In a running game it would displace the game's own, and later requests
// would miss the services registered there.
Platform::Value Read() {
    using GameState::JsonUtils::ContractResolver;
    Platform::Value stored = GameState::JsonUtils::Parse(PlayerPrefsSerializer::LoadText(), ContractResolver::Default);
    if (!stored.IsNull())
        return stored;
    // The records ask for these when they are made, and don't use them. The game makes a container of its own.
    VendraDI::SceneObjectBuilder::Create()
        .RegisterSingleton<ActionsHandler>()
        .RegisterSingleton<ConfigProviderProxy>()
        .RegisterInstance(std::make_shared<EnvironmentStateController>());
    return Platform::WriteValue(GameState::GameState(true), Platform::DataFormat::Saved);
}

void Write(const Platform::Value& state) {
    PlayerPrefsSerializer::SaveText(state.ToJson(true));
}

Platform::Value Live() {
    const auto* state = GameStateProvider::Loaded();
    return state ? Platform::WriteValue(*state, Platform::DataFormat::Saved) : Platform::Value();
}

}

#pragma once

#include "core/needs/Parametr.h"
#include "economy/ItemsParams.h"
#include "economy/album/AlbumParams.h"
#include "economy/money/Money.h"
#include "minigames/MinigamesParams.h"
#include "rooms/upgrades/UpgradeParams.h"

namespace Config::TofkinConfig::DefferredOffer {
struct DefferredGameState;
}

namespace Config::TofkinConfig::RateApp {

struct RateAppConfig {
    static void Describe(Fields<RateAppConfig>& fields);

    NAMED_MEMBER_ENUM(State, None, Later, Never, Rated);

    int Level = 0;
    int AlbumBlock = 0;
};

}

namespace Tofkin {
struct ConfigProvider;
}

namespace Tofkin::GameState {

// All that the game remembers of the child's play. docs/save-format.md says how it is stored.
class GameState {
public:
    static void Describe(Fields<GameState>& fields);

    using RateState = ::Config::TofkinConfig::RateApp::RateAppConfig::State;

    // A new game, or a blank record for a save to fill.
    explicit GameState(bool firstInit = false);

    // Throws for a record that the game could not go on with.
    void Validate() const;
    // Brings impossible values back into their range, and logs each change: balances and counts below 0, needs
    // outside 0..100, a level beyond the last, rewards of levels that have no row, a coin multiplier or an experience
    // bonus that the game doesn't offer. Ids and places that name nothing in this build are logged and kept, and a
    // place of this build that the save lacks is added.
    void Repair(const ConfigProvider& configs);

    int Version = 1;
    bool TuttorialComplete = false;
    bool MovieShown = false;
    bool IsAnyPurchaseSucceeded = false;
    // The pet's name.
    std::string Name;
    RateState RateAppState = RateState::Never;
    Character::CharacterParams CharacterParams;
    Store::ItemsParams ItemsParams;
    Store::Money Money;
    Upgrades::UpgradeState::UpgradeParams UpgradeParams;
    Minigames::MinigamesParams MinigamesParams;
    Album::AlbumParams AlbumParams;
    DateTime LastGameEnd;
    // Null while no deferred offer runs.
    std::shared_ptr<::Config::TofkinConfig::DefferredOffer::DefferredGameState> CurrentOffer;

private:
    void InitUpgradesParams();
    void AddMissingPlaces();
};

}

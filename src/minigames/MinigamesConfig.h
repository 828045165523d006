#pragma once

#include "economy/purchases/ConfigPurchases.h"
#include "platform/data/Localization.h"

namespace Tofkin::Config::Minigames {

NAMED_ENUM(InternalMinigames, Memory, Birds, Runner, Labyrinth);

// An entry of the minigame picker.
struct Minigame {
    static void Describe(Fields<Minigame>& fields);

    virtual ~Minigame() = default;

    std::string Name;
    // The text key of its title.
    TextKey LocKey;
    Platform::Picture Sprite;
    // Its place in the list.
    int Index = 0;
};

struct MinigameInternal : Minigame {
    static void Describe(Fields<MinigameInternal>& fields);

    InternalMinigames MinigameType{};
};

struct ShowCase : Minigame {};

struct MinigamesConfig {
    static void Describe(Fields<MinigamesConfig>& fields);

    // All entries by Index; of equals, the games come first.
    std::vector<const Minigame*> Minigames() const;

    // Crystals for continuing a lost game.
    int ContinueGameHardValue = 0;
    std::vector<MinigameInternal> MinigamesInternal;
    std::vector<ShowCase> ShowCases;
    // The coin doubler, offered with the results.
    Purchases::PurchaseSettingsMinigamesX2MinigamesResult PurchaseX2Settings;
};

}

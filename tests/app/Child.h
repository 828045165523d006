#pragma once

#include "support/PlayTest.h"

namespace Tofkin::GameState {
class GameState;
}

// A child who does a little of everything, and saves nothing for later. It looks at the scenes and the saved game, but
// acts only by touch. It never takes the crystal store's gifts, and never pays to go on with a game.
// Each activity begins and ends in one of the four rooms, with no window open.
class Child : public PlayTest {
protected:
    static Tofkin::GameState::GameState& State();

    // Watches whatever the game wants to show, such as a new level or a finished piece of furniture.
    void Settle();

    void Stroke();
    void Wash();
    // Goes to the market if the table doesn't hold enough.
    void Feed();
    void PutToBed();
    // The console's games take turns.
    void PlayAGame();
    // Only those that cost nothing.
    void OpenChests();
    // Opens the packs and pastes the stickers.
    void FillAlbum();
    // The cheapest piece of clothing or furniture that the level and the purse allow. False when there is none.
    bool BuySomething();

private:
    struct Wish;

    static bool CanTouch(const std::string& name);
    // False when it is out of reach.
    bool TryTap(const std::string& name);
    void GoTo(const std::string& roomButton);
    // Taps the panel's arrow until it shows that name.
    void LeafTo(const std::string& name);

    void WashFace();
    void Bathe();
    void BuyFood();
    void EatFromTable();
    void PasteSticker();
    std::vector<Wish> ClothesWishes();
    std::vector<Wish> FurnitureWishes();

    int _gamesPlayed = 0;
    int _marketTrips = 0;
};

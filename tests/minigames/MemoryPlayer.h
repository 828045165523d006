/*
 * Turns memory cards for a test by looking up their pictures in the running game. Watch() must
 * come first, as it finds the game that the rest reads. Turn() is the single way to touch a card;
 * collecting, clearing and mismatching are built on it and take the face-down cards afresh.
 */
#pragma once

#include "minigames/memory/MemoryController.h"
#include "play/Driver.h"

// A player who can see through the cards' backs.
class MemoryPlayer {
public:
    using MemoryCard = Tofkin::Minigames::Memory::MemoryCard;
    using MemoryController = Tofkin::Minigames::Memory::MemoryController;
    using Cards = std::vector<Ref<MemoryCard>>;

    explicit MemoryPlayer(Play::Driver& driver) : _driver(driver) {}

    void Watch() { game = _driver.WaitFor("MemoryGame")->GetComponent<MemoryController>(); }
    Cards FaceDown() const {
        Cards cards = game->GetComponentsInChildren<MemoryCard>();
        std::erase_if(cards, [](const auto& card) { return card->IsRevealed(); });
        return cards;
    }
    Ref<MemoryCard> CardOf(int picture) const {
        for (const auto& card : FaceDown())
            if (picture == Plus ? card->IsPlus() : card->Shows(picture))
                return card;
        // An empty reference tells Collect() that the picture is used up.
        return {};
    }
    void WaitForTurn() {
        _driver.WaitUntil("a card may turn", [&] { return game->CanReveal(); });
    }
    void Turn(const Ref<MemoryCard>& card) {
        _driver.Step(6);
        WaitForTurn();
        _driver.Tap(Ref(&card->GetNode()));
        // Throwing here also keeps Collect() from tapping the same unwilling card forever.
        if (!card->IsRevealed())
            throw Play::Failure("the card didn't turn");
    }
    void Collect(int picture) {
        while (const auto card = CardOf(picture))
            Turn(card);
    }
    void ClearBoard() {
        WaitForTurn();
        while (!FaceDown().empty())
            Collect(FaceDown().front()->IsPlus() ? Plus : FaceDown().front()->Id());
        // The last cards may still be fading when none is left face down.
        _driver.WaitGone("Card");
    }
    void Mismatch() {
        WaitForTurn();
        Turn(CardOf(0));
        Turn(CardOf(1));
    }

    // Pictures count from 0, so -1 can't be mistaken for one.
    static constexpr int Plus = -1;
    Ref<MemoryController> game;

private:
    Play::Driver& _driver;
};

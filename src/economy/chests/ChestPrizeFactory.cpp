/*
 * Turns a won chest item into something the child owns. Handle offers the item to four handlers in
 * turn, and a handler acts only if the item is of its type. Food goes out through a subject, money
 * and sticker packs go into the game state, and a sticker comes from the album's randomizer. The
 * save follows the handlers, so that it includes what they changed.
 */
#include "economy/chests/ChestPrizeFactory.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SaveController.h"
#include "economy/album/AlbumStickerRandomizer.h"
#include "rooms/kitchen/ConsumableFactory.h"
#include "rooms/kitchen/Eatable.h"

namespace Prize {

using namespace Tofkin;

namespace {

class EatableHandler : public ChestPrizeHandler<Chest::EatableItem> {
    void HandlePrize(const Chest::EatableItem& item, const std::string&) override {
        const auto food = ConfigProviderProxy->ConfigProvider().EatablesConfig->Find(item.Id);
        // An id that the config doesn't know gives no food, but Handle still goes on to save.
        if (!food)
            return Log::Error("[EatableHandler]: не удалось найти еды с id: {}", item.Id);
        Factory->GetSubject<Eatable>().OnNext({food, ConsumeEnum::Add});
    }

    Dependency<ConsumableFactory> Factory{this};
};

class CurrencyHandler : public ChestPrizeHandler<Chest::CurrencyItem> {
    void HandlePrize(const Chest::CurrencyItem& item, const std::string& statKey) override {
        // Money keeps no balance for Video, so crediting it would throw.
        if (item.Currency == Currencies::Video)
            return;
        GameStateProvider->Money().AddMoney(item.Currency, item.CurrencyValue);
        StatSender::SendEvent(item.Currency == Currencies::Soft ? GameEvents::Soft_Plus : GameEvents::Hard_Plus,
                              {statKey});
    }
};

class StickerHandler : public ChestPrizeHandler<Chest::StickerItem> {
    // The item isn't read: the randomizer decides which sticker is given, whatever the card
    // showed.
    void HandlePrize(const Chest::StickerItem&, const std::string&) override {
        AlbumStickerRandomizer->GetOriginalSticker(true);
    }

    Dependency<Tofkin::AlbumStickerRandomizer> AlbumStickerRandomizer{this};
};

class StickerPackHandler : public ChestPrizeHandler<Chest::StickerPackItem> {
    void HandlePrize(const Chest::StickerPackItem&, const std::string&) override {
        // Only the number of packs goes up here, by one for each prize.
        GameStateProvider->GameState().AlbumParams.AddStickerPacks(1);
    }
};

template <class T> void Offer(ChestPrizeHandler<T>& handler, const Chest::ChestItem* item, const std::string& statKey) {
    // The cast yields null both for another kind of item and for a null item, which is why Handle
    // needs no check of its own.
    if (const auto* prize = dynamic_cast<const T*>(item))
        handler.HandlePrize(*prize, statKey);
}

}

ChestPrizeFactory::ChestPrizeFactory()
    : _eatableHandler(std::make_unique<EatableHandler>()), _currencyHandler(std::make_unique<CurrencyHandler>()),
      _stickerHandler(std::make_unique<StickerHandler>()), _stickerPackHandler(std::make_unique<StickerPackHandler>()) {
}

// A new kind of prize needs its own handler and its own line here, or it would be saved without
// having given anything.
void ChestPrizeFactory::Handle(const Chest::ChestItem* item, const std::string& statKey) const {
    Offer(*_eatableHandler, item, statKey);
    Offer(*_currencyHandler, item, statKey);
    Offer(*_stickerHandler, item, statKey);
    Offer(*_stickerPackHandler, item, statKey);
    // Coins and crystals don't save by themselves.
    SaveController::SaveState();
}

}

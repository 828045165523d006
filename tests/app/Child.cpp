/*
 * Plays the game through its screen the way a child would, while reading the loaded game state to
 * decide what is needed. The chores go to a room with GoTo, act by taps, drags or script lines,
 * and call Settle so that the next one starts with nothing in the way. Shopping gathers wishes
 * from the wardrobe and the furniture and carries out the cheapest one that can be paid for. Loops
 * that depend on the game's response mostly run through Until, which throws after a set number of
 * tries instead of hanging.
 */
#include "app/Child.h"

#include "base/di/Container.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumConfig.h"
#include "minigames/BirdsPlayer.h"
#include "minigames/LabyrinthPlayer.h"
#include "minigames/MemoryPlayer.h"
#include "platform/data/Content.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

using namespace Tofkin;
namespace Content = Platform::Content;
namespace Targets = Play::Targets;

namespace {

// Above this, a need doesn't catch the child's eye.
constexpr float Satisfied = 80;

Character::CharacterParams& Cub() {
    return GameStateProvider::Loaded()->CharacterParams;
}

bool CanPay(Currencies currency, int price) {
    return GameStateProvider::Loaded()->Money.GetMoneyVal(currency) >= price;
}

// Repeats a step, but not for ever.
void Until(std::string_view what, const std::function<bool()>& done, const std::function<void()>& step, int most = 60) {
    // The condition is checked before each step, so nothing is done if it holds already, and once
    // more after the last one. With most at 5, five steps are taken and a sixth is refused with
    // the failure.
    while (!done()) {
        if (most-- == 0)
            throw Play::Failure(fmt::format("the child tried in vain until {}", what));
        step();
    }
}

}

// Something the child could buy. The price is known up front for comparing, while buy holds the
// taps and runs only for the wish that is chosen.
struct Child::Wish {
    Currencies currency;
    int price;
    std::function<void()> buy;
};

GameState::GameState& Child::State() {
    return *GameStateProvider::Loaded();
}

bool Child::CanTouch(const std::string& name) {
    // Finding a node isn't enough, since it may be covered or off the screen; at least one match
    // must have a place that can be reached.
    return std::ranges::any_of(Targets::Find(name), [](const auto& node) { return !!Targets::ReachOf(*node).place; });
}

bool Child::TryTap(const std::string& name) {
    if (!CanTouch(name))
        return false;
    Tap(name);
    return true;
}

void Child::Settle() {
    // One calm look could fall in the gap between two rewards, so two in a row are needed, and a
    // look that isn't calm starts the count again.
    int calmLooks = 0;
    const auto look = [&] {
        Wait(0.2);
        if (!TryTap("RewardWindow/OkButton"))
            TryTap("LastLevelWindow/**/OkButton");
        // Calm means that no reward is still waiting and that the hunger button can be touched, so
        // no window lies over it.
        calmLooks = Cub().Experience.RewardCount() == 0 && CanTouch("HungerButton") ? calmLooks + 1 : 0;
    };
    Until(
        "the room is calm", [&] { return calmLooks == 2; }, look, 400);
}

void Child::GoTo(const std::string& roomButton) {
    Tap(roomButton);
    Settle();
}

void Child::LeafTo(const std::string& name) {
    // The first text of the name node is compared with the localized name, so callers must pass
    // the name as it is shown. The panel is leafed forward 12 times at most.
    const auto shows = [&] { return Targets::TextsOf(*WaitFor("Panel/Name")).at(0) == name; };
    Until(
        "the panel shows " + name, shows, [&] { Tap("Panel/Next"); }, 12);
}

void Child::Stroke() {
    GoTo("HappinessButton");
    Rub("Playroom/**/TouchBelly@0,0", 3);
    Settle();
}

void Child::Wash() {
    GoTo("PurityButton");
    if (Cub().PurityFace.Value < Satisfied)
        WashFace();
    if (Cub().Purity.Value < Satisfied)
        Bathe();
}

void Child::WashFace() {
    // The cleaner stays pressed while it is moved from one spot of dirt to the next, and is
    // released only when none is left. The brush then goes over the muzzle until its own value
    // reaches 50.
    Lines(R"(tap Bathroom/Back/Washbasin
             wait 0.6
             press Inventory/Cleaner
             until count FaceZone/*/Dirt == 0
               move FaceZone/*/Dirt 0.2
               wait 0.7
             end
             release
             press Inventory/Brush
             until state CharacterParams.PurityFace.ValueBrush >= 50
               rub-over Wath/**/Muzzle 0.3
             end
             release
             tap BackButton)");
    Settle();
}

void Child::Bathe() {
    // The soap is pressed here and stays held through the loop below; the release is the first
    // line of the next script.
    Lines("tap Bathroom/Back/Bathtub\n wait 0.6\n press Inventory/Soap");
    // He is bigger at each age, so the soap goes by his body and not by the screen.
    const auto soap = [&] {
        // One round visits four corners around the muzzle and four around the belly, eight moves
        // in all. Up to five rounds are made until purity reads 100.
        for (const char* part : {"Bath/**/Muzzle", "Bath/**/TouchBelly"})
            for (const char* side : {"@-170,60", "@170,60", "@170,-40", "@-170,-40"})
                MoveTo(std::string(part) + side, 0.5);
    };
    Until(
        "he is soaped", [] { return Cub().Purity.Value == 100; }, soap, 5);
    Lines(R"(release
             press Inventory/Shower
             move 250,1400 0.5
             move 850,1400 1
             release
             tap BackButton)");
    Settle();
}

void Child::Feed() {
    GoTo("HungerButton");
    EatFromTable();
    // What is already on the table is eaten first, and money goes on food only if that wasn't
    // enough.
    if (Cub().Hunger.Value < Satisfied) {
        BuyFood();
        EatFromTable();
    }
}

void Child::EatFromTable() {
    // The loop relies on this list shrinking as portions are eaten: it compares the size before
    // and after each drag.
    const auto& portions = State().ItemsParams.FoodParams.AvailableEat();
    while (Cub().Hunger.Value < Satisfied && !portions.empty()) {
        const size_t before = portions.size();
        Drag("Plates/*/Food", "Kitchen/**/Mouth");
        Wait(1);
        // Without this check, a drag that missed the mouth would be repeated for ever, as neither
        // the hunger nor the list would change.
        if (portions.size() == before)
            throw Play::Failure("the hungry cub didn't eat");
        Settle();
    }
}

// A helping of each dish in turn, from another of the open stores each time, until it looks like a meal.
void Child::BuyFood() {
    // Listed in the order of the stores in the configuration, as one index is used for both; at()
    // throws for a store without a name here.
    constexpr std::array Fronts{"Greengrocer", "Bakery", "Diner", "Sweets"};
    const auto config = Content::Load<::Config::TofkinConfig::EatConfig>("config/food-stores");
    const auto isOpen = [](const FoodStoreSettings& store) { return store.UnlockLevel <= Cub().Experience.Level; };
    // With two stores open, trips 1, 2 and 3 go to stores 1, 0 and 1. Taking the index from the
    // number of open stores works as long as those that open first also come first in the list.
    const size_t store = ++_marketTrips % std::ranges::count_if(config->FoodStores, isOpen);
    // This is a copy, so that dropping the potions leaves the loaded configuration as it was.
    auto dishes = config->FoodStores[store].StoreProducts;
    std::erase_if(dishes, [](const auto& dish) { return dish->Potion != PotionEnum::None; });

    Tap("ShopButton");
    Tap(fmt::format("FoodSquare/{}", Fronts.at(store)));
    // The start shifts with each trip and the index wraps round: with 4 dishes on trip 3 the order
    // is 3, 0, 1, 2, 3, 0. The money is checked before each tap, so dishes that have become too
    // dear are skipped.
    for (size_t i = 0; i < 6; ++i)
        if (const Eatable& dish = *dishes[(_marketTrips + i) % dishes.size()]; CanPay(dish.Currency(), dish.Price()))
            Tap(dish.Id + "/Price");
    Lines("back\n wait-gone FoodMarket\n tap FoodSquare/CloseButton");
    Settle();
}

void Child::PutToBed() {
    if (Cub().Fatigue.Value >= Satisfied)
        return;
    GoTo("FatigueButton");
    Tap("BedroomLamp");
    Wait(3);
}

void Child::PlayAGame() {
    constexpr std::array Games{"Memory", "Birds", "Labyrinth"};
    constexpr int Rounds = 3;
    // The count goes up with each call, so the three games take turns from one visit to the next.
    const std::string game = Games[_gamesPlayed++ % Games.size()];
    GoTo("HappinessButton");
    Tap("Back/Computer");
    Tap("Games/" + game);
    if (game == "Memory") {
        MemoryPlayer player(*this);
        player.Watch();
        for (int round = 0; round < Rounds; ++round) {
            // From the second round on, a wrong pair is turned up first, so the play isn't
            // perfect.
            if (round > 0)
                player.Mismatch();
            player.ClearBoard();
        }
    } else if (game == "Birds") {
        BirdsPlayer player(*this);
        player.Watch();
        player.PlayUntil([&] { return player.game->Rounds() == Rounds; }, 1);
    } else {
        LabyrinthPlayer player(*this);
        player.Watch();
        for (int round = 0; round < Rounds; ++round)
            player.Solve();
    }
    Lines(fmt::format("wait 1\n back\n tap DoneButton\n wait-gone {}Game\n wait-for Games/{}\n back", game, game));
    Settle();
}

void Child::OpenChests() {
    const Store::ChestsParams& chests = State().ItemsParams.ChestsParams;
    const auto open = [&] {
        // Finished furniture may have called the child to another room after the last chest.
        if (Targets::Find("Rooms/Playroom").empty())
            GoTo("HappinessButton");
        Lines(
            "wait-for TreasureChest\n wait 1.5\n tap TreasureChest\n tap Card2\n wait 1\n tap ChestWindow/CloseButton");
        Settle();
    };
    // Both kinds of chest must be gone. Each pass opens one chest, and Until allows 60 passes.
    Until(
        "no chest is left", [&] { return chests.AvailableChests.empty() && chests.AvailableTimeChest.empty(); }, open);
}

void Child::FillAlbum() {
    const auto& album = State().AlbumParams;
    const auto hasWork = [&] { return album.StickerHandCount() + album.StickerPackCount() > 0; };
    if (!hasWork())
        return;
    GoTo("HappinessButton");
    Lines("tap Back/Album\n wait-for ContentsButton");
    // One piece of work per pass. Stickers in hand are pasted before another pack is opened, and
    // opening packs is what gives the next passes something to paste.
    const auto work = [&] {
        if (album.StickerHandCount() > 0)
            return PasteSticker();
        Lines("tap PackButton\n wait-for PackScreen");
        Until(
            "the packs are open", [&] { return Targets::Find("PackScreen").empty(); },
            [&] { Lines("tap 540,980\n wait 0.5"); }, 300);
    };
    Until("every sticker is pasted", std::not_fn(hasWork), work);
    Lines("back\n wait-gone AlbumScreen 3");
    Settle();
}

void Child::PasteSticker() {
    const auto& album = SceneObject::Builder().Resolve<Tofkin::ConfigProviderProxy>()->AlbumConfig();
    // The first sticker on show is the one that gets pressed. Its id names the place on the page
    // that pulses for it, and at() throws if the hand shows none.
    const std::string id = State().AlbumParams.GetHandStickersToShow(album).at(0);
    Press("HandSticker");
    // The sticker is held over the page until its place appears, and only then moved there and
    // released.
    MoveTo("540,600", 0.1);
    const Ref<Node> pulse = WaitFor(id + "/Pulse", 3);
    Wait(0.4);
    MoveTo(pulse, 0.05);
    Release();
    Wait(1.1);
    // A pasted sticker may complete something and bring up one or more of these windows. Each one
    // that is found is closed, or it would cover the next sticker.
    for (const char* window : {"PageReward", "AlbumComplete", "BlockReward", "PictureReward"})
        if (!Targets::Find(window).empty()) {
            Back();
            Step(2);
        }
}

bool Child::BuySomething() {
    std::vector<Wish> wishes = ClothesWishes();
    std::ranges::move(FurnitureWishes(), std::back_inserter(wishes));
    // What costs nothing is a gift or the album's reward.
    std::erase_if(wishes, [](const Wish& wish) { return wish.price == 0 || !CanPay(wish.currency, wish.price); });
    if (wishes.empty())
        return false;
    // The bare numbers are compared whatever the currency, so a thing for 5 crystals is chosen
    // before one for 10 coins.
    const Wish wish = std::ranges::min(wishes, {}, &Wish::price);
    const int before = State().Money.GetMoneyVal(wish.currency);
    // The furniture wish counts on starting in the playroom, which its room list calls "ThisRoom".
    GoTo("HappinessButton");
    wish.buy();
    // Checks that the purchase took exactly the price from the configuration, in the right
    // currency.
    EXPECT_EQ(State().Money.GetMoneyVal(wish.currency), before - wish.price);
    Back();
    Settle();
    return true;
}

std::vector<Child::Wish> Child::ClothesWishes() {
    using namespace Customization;
    // Indexed by the item's category, so the order must match that of the enum's values.
    static constexpr std::array Tabs{"Tabs/Hats", "Tabs/Faces", "Tabs/Bodies", "Tabs/Skins"};
    const auto& owned = State().ItemsParams.ClothesParams.AvailableItems();
    std::vector<Wish> wishes;
    for (const auto& item : Content::Load<CustomizationItemsConfig>("config/wardrobe")->Items()) {
        if (item->LevelUnblock > Cub().Experience.Level || std::ranges::count(owned, item->Id) > 0)
            continue;
        // The item is captured by copy, because the taps run long after this loop has moved on.
        const auto buy = [this, item] {
            // An item that isn't a SingleItem is looked for under the costumes.
            const auto* single = dynamic_cast<const SingleItem*>(item.get());
            Tap("WardrobeButton");
            Tap(single ? Tabs.at(static_cast<size_t>(single->Category)) : "Tabs/Costumes");
            LeafTo(item->LocalizedName());
            Lines("tap Actions/Buy\n wait-for Wear/TakeOff 3");
        };
        const bool isForCrystals = item->Type == CustomizationItemTypes::Hard;
        wishes.push_back({isForCrystals ? Currencies::Hard : Currencies::Soft, static_cast<int>(item->Price), buy});
    }
    return wishes;
}

std::vector<Child::Wish> Child::FurnitureWishes() {
    const auto config = Content::Load<::Config::TofkinConfig::Upgardes::UpgradableItemsConfig>("config/furniture");
    const auto& house = State().UpgradeParams;
    const auto owns = [&](const EnvironmentItem& item) {
        return item.AvailableOnStart || house.AvailableItemsContains(item.Id);
    };
    std::vector<Wish> wishes;
    // The price is a template parameter, since ready items pass CurrencyPrice and graded ones
    // LongPrice; all it needs is a Currency and a Price.
    const auto wish = [&](const std::shared_ptr<EnvironmentItem>& item, auto price, const char* paying) {
        if (owns(*item) || item->Level > Cub().Experience.Level)
            return;
        const auto buy = [=, this] {
            const std::map<EnviromentEnum, std::string> cards{{EnviromentEnum::Playroom, "ThisRoom"},
                                                              {EnviromentEnum::Bathroom, "Room1"},
                                                              {EnviromentEnum::Kitchen, "Room2"},
                                                              {EnviromentEnum::Bedroom, "Room3"}};
            const std::string category = Platform::EnumName(item->Category);
            Tap("UpgradeButton");
            Tap(cards.at(item->EnviromentType));
            // The tab is named by the part before the first underscore: a category "Lamp_Left"
            // would open "Categories/Lamp". Without an underscore the whole name is used.
            Tap("Categories/" + category.substr(0, category.find('_')));
            LeafTo(item->LocalizedDescription());
            Lines(paying);
        };
        wishes.push_back({price.Currency, price.Price, buy});
    };
    for (const auto& item : config->CustomizationItems)
        wish(item, item->CurrencyPrice, "tap Actions/Buy\n wait-for Place/Placed 3");
    // Grades are built in order, and one at a time.
    for (const auto& item : config->UpgradableItems)
        if (house.TimeUpgrades.empty() && item->Order > 0 &&
            owns(*config->ItemsOf(item->EnviromentType, item->Category).at(item->Order - 1)))
            wish(item, item->LongPrice, "tap Actions/Build\n tap ForCoins\n wait-for Actions/Finish 3");
    return wishes;
}

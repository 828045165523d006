/*
 * Plays the game day by day as a child would and checks that progress is neither too quick nor too
 * slow. Live moves the clock to a morning and an evening visit each day, and Visit runs through
 * the child's round of care, play and shopping. At the end of each day Today takes a snapshot of
 * the game state, which is printed as a table row and kept in days for the tests to compare.
 */
#include "app/Child.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumConfig.h"
#include "platform/data/Content.h"

namespace {

using namespace Tofkin;

// Two short visits a day, from a new game. docs/balance.md has the table that the month prints.
class BalanceTest : public Child {
protected:
    // How things stand at bedtime.
    struct Day {
        // The order counts: Today names the fields in this order, and Live unpacks them by
        // position.
        int level, age, coins, crystals, clothes, furniture, stickers, pages;
    };

    void Live(int dayCount) {
        constexpr int Morning = 9, Evening = 18;
        const DateTime midnight = DateTime::FromCalendar({2026, 1, 1, 0, 0, 0}, DateTime::Kind::Utc);
        clock.now = midnight + TimeSpan::FromSeconds(3600 * Morning);
        Lines("include common/tutorial.play");

        fmt::print("| Day | Level | Age | Coins | Crystals | Clothes | Furniture | Stickers | Pages | Minutes |\n"
                   "|---|---|---|---|---|---|---|---|---|---|\n");
        for (int day = 0; day < dayCount; ++day) {
            SCOPED_TRACE(fmt::format("day {}", day + 1));
            double seconds = 0;
            for (const int hour : {Morning, Evening}) {
                const DateTime arrival = midnight + TimeSpan::FromSeconds(3600 * (24 * day + hour));
                // The first morning needs no restart, since the tutorial has already moved the
                // clock past 9:00. If it is 9:30 by the evening's turn, the game restarts 8.5
                // hours, or 30600 seconds, later.
                if (arrival > clock.now) {
                    Restart((arrival - clock.now).TotalSeconds());
                    Lines("wait-for HungerButton\n wait 1.1");
                }
                Visit();
                // Counted from the planned arrival, so the first day's minutes include the
                // tutorial.
                seconds += (clock.now - arrival).TotalSeconds();
            }
            const auto [level, age, coins, crystals, clothes, furniture, stickers, pages] = days.emplace_back(Today());
            fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {:.0f} |\n", day + 1, level, age, coins,
                       crystals, clothes, furniture, stickers, pages, seconds / 60);
            std::fflush(stdout);
        }
    }

    std::vector<Day> days;

private:
    // Games, chests and the album come before the shopping, so that what they bring can be spent
    // in the same visit.
    void Visit() {
        Settle();
        Stroke();
        Wash();
        Feed();
        EXPECT_GE(State().CharacterParams.Hunger.Value, 60) << "there was not enough to pay for a meal";
        PlayAGame();
        OpenChests();
        FillAlbum();
        // Each call buys one thing, at a price above zero, so the money runs down and the loop
        // ends.
        while (BuySomething()) {
        }
        PutToBed();
    }

    static Day Today() {
        const auto& state = State();
        const auto album = Platform::Content::Load<Tofkin::Config::Album::AlbumConfig>("config/album");
        const auto isFull = [&](const auto* page) { return state.AlbumParams.IsPageComplete(*page); };
        return {.level = state.CharacterParams.Experience.Level,
                .age = state.CharacterParams.Experience.Age,
                .coins = state.Money.GetMoneyVal(Currencies::Soft),
                .crystals = state.Money.GetMoneyVal(Currencies::Hard),
                .clothes = static_cast<int>(state.ItemsParams.ClothesParams.AvailableItems().size()),
                .furniture = static_cast<int>(state.UpgradeParams.AvailableItems().size()),
                .stickers = state.AlbumParams.StickerCount(),
                .pages = static_cast<int>(std::ranges::count_if(album->GetPages(), isFull))};
    }
};

TEST_F(BalanceTest, TheFirstDaysBringSomeOfEverything) {
    Live(3);
    EXPECT_GE(days[0].age, 2);
    EXPECT_GE(days[2].level, 5);
    EXPECT_GT(days[2].clothes, days[0].clothes);
    EXPECT_GT(days[2].furniture, days[0].furniture);
    EXPECT_GE(days[2].pages, 1);
}

TEST_F(BalanceTest, AMonthBringsSomethingNewAllTheWay) {
    constexpr int LastLevel = 20;
    Live(30);
    // Compares each day with the one four days before: index 4, the fifth day, with index 0. Four
    // days may not pass without a new level, short of the last, or without new clothes or
    // furniture.
    for (size_t day = 4; day < days.size(); ++day) {
        SCOPED_TRACE(fmt::format("day {}", day + 1));
        const Day &now = days[day], &before = days[day - 4];
        EXPECT_TRUE(now.level > before.level || now.level == LastLevel);
        EXPECT_GT(now.clothes + now.furniture, before.clothes + before.furniture);
    }
    // Neither used up too soon, nor out of reach.
    EXPECT_LT(days[20].level, LastLevel);
    // Indexes start at 0, so this is the evening of the fourteenth day.
    EXPECT_LT(days[13].pages, 9);
    EXPECT_GE(days[29].level, LastLevel - 1);
    EXPECT_EQ(days[29].age, 6);
    EXPECT_GE(days[29].pages, 8);
}

}

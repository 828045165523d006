/*
 * Checks the kitchen table from both ends: food goes in through the same channel the game uses,
 * and the plates, the saved portions and the dragged food show what came of it. SitDownWith sends
 * the food before it opens the table, while a later Send changes a table that is already open.
 * Plates waits for the row to settle and then reads it from left to right, so its result can be
 * compared as plain strings. The drags are made of separate presses, moves and releases, which
 * lets a test act in the middle of one, also with a second finger.
 */
#include "base/di/Container.h"
#include "core/state/GameStateProvider.h"
#include "rooms/kitchen/ConsumableFactory.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/kitchen/KitchenPlateScroll.h"
#include "rooms/kitchen/TableItem.h"
#include "support/PlayTest.h"

using namespace Tofkin;
using namespace Tofkin::UI::View::KitchenTable;
using testing::ElementsAre;

namespace {

// The corners of feeding. Its main road is in common/feeding.play.
class TableTest : public PlayTest {
protected:
    static constexpr char Mouth[] = "Tobbo/**/Mouth";

    // An empty list is allowed and leaves a table without food, on which the market button stands
    // instead.
    void SitDownWith(std::initializer_list<const char*> food) {
        Lines("given CharacterParams.Hunger.Value 10\n include common/returning-player.play");
        for (const char* id : food)
            Send(id, ConsumeEnum::Add);
        Tap("HungerButton");
        Wait(0.5);
    }

    // As the stores, the chests and the potion button do.
    static void Send(const char* id, ConsumeEnum change) {
        // Every call makes a new Eatable with nothing but its Id set, so a removal has to find its
        // food by Id and not by object.
        const auto food = std::make_shared<Eatable>();
        food->Id = id;
        SceneObject::Builder().Resolve<ConsumableFactory>()->GetSubject<Eatable>().OnNext({food, change});
    }

    static GameStateProvider& Pet() { return *SceneObject::Builder().Resolve<GameStateProvider>().Get(); }
    static size_t Portions() { return Pet().GameState().ItemsParams.FoodParams.AvailableEat().size(); }

    // The plates' food and counts from left to right, once they have come to rest on their three places.
    std::vector<std::string> Plates() {
        Wait(0.6);
        std::vector<std::string> shown;
        for (const Ref<TableItem>& plate : Scenes::FindComponent<KitchenPlateScroll>()->GetCurrentPlates()) {
            const Node& node = plate->GetNode();
            // The size of the list is the index of the current plate, so this check must come
            // before push_back. The centres lie at 0.5, 1.5 and 2.5 plate widths.
            EXPECT_FLOAT_EQ(node.LocalPosition().x, (shown.size() + 0.5f) * node.GetRect().size.x);
            const auto count = Play::Targets::TextsOf(node);
            // A plate without a count text gives just its GroupId: two apples read "apple 2", one
            // banana reads "banana", and an empty place reads "".
            shown.push_back(count.empty() ? plate->GroupId : plate->GroupId + " " + count[0]);
        }
        return shown;
    }
};

TEST_F(TableTest, QuickTurnsCycleThroughAllKinds) {
    SitDownWith({"apple", "apple", "banana", "carrot", "grapes", "pie"});
    EXPECT_THAT(Plates(), ElementsAre("apple 2", "banana", "carrot"));

    // Each turn moves the row on by one kind. From apple, banana, carrot, three turns lead to
    // grapes, pie and then apple again, which must still have its count of 2.
    for (int i = 0; i < 3; ++i) {
        Tap(Find("NextPlate"));
        Step(6);
    }
    EXPECT_THAT(Plates(), ElementsAre("grapes", "pie", "apple 2"));
    Tap("PreviousPlate");
    EXPECT_THAT(Plates(), ElementsAre("banana", "grapes", "pie"));
}

TEST_F(TableTest, ThePlatesFollowTheFoodChannel) {
    SitDownWith({});
    // Neither an unknown food nor the removal of food that isn't there may change the table, so
    // the market button must still be reachable.
    Send("no-such-food", ConsumeEnum::Add);
    Send("apple", ConsumeEnum::Remove);
    Lines("expect reachable Plates/market-button/Food");

    Send("apple", ConsumeEnum::Add);
    Lines("expect hidden Plates/market-button");
    EXPECT_THAT(Plates(), ElementsAre("apple", "", ""));

    for (const char* id : {"banana", "carrot", "apple", "grapes", "pie", "pie", "pie"})
        Send(id, ConsumeEnum::Add);
    // These two are in the queue: one goes altogether, and the other must arrive with its new count.
    Send("grapes", ConsumeEnum::Remove);
    Send("pie", ConsumeEnum::Remove);
    Wait(0.1);
    // Taking away a plate in view makes room for the queue: the carrot moves up and the pie
    // arrives with 3 - 1 = 2 portions.
    Send("banana", ConsumeEnum::Remove);
    EXPECT_THAT(Plates(), ElementsAre("apple 2", "carrot", "pie 2"));
    Lines("expect hidden NextPlate");
}

TEST_F(TableTest, FoodUsedUpWhileItsPlateLeavesDoesNotComeBack) {
    SitDownWith({"apple", "banana", "carrot", "grapes"});
    Tap("NextPlate");
    // The apple's plate is still on its way out here, as nothing has waited since the tap. With
    // three kinds left they all fit, so there is nothing to turn to.
    Send("apple", ConsumeEnum::Remove);
    EXPECT_THAT(Plates(), ElementsAre("banana", "carrot", "grapes"));
    Lines("expect hidden NextPlate");
}

TEST_F(TableTest, OnlyOneFingerFeedsAtATime) {
    SitDownWith({"apple", "banana"});
    Press("apple/Food");
    MoveTo(Vec2(100, 700), 0.2);
    // The first finger still holds the apple, so the banana must not be fed, and both portions
    // remain.
    Press("banana/Food", 1);
    MoveTo(Mouth, 0.2, 1);
    Release(1);
    EXPECT_EQ(Portions(), 2);

    MoveTo(Mouth, 0.2);
    Release();
    // With no other food waiting, the eaten apple leaves a gap and the banana stays in the middle.
    EXPECT_THAT(Plates(), ElementsAre("", "banana", ""));
}

TEST_F(TableTest, APlateThatGoesInMidDragTakesItsFoodAlong) {
    SitDownWith({"apple", "banana", "carrot", "grapes"});
    // The plate goes in two ways: by turning the row, and by leaving the table altogether. Both
    // buttons need a second finger, since the first holds the food until the release below.
    for (const char* button : {"NextPlate", "HappinessButton"}) {
        SCOPED_TRACE(button);
        Press("Plates/*/Food");
        MoveTo(Vec2(100, 700), 0.2);
        Lines("expect visible UiController/Food");
        Press(button, 1);
        Release(1);
        Wait(0.6);
        Lines("expect hidden UiController/Food");
        Release();
        Wait(0.2);
    }
    Tap("HungerButton");
    Drag("apple/Food", Mouth);
    // Four portions less this one make 3, so the two broken drags ate nothing, and the apple can
    // still be fed after them.
    EXPECT_EQ(Portions(), 3);
}

TEST_F(TableTest, TheMouthRefusesWhatWouldDoNoGood) {
    const struct {
        const char* food;
        float hunger, fatigue;
        int age;
        bool eaten;
    } cases[] = {
        {"apple", 100, 50, 3, false},         {"apple", 99.9f, 100, 3, true},      {"hunger-potion", 100, 100, 3, true},
        {"energy-potion", 50, 100, 3, false}, {"energy-potion", 100, 99, 3, true}, {"mega-potion", 100, 100, 3, false},
        {"mega-potion", 100, 99, 3, true},    {"youth-potion", 50, 50, 1, false},  {"growth-potion", 50, 50, 6, false},
        {"youth-potion", 100, 100, 6, true},
    };
    SitDownWith({});
    for (const auto& [food, hunger, fatigue, age, eaten] : cases) {
        SCOPED_TRACE(fmt::format("{} at hunger {}, fatigue {}, age {}", food, hunger, fatigue, age));
        Send(food, ConsumeEnum::Add);
        Press(fmt::format("{}/Food", food));
        MoveTo(Mouth, 0.2);
        // The values are set at the last moment, with the food already at the mouth, so the
        // release is judged by exactly the numbers in the row.
        Pet().Hunger().SetDebugValue(hunger);
        Pet().Fatigue().SetDebugValue(fatigue);
        Pet().SetAge(age);
        Release();
        EXPECT_EQ(Portions(), eaten ? 0 : 1);
        // This clears away a refused portion, so the next row starts from an empty table and can
        // expect 0 or 1.
        Send(food, ConsumeEnum::Remove);
    }
    Lines("wait-until state CharacterParams.Experience.Age == 1");
}

}

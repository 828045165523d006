/*
 * Follows the room controller through a series of changes, noting which rooms are active at each
 * announcement and which calls write the game.
 */
#include "core/CoreTest.h"
#include "ui/UiController.h"

namespace {

using namespace testing;
using enum Tofkin::Enums::EnviromentEnum;
using RoomStateTest = CoreTest;

TEST_F(RoomStateTest, ShowsOneRoomAtATimeAndSavesOnRealChanges) {
    Boot();
    const auto& coverRoom = container->Resolve<Tofkin::UiController>()->OnChangeStateToEmpty;
    std::vector<std::string> shown;
    rooms->ChangeEnviroment.Add(this, [&](Tofkin::EnviromentEnum state) {
        EXPECT_EQ(rooms->CurrentState(), state);
        std::string active;
        for (const auto& room : rooms->GetNode().Children())
            if (room->IsActiveSelf())
                active += room->Name();
        shown.push_back(active);
    });
    EXPECT_TRUE(Saves([&] { rooms->Init(); }));
    EXPECT_TRUE(Saves([&] { rooms->ChangeState(Kitchen); }));
    // The same room, None and a cover raised twice write nothing, and together add a single entry
    // to shown, the one with no room active.
    EXPECT_FALSE(Saves([&] {
        rooms->ChangeState(Kitchen);
        rooms->ChangeState(None);
        coverRoom.Raise(true);
        coverRoom.Raise(true);
    }));
    EXPECT_TRUE(Saves([&] { coverRoom.Raise(false); }));
    coverRoom.Raise(false);
    EXPECT_THAT(ErrorOf([&] { rooms->ChangeState(Wath); }), HasSubstr("Wath"));
    // A refused room must leave the current one in place.
    EXPECT_EQ(rooms->CurrentState(), Kitchen);
    EXPECT_THAT(shown, ElementsAre("Playroom", "Kitchen", "", "Kitchen"));
}

}

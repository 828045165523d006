/*
 * Feeds injected touches and a focus change into the input code and checks what comes out: the
 * touch lists of two providers, the events of a canvas surface and the focus event of a receiver.
 * The touch tests inject, then Step, then read. An event or poll sees what was injected before its
 * Step.
 */
#include "platform/input/Input.h"

#include "base/di/Container.h"
#include "base/input/InputController.h"
#include "base/input/TouchGameInput.h"
#include "support/EngineTest.h"

using namespace Qel::Sorrel::UserInput::Eng;
using namespace Qel::UserInput;
using namespace Platform::Input;
using testing::ElementsAre;

using TouchInputTest = EngineTest;

TEST_F(TouchInputTest, DeltaIsTheMovementSinceTheLastPoll) {
    const auto fingers = VendraDI::SceneObjectBuilder::Create()
                             .RegisterSingleton<ITouchProvider, VendraTouchProvider>()
                             .RegisterSingleton<IInputController, InputController>()
                             .Resolve<IInputController>();
    MouseTouchProvider mouse;
    // Both readers update after the same Step, so their answers are about the same frame.
    const auto poll = [&] {
        Step();
        fingers->Update();
        mouse.Update();
    };

    InjectTouchDown(0, {10, 10});
    poll();
    EXPECT_TRUE(fingers->Touches().at(0).TouchFirstFrame && mouse.Touches().at(0).TouchFirstFrame);
    InjectTouchMove(0, {20, 10});
    // Neither reader is updated after this Step, so the stop at 20 goes unread: the next delta is
    // 25 - 10 = 15, not 25 - 20 = 5.
    Step();
    InjectTouchMove(0, {25, 10});
    poll();
    EXPECT_EQ(fingers->Touches().at(0).ToString(), "{Pos + (25, 10), Delta: (15, 0)}");
    EXPECT_EQ(mouse.Touches().at(0).DeltaPosition, Vec2(15, 0));
    InjectTouchUp(0, {25, 10});
    poll();
    EXPECT_TRUE(fingers->Touches().empty() && mouse.Touches().empty());
}

TEST_F(TouchInputTest, SurfaceRaisesPressesAndDrags) {
    const auto canvas = Build("{Canvas: {}, children: {Pad: {anchor: stretch, Image: {}}}}");
    const auto input = canvas->Find("Pad")->AddComponent<TouchGameInput>();
    std::vector<std::string> heard;
    input->OnPressDown.Add(this, [&](Vec2 at) { heard.push_back(fmt::format("down {}", at.x)); });
    input->OnDrag.Add(this, [&](Vec2 by, Vec2 at) { heard.push_back(fmt::format("drag {} to {}", by.x, at.x)); });
    input->OnPressUp.Add(this, [&](Vec2 at) { heard.push_back(fmt::format("up {}", at.x)); });

    Step();
    InjectTouchDown(0, {100, 100});
    Step();
    InjectTouchMove(0, {160, 100});
    Step();
    InjectTouchUp(0, {160, 100});
    Step();
    EXPECT_THAT(heard, ElementsAre("down 100", "drag 60 to 160", "up 160"));
}

TEST_F(TouchInputTest, ReceiverPassesOnTheFocus) {
    // Empty at first, so that an event that doesn't come fails the check; a plain false would pass
    // it.
    std::optional<bool> focused;
    Node::Create("Receiver")->AddComponent<InputReceiver>()->OnFocus.Add(this, [&](bool now) { focused = now; });
    engine->SetFocused(false);
    EXPECT_EQ(focused, false);
}

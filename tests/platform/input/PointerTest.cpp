/*
 * Moves simulated fingers over a small canvas and checks which nodes hear of it. The handler
 * components append "Node.event " to one global string, and Take returns and empties it, so a
 * check sees what happened since the previous Take. Two further tests look at the raw touch phases
 * and at the button lockout.
 */
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasTest.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

struct Heard {
    std::string events;
};

struct Listener : Component {
    void Note(std::string_view event) { Global<Heard>().events += fmt::format("{}.{} ", GetNode().Name(), event); }
};

struct Presses : Listener, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Drags : Listener, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct Catches : Listener, IPointerEnterHandler, IPointerExitHandler, IDropHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }
};

class PointerTest : public CanvasTest {
protected:
    PointerTest() {
        // Only Icon and Bin carry an image. A finger at the origin lands on Icon, which handles
        // nothing, so presses go up to Item and drags further up to List.
        Show(R"(List: {size: [400, 400], children: {Item: {size: 200, children: {Icon: {size: 100, Image: {}}}}}},
                Bin: {position: [0, 600], size: 200, Image: {}})");
        canvas->Find("List")->AddComponent<Drags>();
        canvas->Find("List/Item")->AddComponent<Presses>();
        canvas->Find("Bin")->AddComponent<Catches>();
    }
    static std::string Take() { return std::exchange(Global<Heard>().events, {}); }
};

TEST_F(PointerTest, ATapBubblesAndSurvivesAShakyFinger) {
    Press({0, 0});
    EXPECT_TRUE(Pointer::IsPointerOverUi());
    EXPECT_FALSE(Pointer::IsPointerOverUi(1));
    // A move this small does not start a drag, unlike the 40 units in the next test, so the click
    // still comes.
    Move({10, 10});
    Lift({10, 10});
    EXPECT_EQ(Take(), "Item.down Item.up Item.click ");
    EXPECT_EQ(Pointer::ReceiverAt(OnScreen({0, 0}))->Name(), "Item");
    // Bin has an image but handles neither presses nor drags, so it does not count as a receiver.
    EXPECT_FALSE(Pointer::ReceiverAt(OnScreen({0, 600})));
}

TEST_F(PointerTest, ADragTakesThePressAwayAndStaysWithItsFirstNode) {
    Press({0, 0});
    Move({0, 40});
    // The drag begins on List before Item is told to let go, and Item gets its up without a click.
    EXPECT_EQ(Take(), "Item.down List.begin Item.up List.drag ");
    Move({0, 600});
    Lift({0, 600});
    // List keeps getting the drag while the finger is over Bin. On lifting, the drop comes before
    // the end of the drag, and the exit comes last.
    EXPECT_EQ(Take(), "Bin.enter List.drag Bin.drop List.end Bin.exit ");
}

TEST_F(PointerTest, NoClickAfterLiftingElsewhereOrACancel) {
    // With dragging off, no drag can take the press away, so a missing click is due to where the
    // finger lifted or to the cancel.
    canvas->Find("List")->GetComponent<Drags>()->SetEnabled(false);
    Press({0, 0});
    Lift({400, 0});
    Press({0, 0});
    Input::InjectCancel();
    // The cancel already gives Item its up in this frame, so the later Lift adds nothing.
    Step();
    Lift({0, 0});
    EXPECT_EQ(Take(), "Item.down Item.up Item.down Item.up ");
}

TEST_F(PointerTest, ANodeMayBeDestroyedUnderAFinger) {
    Press({0, 0});
    Move({0, 40});
    Take();
    canvas->Find("List")->Destroy();
    Move({0, 80});
    Lift({0, 90});
    EXPECT_EQ(Take(), "");
}

TEST_F(PointerTest, TouchesFasterThanFramesKeepEveryPhase) {
    // These five events arrive before a single frame has run. A frame shows one phase change per
    // finger, so finger 0 begins, ends and begins again over three frames.
    Input::InjectTouchDown(0, {10, 10});
    Input::InjectTouchDown(1, {50, 50});
    Input::InjectTouchMove(0, {12, 10});
    Input::InjectTouchUp(0, {15, 10});
    Input::InjectTouchDown(0, {20, 20});
    const auto nextFrame = [this] {
        Step();
        std::vector<std::pair<int, TouchPhase>> phases;
        for (const Touch& touch : Input::Touches())
            phases.emplace_back(touch.id, touch.phase);
        return phases;
    };
    using enum TouchPhase;
    EXPECT_THAT(nextFrame(), ElementsAre(std::pair(0, Began), std::pair(1, Began)));
    EXPECT_THAT(nextFrame(), ElementsAre(std::pair(0, Ended), std::pair(1, Stationary)));
    // The move to 12 and the lift at 15 are merged into one step from 10, so no distance is lost.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
    EXPECT_THAT(nextFrame(), ElementsAre(std::pair(1, Stationary), std::pair(0, Began)));
}

TEST_F(PointerTest, TheLockoutSwallowsAButtonClickThatFollowsTooSoon) {
    Show("Ok: {position: [0, -600], size: 200, Button: {}}");
    int clicks = 0;
    Get<Button>("Ok").onClick.Add(this, [&] { ++clicks; });
    Pointer::SetButtonLockout(5);
    Tap({0, -600});
    // This tap falls within the lockout and is not counted; the one after Step(2) is.
    Tap({0, -600});
    EXPECT_EQ(clicks, 1);
    Step(2);
    Tap({0, -600});
    EXPECT_EQ(clicks, 2);
}

}

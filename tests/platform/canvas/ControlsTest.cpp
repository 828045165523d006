/*
 * Drives the controls and layout groups of a canvas with injected input and checks the values,
 * text, rectangles and positions that result. Each test builds its tree from YAML through `Show`,
 * which leaves it in the shared `canvas`, and reaches components by path. `Press`, `Move` and
 * `Lift` each advance a step after injecting, whereas text, keys and the wheel go straight to
 * `Input`, so a test must call `Step` itself before it looks at their effect.
 */
#include "platform/canvas/CanvasTest.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

using ControlsTest = CanvasTest;
using LayoutTest = CanvasTest;

// Destroys its own node at once, not at the end of a step, so a button below it goes away while
// its own click is still being handled.
struct Curtain : Component {
    static void Describe(Fields<Curtain>& fields) { fields.Command("Fall", &Curtain::Fall); }
    void Fall() { GetNode().DestroyNow(); }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileInteractableAndMayCloseItsOwnWindow) {
    RegisterTypes<Curtain>();
    Show("Window: {Curtain: {}, CanvasGroup: {}, children: {Ok: {size: 200, Button: {onClick: [Window.Fall]}}}}");
    // Either flag alone must stop the click: the button's own, or that of the group on its parent.
    // Each is restored before the next is tried, so that one flag is tested at a time.
    for (bool* interactable : {&Get<Button>("Window/Ok").interactable, &Get<CanvasGroup>("Window").interactable}) {
        *interactable = false;
        Tap({0, 0});
        ASSERT_TRUE(canvas->Find("Window"));
        *interactable = true;
    }
    Tap({0, 0});
    EXPECT_FALSE(canvas->Find("Window"));
}

TEST_F(ControlsTest, AToggleReportsChangesAndShowsItsState) {
    Show("Sound: {size: 200, Toggle: {whenOn: Tick}, children: {Tick: {}}}");
    std::vector<bool> changes;
    Get<Toggle>("Sound").onValueChanged.Add(this, [&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(canvas->Find("Sound/Tick")->IsActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(canvas->Find("Sound/Tick")->IsActiveSelf());
    // Already on after the tap, so this reports nothing; three changes would be recorded
    // otherwise.
    Get<Toggle>("Sound").SetOn(true);
    Get<Toggle>("Sound").SetOn(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndAProgressBarLetsItsButtonClick) {
    Show(R"(Need: {size: 600, Button: {}, children: {
              Bar: {size: [400, 50], Slider: {maxValue: 8, fill: Fill}, children: {Fill: {anchor: stretch}}}}})");
    Slider& slider = Get<Slider>("Need/Bar");
    // The bar spans -200 to 200, so 100 is three quarters along: 0.75 * 8 = 6, and the fill is
    // 0.75 * 400 = 300 wide.
    Press({100, 0});
    EXPECT_FLOAT_EQ(slider.GetValue(), 6);
    EXPECT_FLOAT_EQ(canvas->Find("Need/Bar/Fill")->GetRect().size.x, 300);
    // Lifting also moves the value, and a point past the bar's end is held to the maximum.
    Lift({500, 0});
    EXPECT_EQ(slider.GetValue(), 8);
    slider.SetMaxValue(5);
    EXPECT_EQ(slider.GetValue(), 5);

    int clicks = 0;
    Get<Button>("Need").onClick.Add(this, [&] { ++clicks; });
    // A slider that isn't interactable lets the tap through to the button it lies on. Had it taken
    // the tap, the middle of the bar would have set 2.5.
    slider.interactable = false;
    Tap({0, 0});
    EXPECT_EQ(slider.GetValue(), 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AnInputFieldTakesCharactersWhileFocused) {
    Show("Name: {size: 200, InputField: {characterLimit: 4, label: Label}, children: {Label: {Text: {}}}}");
    InputField& field = Get<InputField>("Name");
    std::vector<std::string> ended;
    field.onEndEdit.Add(this, [&](const std::string& text) { ended.push_back(text); });
    // Nothing has the focus yet, so this text must be dropped and not turn up once the field is
    // tapped.
    Input::InjectText("lost");
    Step();
    Tap({0, 0});
    EXPECT_TRUE(Input::IsTextWanted());
    // Text and keys of one step apply in the order they came. The limit counts characters, not
    // bytes, and cuts at once: "Мишк" remains, Backspace leaves "Миш", and the last letter makes
    // "Миша".
    Input::InjectText("Мишка");
    Input::InjectKey(Key::Backspace, true);
    Input::InjectText("а");
    Step();
    EXPECT_EQ(Get<Text>("Name/Label").text, "Миша");
    Tap({400, 400});
    EXPECT_FALSE(Input::IsTextWanted());

    field.digitsOnly = true;
    field.Focus();
    field.SetText("+7 (9");
    // Deactivating a focused field ends the edit just as a tap elsewhere does, and the text
    // reported holds only the digits.
    field.GetNode().SetActive(false);
    EXPECT_THAT(ended, ElementsAre("Миша", "79"));
}

TEST_F(ControlsTest, AScrollViewDragsCoastsAndSpringsBack) {
    Show(R"(List: {size: 400, ScrollView: {content: Rows}, children: {
              Rows: {anchor: top, pivot: [0.5, 1], size: [400, 1400]}}})");
    ScrollView& list = Get<ScrollView>("List");
    Vec2 reported;
    list.onValueChanged.Add(this, [&](Vec2 position) { reported = position; });
    // The content is 1000 taller than the view, so 100 of drag takes the normalized position from
    // 1 at the top to 0.9. The sideways 30 is ignored, as the view scrolls only vertically.
    Press({0, 0});
    Move({30, 100});
    EXPECT_EQ(list.content->AnchoredPosition(), Vec2(0, 100));
    EXPECT_FLOAT_EQ(reported.y, 0.9f);
    Lift({30, 200});
    Run(4);
    EXPECT_NEAR(reported.y, 0, 0.001);

    list.SetNormalizedPosition({0, 1});
    Press({0, 0});
    // Pulled down past its top, the content follows by less than half of the finger's 150, and
    // returns to 0 after the lift.
    Move({0, -150});
    EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-75)));
    Step(30);
    Lift({0, -150});
    Run(1);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.01);
}

// Over the view, each click moves the content by the same step, up to its ends and not past them; a view that scrolls
// only sideways takes the usual wheel too. Beside the view, the wheel moves nothing.
TEST_F(ControlsTest, AScrollViewFollowsTheWheelToItsEnds) {
    // A click is worth 120. In the second case 20 clicks would make 2400 but stop at the end,
    // 1000, and three back give 640: what was turned past the end isn't owed.
    const struct {
        const char* list;
        Vec2 cursor;
        std::vector<float> clicks;
        Vec2 end;
    } cases[] = {
        {"ScrollView: {content: Rows}, children: {Rows: {anchor: top, pivot: [0.5, 1], size: [400, 1400]}}",
         {0, 0},
         {-1, -1, -1, 2},
         {0, 120}},
        {"ScrollView: {content: Rows}, children: {Rows: {anchor: top, pivot: [0.5, 1], size: [400, 1400]}}",
         {0, 0},
         {-20, 3},
         {0, 640}},
        {"ScrollView: {content: Rows}, children: {Rows: {anchor: top, pivot: [0.5, 1], size: [400, 1400]}}",
         {0, 300},
         {-5},
         {0, 0}},
        {"ScrollView: {content: Rows, horizontal: true, vertical: false}, children: {"
         "Rows: {anchor: left, pivot: [0, 0.5], size: [1400, 400]}}",
         {100, -100},
         {-2},
         {-240, 0}},
        {"ScrollView: {content: Rows, horizontal: true, vertical: false}, children: {"
         "Rows: {anchor: left, pivot: [0, 0.5], size: [1400, 400]}}",
         {100, -100},
         {1},
         {0, 0}},
    };
    for (const auto& [list, cursor, clicks, end] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} {}", list, cursor.x, cursor.y));
        Show(fmt::format("List: {{size: 400, {}}}", list));
        Move(cursor);
        for (const float click : clicks) {
            Input::InjectWheel({0, click});
            Step();
        }
        EXPECT_EQ(Get<ScrollView>("List").content->AnchoredPosition(), end);
        // The next case builds a canvas of its own, which this one must not overlap.
        canvas->DestroyNow();
    }
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    struct Case {
        const char* layout;
        Vec2 first, second;
    };
    // The box reaches from -300 to 300. In the first row 100 + 20 + 200 = 320 is centred, so A
    // starts at -160 with its middle at -110, and B's is at 60. With `spread`, the 300 left over
    // is shared equally and half of each share goes on either side of a child: 75, A, 150, B, 75.
    const Case cases[] = {
        {"HorizontalLayout: {spacing: 20}", {-110, 0}, {60, 0}},
        {"HorizontalLayout: {spread: true, alignment: Bottom}", {-175, -250}, {125, -275}},
        {"VerticalLayout: {alignment: TopLeft, padding: [10, 20, 0, 0], spacing: 5}", {-240, 230}, {-190, 150}},
        {"GridLayout: {cellSize: [250, 80], alignment: TopLeft}", {-175, 260}, {75, 260}},
        {"GridLayout: {columns: 1, spacing: 20}", {0, 60}, {0, -60}},
    };
    for (const auto& [layout, first, second] : cases) {
        // The inactive child and the one that ignores the layout stand between A and B, so B would
        // be displaced if either were given room.
        Show(fmt::format("Box: {{size: 600, {}, children: {{A: {{size: 100}}, Off: {{size: 50, active: false}},"
                         "Free: {{size: 50, IgnoreLayout: {{}}}}, B: {{size: [200, 50]}}}}}}",
                         layout));
        EXPECT_EQ(Vec2(canvas->Find("Box/A")->LocalPosition()), first) << layout;
        EXPECT_EQ(Vec2(canvas->Find("Box/B")->LocalPosition()), second) << layout;
    }
}

TEST_F(LayoutTest, NestedSizesSettleInOneFrameAndAMovedChildIsLeftAlone) {
    Show(R"(Card: {size: [300, 0], VerticalLayout: {padding: 10, stretch: true}, SizeFitter: {height: true}, children: {
              Words: {Text: {text: one}, SizeFitter: {height: true}},
              Photo: {AspectFitter: {mode: WidthControlsHeight, aspectRatio: 2}}}})");
    Text& words = Get<Text>("Card/Words");
    words.text = "one two three four five six";
    Step();
    EXPECT_EQ(words.DrawnSize(), words.size);
    EXPECT_GT(words.DrawnLines().size(), 1u);
    // Padding leaves the children 280 wide, so the photo is 280 / 2 = 140 high; the 20 is the
    // padding above and below.
    EXPECT_NEAR(canvas->Find("Card")->GetRect().size.y, words.PreferredSize().y + 140 + 20, 0.01);

    words.GetNode().SetAnchoredPosition({999, 0});
    Step();
    EXPECT_EQ(words.GetNode().AnchoredPosition().x, 999);
    // Losing a sibling makes the group place its children again, which brings the text back to 10
    // + 280 / 2 = 150.
    canvas->Find("Card/Photo")->Destroy();
    Step();
    EXPECT_EQ(words.GetNode().AnchoredPosition().x, 150);
}

}

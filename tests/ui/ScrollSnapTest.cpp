/*
 * Drives the paged strip with simulated touches and checks where it comes to rest and which
 * numbers its pages carry. Open builds a fresh canvas with one page, which the list controller
 * turns into three. Drag then moves the strip by hand, while the other tests call the strip or the
 * controller directly. The strip is endless because a page leaving one end is placed at the other,
 * where a listener may give it new content.
 */
#include "platform/input/Input.h"
#include "support/EngineTest.h"
#include "ui/scroll/GenericScrollSnapController.h"

using namespace Tofkin::ScrollSnap;
using namespace Tofkin::UI::View::FoodMarket;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Input = Platform::Input;

namespace {

// The least a page can be: it keeps the number it was given, so a test can tell which entry each
// page shows.
struct NumberPage : Component, IInitable<int> {
    void Init(const int& number, const PotionCallback&) override { Settings = number; }
    void Reset() override {}
};

// Pages are 1000 units square, and a unit is half a screen pixel.
class ScrollSnapTest : public EngineTest {
protected:
    void Open(bool horizontal = true) {
        RegisterScrollTypes();
        // A test may open several strips in turn. The previous canvas goes first, so that it can't
        // receive the touches meant for the new one.
        if (strip)
            strip->GetNode().Root()->DestroyNow();
        strip = Build(fmt::format(R"(
Canvas: {{}}
children:
  List:
    size: 1000
    InfiniteScrollSnapRectTouch: {{_pagesContainerTransform: Pages, _isHorizontal: {}}}
    children: {{Pages: {{children: {{Page: {{}}}}}}}}
)",
                                  horizontal))
                    ->GetComponentInChildren<InfiniteScrollSnapRectTouch>();
        // Only one page is built, yet three are read later, so the component has to be on it
        // before Init multiplies it.
        strip->GetNode().Find("Pages/Page")->AddComponent<NumberPage>();
        pages = list.emplace(strip).Init(Vec2(1000), 0.5f);
    }

    // The strip follows the finger by that many units, and then settles.
    void Drag(Vec2 move, double seconds) {
        // The first 20 pixels only get the drag going. The distance that counts is measured from
        // this point.
        const Vec2 hold = Vec2(270, 480) + glm::normalize(move) * 20.f;
        Input::InjectTouchDown(0, {270, 480});
        Step();
        Input::InjectTouchMove(0, hold);
        Step();
        // Units are halved into pixels: a move of -600 units is 300 pixels to the left.
        Input::InjectTouchMove(0, hold + move / 2.f);
        Run(seconds);
        Input::InjectTouchUp(0, hold + move / 2.f);
        Run(1.5);
    }

    std::vector<int> Numbers() const { return {pages[0]->Settings, pages[1]->Settings, pages[2]->Settings}; }

    Ref<InfiniteScrollSnapRectTouch> strip;
    std::optional<GenericScrollSnapController<NumberPage, int>> list;
    std::vector<Ref<NumberPage>> pages;
};

TEST_F(ScrollSnapTest, AFlickTurnsAPageAndASlowDragSettlesOnTheNearest) {
    const struct {
        Vec2 move;
        double seconds;
        Vec2 rest;
    } cases[] = {
        {{-150, 0}, 0.2, {-1000, 0}},  {{150, 0}, 0.2, {1000, 0}},   {{-150, 0}, 0.3, {0, 0}},
        {{-90, 0}, 0.1, {0, 0}},       {{-600, 0}, 0.5, {-1000, 0}}, {{-500, 0}, 0.5, {0, 0}},
        {{-1600, 0}, 0.1, {-2000, 0}}, {{0, 150}, 0.2, {0, 1000}},   {{0, -600}, 0.5, {0, -1000}},
    };
    for (const auto& [move, seconds, rest] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} in {} s", move.x, move.y, seconds));
        // A vertical move gets a vertical strip.
        Open(move.y == 0);
        Drag(move, seconds);
        EXPECT_EQ(strip->ContainerOffset(), rest);
        EXPECT_FALSE(strip->IsLerping());
    }

    Open();
    strip->BlockDrag = true;
    Drag({-600, 0}, 0.1);
    EXPECT_EQ(strip->ContainerOffset(), Vec2(0));
}

TEST_F(ScrollSnapTest, ThePageThatLeavesComesBackAtTheOtherEndToBeRefilled) {
    Open();
    list->StartFrom(1, {10, 11, 12});
    // Three pages take turns, so one that changes ends stands three entries further on, or three
    // back when the direction is negative.
    list->OnItemScrolled.Add(this, [](int direction, Ref<NumberPage> page) { page->Settings += 3 * direction; });

    strip->NextScreen();
    strip->NextScreen();
    Run(1.5);
    // Two screens forward recycle the pages of 10 and 11 as 13 and 14. The first page, now 13, is
    // in the middle of the screen at x = 270.
    EXPECT_THAT(Numbers(), ElementsAre(13, 14, 12));
    EXPECT_FLOAT_EQ(pages[0]->GetNode().Position().x, 270);

    strip->LerpToPage(1);
    Run(1.5);
    // Going back moves each page once to the other end, so each number loses 3: 13 to 10, 14 to 11
    // and 12 to 9.
    EXPECT_THAT(Numbers(), ElementsAre(10, 11, 9));
}

TEST_F(ScrollSnapTest, StartsAroundTheChosenEntryAndSurvivesABadOne) {
    Open();
    list->StartFrom(4, {0, 1, 2, 3, 4});
    // The chosen entry goes to the middle page and its neighbours wrap around, so 4 of 0 to 4
    // stands between 3 and 0.
    EXPECT_THAT(Numbers(), ElementsAre(3, 4, 0));
    list->StartFrom(7, {0, 1, 2, 3, 4});
    // An index past the end is reported and replaced by 0. An empty list is reported too, but
    // leaves the pages as they were.
    EXPECT_THAT(Numbers(), ElementsAre(4, 0, 1));
    list->StartFrom(0, {});
    EXPECT_THAT(Numbers(), ElementsAre(4, 0, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StoreID is incorrect"), HasSubstr("StoreID is incorrect")));
}

}

/*
 * Tests how the UI controller opens, stacks and closes windows, and what it announces meanwhile.
 * The fixture registers the services, builds the prefabs and then the interface, and Open shows a
 * window with the given parameters. Those decide whether a window covers what is beneath it, holds
 * back grades or closes on a state change. Many checks are about order, because handlers may open
 * or hide windows while the controller is still busy closing one.
 */
#include "core/CoreTest.h"
#include "core/config/PrefabProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/data/Content.h"
#include "platform/input/Input.h"
#include "ui/UiController.h"
#include "ui/loading/StartLogoController.h"

using namespace Tofkin;
using testing::ElementsAre;

namespace {

// Stands for a window part that wants the back key for itself.
struct EscCounter : Component, IEscButtonHandler {
    void OnEscButtonClick() override { ++presses; }
    int presses = 0;
};

class WindowsTest : public CoreTest {
protected:
    WindowsTest() {
        Boot();
        container->RegisterSceneObject<PrefabProviderProxy>("Prefabs").RegisterSingleton<StartLogoController>();
        container->RegisterSceneObject<UiController>("UiController");
        Build("children: {Prefabs: {PrefabProviderProxy: {_prefabProvider: config/prefabs}}}");
        ui = Build("template: shell/interface")->GetComponentInChildren<UiController>();
        // Provided under templates/, so that Open can show it by the short name "fading".
        Platform::Content::Provide("templates/fading", "StandardFadeInWindow: {}");
    }

    Ref<Window> Open(const ShowParams& params = {}, const char* name = "ui/window") {
        return ui->ShowWindow<Window>(Template(name), params);
    }
    // Gives one mark per window in the order passed, + for active, so a whole stack can be
    // compared at once: "-++" means that only the first is hidden.
    static std::string Active(const std::vector<Ref<Window>>& windows) {
        std::string marks;
        for (const Ref<Window>& window : windows)
            marks += window->GetNode().IsActiveSelf() ? '+' : '-';
        return marks;
    }
    // Sends a full press and release, then a few steps for the key to be handled.
    void Back() {
        Platform::Input::InjectKey(Platform::Key::Escape, true);
        Platform::Input::InjectKey(Platform::Key::Escape, false);
        Step(3);
    }

    Ref<UiController> ui;
};

}

TEST_F(WindowsTest, AnnouncesTheFirstAndLastWindowOfEachKind) {
    std::vector<std::string> heard;
    ui->OnUiBlockSoundRecorder.Add(this, [&](bool on) { heard.push_back(fmt::format("voice {}", on)); });
    ui->OnChangeStateToEmpty.Add(this, [&](bool on) { heard.push_back(fmt::format("empty {}", on)); });
    ui->OnBlockAnimationSoundsChanged.Add(this, [&](bool on) { heard.push_back(fmt::format("mute {}", on)); });
    ui->OnBlockLevelWindowsZero.Add(this, [&] { heard.push_back("level"); });
    const auto first = Open(), second = Open();
    first->Hide();
    // The second window repeats only the voice message, since the room is already empty and muted.
    // Hiding the first adds nothing, as another window is still open.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("voice true", "empty true", "mute true", "voice true"));
    EXPECT_TRUE(ui->IsUiBlockingVoiceListener());
    second->Hide();
    // The level event comes before the room is filled again, which the next test relies on. No
    // "voice false" is sent, so the state is asked for instead.
    EXPECT_THAT(heard, ElementsAre("level", "empty false", "mute false"));
    EXPECT_FALSE(ui->IsUiBlockingVoiceListener());
}

TEST_F(WindowsTest, AWindowOpenedAsAnotherClosesKeepsTheRoomEmpty) {
    std::vector<bool> empty;
    ui->OnChangeStateToEmpty.Add(this, [&](bool on) { empty.push_back(on); });
    // The new window opens from inside the closing of the old one. The controller has to look
    // again after this event, or it would announce a filled room under an open window.
    ui->OnBlockLevelWindowsZero.Add(this, [&] { Open(); });
    Open()->Hide();
    EXPECT_THAT(empty, ElementsAre(true));
}

TEST_F(WindowsTest, GradesWaitAFrameForAFollowingWindow) {
    int released = 0;
    ui->OnBlockGradeWindowsZero.Add(this, [&] { ++released; });
    Open({.BlockGrade = true})->Hide();
    // Opened in the same frame as the first one closes, so grades stay blocked without a gap.
    const auto next = Open({.BlockGrade = true});
    Step(3);
    next->Hide();
    // Even after the last window the release isn't immediate; it comes within the next steps.
    EXPECT_EQ(released, 0);
    Step(3);
    EXPECT_EQ(released, 1);
}

TEST_F(WindowsTest, FullScreenWindowsCoverWhatIsBeneathOnceShown) {
    const auto layer = Open(ShowParams::None()), full = Open(), popup = Open(ShowParams::Popup());
    const auto fading = Open({}, "fading");
    // The full window hides the layer, the popup hides nothing, and the fading window covers
    // nothing yet because it is still appearing.
    EXPECT_EQ(Active({layer, full, popup}), "-++");
    Run(0.6);
    EXPECT_EQ(Active({layer, full, popup}), "---");
    fading->Hide();
    // Hiding the fading window brings back the two above the layer at once, while the layer stays
    // under the full window until that closes as well.
    EXPECT_EQ(Active({layer, full, popup}), "-++");
    full->Hide();
    EXPECT_EQ(Active({layer, popup}), "++");
}

TEST_F(WindowsTest, ClosesOnceHoweverOftenAndWhoeverAsks) {
    const auto bound = Open({.PutInHideList = true}), other = Open({.PutInHideList = true}), free = Open();
    int closings = 0;
    // The handler hides both windows while the controller is going through its list, and then
    // throws. Each window must still report one closing, and the exception ends up as one logged
    // error instead of stopping the rest.
    bound->Close.Add(this, [&] {
        bound->Hide();
        other->Hide();
        throw std::runtime_error("broken handler");
    });
    bound->AddHideListener({this, [&] { ++closings; }});
    other->AddHideListener({this, [&] { ++closings; }});
    ui->CloseOnStateChange();
    bound->Hide();
    Step();
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The third window wasn't put in the hide list, so a state change leaves it open.
    EXPECT_TRUE(!bound && !other && free);
}

TEST_F(WindowsTest, TheBackKeyRespectsTheTopWindowAndTheSystemFader) {
    const auto lower = Open(), top = Open();
    top->CanHide = false;
    Back();
    // Asserted rather than expected, because the next line uses the window.
    ASSERT_TRUE(top);
    top->CanHide = true;
    ui->ShowSystemFader();
    // Showing the fader twice takes a single hide to undo. While it is up, the back key doesn't
    // reach the window.
    ui->ShowSystemFader();
    Back();
    ASSERT_TRUE(top);
    ui->HideSystemFader();
    Back();
    EXPECT_FALSE(top || Scenes::FindNode("SystemFader(Clone)"));

    // With a handler on its node the window gets the press instead of being closed, and the key
    // going down and up counts as one press.
    const auto handler = lower->GetNode().AddComponent<EscCounter>();
    Back();
    EXPECT_EQ(handler->presses, 1);
    EXPECT_EQ(ui->CurrentWindow(), lower);
}

TEST_F(WindowsTest, OverridesSortingOrdersOnRequest) {
    EXPECT_FALSE(Open()->GetComponent<Platform::Canvas>());
    // Until this is set, windows get no canvas of their own. After it each newly opened one has a
    // sorting order one higher, so it is drawn above the one before.
    ui->SetOverrideCanvasFlag(true);
    EXPECT_EQ(Open()->GetComponent<Platform::Canvas>()->sortingOrder, 15);
    EXPECT_EQ(Open()->GetComponent<Platform::Canvas>()->sortingOrder, 16);
}

TEST_F(WindowsTest, RefusesATemplateThatIsNoWindow) {
    EXPECT_EQ(ErrorOf([&] { Open({}, "ui/label"); }), "Object Window must have IWindow component.");
}

TEST_F(WindowsTest, ANavigationButtonMayHideTheRestUntilItsWindowCloses) {
    const auto layer = Open(ShowParams::None());
    const auto button = Build("{Button: {}, NavigationButton: {_windowToShow: ui/window, _hideAll: true}}");
    Step();
    button->GetComponent<Platform::Button>()->Click();
    Step();
    EXPECT_EQ(Active({layer}), "-");
    // The layer is back as soon as the click returns, without a step in between.
    ui->CurrentWindow().As<StandartWindow>()->CloseButton()->Click();
    EXPECT_EQ(Active({layer}), "+");
}

/*
 * Lays out canvases from short YAML descriptions and checks where nodes land, which of them a
 * touch reaches, what colours are drawn and how text breaks into lines. Positions are written in
 * canvas units from the centre of the screen, and OnScreen turns them into pixels for touches and
 * captured pictures. Several tests repeat their checks with the canvas seen through a tilted
 * camera, which must change nothing. The rest cover opening the typeface, where each kind of bad
 * file has its own fault, and counting characters in UTF-8.
 */
#include "platform/canvas/CanvasTest.h"

#include "platform/canvas/Font.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/data/Files.h"
#include "platform/data/Utf8.h"
#include "platform/headless/OffscreenGl.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "support/InTheWay.h"
#include "support/ReadFile.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

TEST_F(CanvasTest, TheRootFillsTheScreenAtAHeightOf1920) {
    Show("Corner: {anchor: top-right}");
    EXPECT_EQ(canvas->GetRect().size, Vec2(1080, 1920));
    EXPECT_EQ(canvas->Find("Corner")->Position(), Vec3(540, 960, 0));
    Screen::SetSize(360, 480);
    Step();
    // The height stays at 1920 and the width follows the shape of the screen: 360 / 480 * 1920 =
    // 1440. World positions are in pixels, so the corner is at the screen's own size.
    EXPECT_EQ(canvas->GetRect().size, Vec2(1440, 1920));
    EXPECT_EQ(canvas->Find("Corner")->Position(), Vec3(360, 480, 0));
}

TEST_F(CanvasTest, ACameraCanvasCoversTheSamePixelsAndLiesUnderTheOverlay) {
    Show("Over: {position: [300, 600], size: 20, Image: {}}");
    Show("Box: {position: [300, 600], size: 100, Image: {}}");
    const auto camera = Build("{position: [3, 2, 10], rotation: [10, 20, 0], Camera: {}}")->GetComponent<Camera>();
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // Just the second canvas, the one with Box, goes to the camera. Over stays on the overlay
        // and has to win where the two overlap.
        canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::Camera, camera);
        EXPECT_LT(glm::distance(Canvas::LocalToScreen(*canvas->Find("Box"), {0, 0}), OnScreen({300, 600})), 0.1f);
        EXPECT_EQ(TouchedAt({300, 600}), "Over");
        // Over reaches 10 units from its centre and Box 50, so 45 to the side is on Box alone and
        // 55 is on neither.
        EXPECT_EQ(TouchedAt({345, 600}), "Box");
        EXPECT_EQ(TouchedAt({355, 600}), "");
    }
}

TEST_F(CanvasTest, WhatStopsAFinger) {
    // Each case gives the fields of Front, which lies over Back, and the node that a touch in the
    // centre should reach. At position 200 Front itself misses the centre, but its child of width
    // 900 covers it unless a mask cuts the child off.
    const std::pair<const char*, const char*> cases[] = {
        {"Image: {color: '#00000000'}", "Front"},
        {"Image: {}, CanvasGroup: {alpha: 0, interactable: false}", "Front"},
        {"Button: {}", "Front"},
        {"Button: {}, Image: {raycastTarget: false}", "Back"},
        {"Text: {text: Hello}", "Back"},
        {"Image: {}, scale: 0", "Back"},
        {"Image: {}, CanvasGroup: {blocksRaycasts: false}", "Back"},
        {"Image: {}, Canvas: {enabled: false}", "Back"},
        {"Image: {}, Canvas: {overrideSorting: true, sortingOrder: -1}", "Back"},
        {"position: [200, 0], children: {Wide: {size: 900, Image: {}}}", "Wide"},
        {"position: [200, 0], Mask: {}, children: {Wide: {size: 900, Image: {}}}", "Back"},
    };
    for (const auto& [front, touched] : cases) {
        Show(fmt::format("Back: {{size: 100, Image: {{}}}}, Front: {{size: 100, {}}}", front));
        EXPECT_EQ(TouchedAt({0, 0}), touched) << front;
        // Removed at once, or this canvas could catch the touch meant for the next case.
        canvas->DestroyNow();
    }
}

TEST_F(CanvasTest, DrawsFillsMasksGroupsAndNestedOrders) {
    Show(R"(Back: {anchor: stretch, Image: {color: "#000000"}},
            Lifted: {size: 50, Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {color: "#FF0000"}},
            Dial: {size: 400, Image: {fill: Radial, fillAmount: 0.75}},
            Bar: {position: [0, 400], size: [400, 100], Image: {fill: Horizontal, fillAmount: 0.25}},
            Window: {position: [0, -600], size: 100, Mask: {}, CanvasGroup: {alpha: 0.5},
                     children: {Wide: {size: 300, Image: {}}}},
            Letter: {position: [0, 750], Text: {text: I, size: 300, color: "#FF0000", outline: 20,
                                                outlineColor: "#FFFFFF"}})");
    RequireOffscreenGl();
    // Taken before the canvas moves to the camera, so that the same points can be checked in both
    // pictures.
    const Bitmap onOverlay = Graphics::Capture();
    const auto camera = Build("{position: [3, 2, 10], rotation: [10, 20, 0], Camera: {}}")->GetComponent<Camera>();
    canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::Camera, camera);
    const Bitmap throughCamera = Graphics::Capture();
    // The scene has just black, red and white, so two channels tell them apart. Three quarters of
    // the dial leave its upper left empty, a quarter of the bar covers -200 to -100, and white at
    // half alpha over black gives 128.
    const std::tuple<Vec2, int, int> redAndGreen[] = {
        {{10, 10}, 255, 0},      {{100, 100}, 255, 255}, {{-100, -100}, 255, 255}, {{-100, 100}, 0, 0},
        {{-150, 400}, 255, 255}, {{-50, 400}, 0, 0},     {{0, -600}, 128, 128},    {{100, -600}, 0, 0},
        {{0, 750}, 255, 0},      {{28, 750}, 255, 255},  {{-28, 750}, 255, 255},   {{50, 750}, 0, 0},
    };
    for (const auto& [point, red, green] : redAndGreen) {
        const glm::ivec2 at = OnScreen(point);
        for (const Bitmap* shot : {&onOverlay, &throughCamera}) {
            // Rows of the bitmap count from the top while screen positions count from the bottom,
            // hence the flip.
            const uint8_t* pixel = shot->At(at.x, shot->height - 1 - at.y);
            EXPECT_NEAR(pixel[0], red, 2) << point.x << ", " << point.y;
            EXPECT_NEAR(pixel[1], green, 2) << point.x << ", " << point.y;
        }
    }
}

TEST_F(CanvasTest, TextWrapsAtWordsAndShrinksRatherThanSplitOne) {
    Show("Label: {size: [300, 400], Text: {size: 60}}");
    Text& label = Get<Text>("Label");
    label.text = "Привет, <color=#FF0000>мишка</color>\n\n1 <b> 2";
    // The colour tag is taken out, while "<b>" is not a known tag and stays as typed. The empty
    // line is kept.
    EXPECT_THAT(label.DrawnLines(), ElementsAre("Привет,", "мишка", "", "1 <b> 2"));
    EXPECT_EQ(label.DrawnSize(), 60);

    label.text = "Поздравляем";
    EXPECT_THAT(label.DrawnLines(), ElementsAre("Поздравляем"));
    // Scaling the preferred width by drawn size over 60 gives the width as drawn, which has to
    // fill nearly all of the 300 available.
    EXPECT_NEAR(label.DrawnSize() / 60 * label.PreferredSize().x, 294, 7);
    label.minScale = 0.8f;
    EXPECT_THAT(label.DrawnLines(), ElementsAre("Поздравляем"));
    // With no shrinking allowed, the word has to be split after all.
    label.minScale = 1;
    EXPECT_EQ(label.DrawnLines().size(), 2u);
    label.GetNode().SetSize({1, 1});
    // Even a box narrower than any letter takes one letter to a line, 11 for this word, so
    // wrapping still comes to an end.
    EXPECT_EQ(label.DrawnLines().size(), 11u);
}

TEST_F(CanvasTest, APathBreaksAfterItsSlashesOrWithinANameLongerThanALineAndAnotherWordAtAHyphen) {
    Show("Label: {size: [300, 400], Text: {size: 60}}");
    Text& label = Get<Text>("Label");
    // "kept-2/" stays whole because the name fits on a line, whereas "well-known-bear" has no
    // slashes and breaks at its hyphens.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"/tmp/kept-2/save-2", {"/tmp/", "kept-2/", "save-2"}},
        {"well-known-bear", {"well-", "known-", "bear"}},
        {"/kept/", {"/kept/"}},
        // A name longer than a line breaks within itself, after a hyphen where one fits, else anywhere; the text keeps
        // its size.
        {"/tmp/a-very-long-name/x", {"/tmp/a-", "very-", "long-", "name/x"}},
        {"/tmp/abcdefghijklmnop/x", {"/tmp/", "abcdefg", "hijklmno", "p/x"}},
        {"/tmp/verylongnamehere-with/x", {"/tmp/", "verylong", "nameher", "e-with/x"}},
        {"/дом/очень-длинное-имя/x", {"/дом/", "очень-", "длинно", "е-имя/x"}},
        {"File: /a/b/c/d/e/f/g/h/i/j", {"File: /a/", "b/c/d/e/", "f/g/h/i/j"}},
    };
    for (const auto& [text, lines] : cases) {
        label.text = text;
        EXPECT_EQ(label.DrawnLines(), lines) << text;
        EXPECT_EQ(label.DrawnSize(), 60) << text;
    }
}

TEST_F(CanvasTest, ALinkIsFoundUnderItsOwnWords) {
    Show(R"(Label: {Text: {text: "Please read\n<link=\"rules\">the rules</link>", size: 60}})");
    // The label is centred, so its two lines of size 60 lie about 30 above and below the middle.
    // The link answers with its id, not its words, and a point on the same line but beyond the
    // words finds nothing.
    EXPECT_EQ(Get<Text>("Label").LinkAt(OnScreen({0, -30})), "rules");
    EXPECT_EQ(Get<Text>("Label").LinkAt(OnScreen({0, 30})), std::nullopt);
    EXPECT_EQ(Get<Text>("Label").LinkAt(OnScreen({300, -30})), std::nullopt);
}

// The game can't show a word without its typeface, which the system provides: one that can't be opened is a fault of
// the installation, found as the engine starts rather than by each text (the engine reads it as Font::Read does), that
// names the file and the package. Nothing in its place makes the start wait or fills memory.
TEST_F(EngineTest, ATypefaceThatCantBeOpenedNamesItsPackage) {
    namespace fs = std::filesystem;
    const fs::path folder = dataFolder / "typefaces";
    fs::create_directories(folder / "folder.ttf");
    WriteFile(folder / "empty.ttf", "");
    WriteFile(folder / "garbage.ttf", std::string(4096, 'x'));
    fs::create_symlink("/dev/zero", folder / "endless.ttf");
    // The file claims 64 MiB but, being sparse, takes up hardly any of the disk.
    InTheWay::MakeSparse(folder / "huge.ttf", 64 << 20);
    // Opening a pipe to read blocks until something writes to it, so the reader has to see what it
    // is before opening it. The check after the loop proves that it did.
    const InTheWay::Fifo fifo(folder / "fifo.ttf");
    const std::tuple<const char*, FaultKind, const char*> cases[] = {
        {"missing.ttf", FaultKind::Absent, "it is missing"},
        {"folder.ttf", FaultKind::Unreadable, "it can't be read: it is not a file"},
        {"fifo.ttf", FaultKind::Unreadable, "it can't be read: it is not a file"},
        {"endless.ttf", FaultKind::Unreadable, "it can't be read: it is not a file"},
        {"huge.ttf", FaultKind::TooLarge, "it holds more than"},
        {"empty.ttf", FaultKind::CutShort, "it is empty"},
        {"garbage.ttf", FaultKind::Damaged, "it holds no typeface"},
    };
    for (const auto& [name, kind, problem] : cases) {
        const fs::path file = folder / name;
        try {
            Font::Read(file);
            ADD_FAILURE() << name << " was opened";
        } catch (const ContentError& fault) {
            EXPECT_EQ(fault.file, file.string()) << name;
            EXPECT_EQ(fault.line, 0) << name;
            EXPECT_EQ(fault.kind, kind) << name;
            EXPECT_THAT(fault.problem, testing::StartsWith(problem)) << name;
            EXPECT_EQ(fault.package, Font::Package) << name;
            EXPECT_THAT(fault.what(), testing::HasSubstr("the package fonts-comfortaa")) << name;
        }
    }
    EXPECT_FALSE(fifo.WasOpened());
    // And the system's own is read, as the engine's start has it.
    EXPECT_FALSE(Font::Read(Font::File).empty());
    EXPECT_GT(Global<Font>().LineHeight(), 0);
}

TEST(Utf8Test, CountsCharactersAndSurvivesBrokenBytes) {
    // The broken byte counts as one character, next to two Cyrillic letters of two bytes each and
    // the "!".
    EXPECT_EQ(Utf8::Length("Ёж\xFF!"), 4);
    // Ё lies outside the unbroken run from А to Я in Unicode, so shifting that range alone would
    // miss it.
    EXPECT_EQ(Utf8::ToUpper("ёжик a"), "ЁЖИК A");
    EXPECT_EQ(Utf8::ToLower("ЁЖ"), "ёж");
    EXPECT_EQ(Utf8::Substring("мишка", 1, 2), "иш");
    // A start past the end gives an empty string rather than an error.
    EXPECT_EQ(Utf8::Substring("мишка", 9), "");
}

}

/*
 * Renders real frames off screen and compares single pixels, whole pictures and the counts of draw
 * calls and loaded textures. The fixture sets up a small screen with one camera; tests add sprites
 * to the world or draw on an overlay above it, change something and capture again.
 * Graphics::GetStatistics tells of the latest frame, so a capture has to come before it. Several
 * tests let time run, because textures are released after a while without use.
 */
#include "platform/headless/OffscreenGl.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

using namespace Platform;

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{}, Black{0, 0, 0}, Nothing{0, 0, 0, 0};

Bitmap Pixels(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            // The cast cuts off the fraction, so 0.5 becomes 127; Shows leaves room for such
            // differences.
            std::ranges::transform(std::array{color.r, color.g, color.b, color.a}, bitmap.At(x, y),
                                   [](float channel) { return static_cast<uint8_t>(channel * 255); });
        }
    return bitmap;
}

Bitmap Filled(int width, int height, Color color) {
    return Pixels(width, height, [=](int, int) { return color; });
}

// Draws on the overlay, as a canvas does.
struct Overlay : Drawable {
    void Draw(DrawList& list) override { draw(list); }
    // The overlay pass asks with no camera, so this shape is left out of what cameras draw.
    bool IsShownBy(const Camera* camera) const override { return !camera; }

    std::function<void(DrawList&)> draw;
};

// A screen of 100 x 100 that shows one world unit around the origin, so a picture pixel is a screen pixel.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        RequireOffscreenGl();
        Screen::SetSize(100, 100);
        // The orthographic size is half the visible height, so 0.5 gives one unit. The camera
        // looks down from z = 10, so a greater z is nearer to it.
        camera = Build("{position: [0, 0, 10], Camera: {orthographic: true, orthographicSize: 0.5}}")
                     ->GetComponent<Camera>();
    }

    // At 100 picture pixels to a unit, the 40-pixel picture covers screen pixels 30 to 70, around
    // the centre that Shows looks at by default.
    Ref<SpriteRenderer> Square(Color color, int order = 0, float z = 0, Ref<Node> parent = {}) {
        const auto sprite = Node::Create("Square", parent)->AddComponent<SpriteRenderer>();
        sprite->GetNode().SetLocalPosition({0, 0, z});
        sprite->picture = square;
        sprite->color = color;
        sprite->sortingOrder = order;
        return sprite;
    }

    void DrawOnOverlay(std::function<void(DrawList&)> draw) {
        Node::Create("Overlay")->AddComponent<Overlay>()->draw = std::move(draw);
    }

    // At a screen point, which counts from the bottom left.
    testing::AssertionResult Shows(Color expected, int x = 50, int y = 50) {
        // A call draws a whole new frame, which matters to tests that count draw calls, errors or
        // frames until a texture is loaded.
        const Bitmap shot = Graphics::Capture();
        // Bitmap rows count from the top and y from the bottom, hence the flip: y = 0 reads row
        // 99.
        const uint8_t* pixel = shot.At(x, shot.height - 1 - y);
        if (glm::distance(Vec3(pixel[0], pixel[1], pixel[2]), Vec3(expected.r, expected.g, expected.b) * 255.0f) < 4)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("it shows {} {} {}", pixel[0], pixel[1], pixel[2]);
    }

    Ref<Camera> camera;
    Picture square = Picture::FromBitmap(Filled(40, 40, White));
};

TEST_F(DrawingTest, SortsByOrderThenQueueThenDepthThenTree) {
    const auto red = Square(Red), green = Square(Green);
    // With all else equal, the later node lies on top. The steps below let a stronger rule
    // overturn the previous one: depth beats the tree, the queue beats depth and the sorting order
    // beats the queue.
    EXPECT_TRUE(Shows(Green));
    red->GetNode().SetPosition({0, 0, 1});
    EXPECT_TRUE(Shows(Red));
    green->OwnMaterial().renderQueue = 4000;
    EXPECT_TRUE(Shows(Green));
    red->sortingOrder = 1;
    EXPECT_TRUE(Shows(Red));
    // Both squares go out together, although green has a material of its own.
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1);
    red->SetEnabled(false);
    EXPECT_TRUE(Shows(Green));
}

TEST_F(DrawingTest, AGroupIsSortedWithinItselfAndThenAsOne) {
    const auto group = Build("SortingGroup: {sortingOrder: 1}");
    Square(Red, 100, 0, group);
    Square(Green, 50, 0, group);
    const auto outsider = Square(Blue, 2);
    // Within the group red's 100 beats green's 50, but against the outsider the group counts with
    // its own order of 1, so 2 lies above it and 0 below.
    EXPECT_TRUE(Shows(Blue));
    outsider->sortingOrder = 0;
    EXPECT_TRUE(Shows(Red));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrderOfDepth) {
    const auto back = Build(R"(
position: [0, 0, 10]
Camera: {orthographic: true, orthographicSize: 0.25, depth: -1, cullingMask: 2, clearColor: "#0000FF"})");
    // Masks are bits: 1 is layer 0 and the other camera's 2 is layer 1. That camera has the lower
    // depth and draws first, so its red square lies below green in spite of order 9.
    camera->cullingMask = 1;
    Square(Red, 9)->GetNode().layer = 1;
    Square(Green);
    EXPECT_TRUE(Shows(Green));
    // The back camera shows half a unit, so its square covers pixels 10 to 90. Pixel 20 is outside
    // green's 30 to 70, and pixel 5 shows the back camera's clear colour.
    EXPECT_TRUE(Shows(Red, 20, 50));
    EXPECT_TRUE(Shows(Blue, 5, 50));
}

TEST_F(DrawingTest, PicturesStandUprightFlipAndBlendWithoutFringes) {
    camera->clearColor = Blue;
    const auto sprite = Square(White);
    // Just the top left pixel is red; the others are green but fully transparent. Two pixels are
    // 0.02 units, which the scale of 50 stretches over the whole screen.
    sprite->picture = Picture::FromBitmap(Pixels(2, 2, [](int x, int y) { return x + y ? Green.WithAlpha(0) : Red; }));
    sprite->GetNode().SetLocalScale(Vec3(50));
    EXPECT_TRUE(Shows(Red, 10, 90));
    EXPECT_TRUE(Shows(Blue, 10, 10));
    // Halfway between the red and a transparent pixel, red fades into the blue behind it. Any
    // green here would mean that the hidden colour leaks into the edge.
    EXPECT_TRUE(Shows({0.49f, 0, 0.51f}, 50, 90));
    sprite->flipX = true;
    sprite->color.a = 0.5f;
    EXPECT_TRUE(Shows({0.5f, 0, 0.5f}, 90, 90));

    // Seen edge-on the sprite vanishes; as a billboard it turns back to the camera.
    sprite->GetNode().SetEuler({0, 90, 0});
    EXPECT_TRUE(Shows(Blue, 90, 90));
    sprite->billboard = true;
    EXPECT_TRUE(Shows({0.5f, 0, 0.5f}, 90, 90));
}

TEST_F(DrawingTest, MaterialsChangeTheColour) {
    camera->clearColor = Blue;
    const auto sprite = Square(Red);
    const std::pair<const char*, Color> cases[] = {
        {"{colors: {_Color: [0.5, 1, 1, 1]}}", {0.5f, 0, 0}},
        {"{floats: {_Greyscale: 1}}", {0.3f, 0.3f, 0.3f}},
        {"{floats: {_RimFactor: 0.5}, colors: {_RimColor: '#00FF00'}}", {1, 0.5f, 0}},
        {"{additive: true}", {1, 0, 1}},
    };
    for (const auto& [yaml, expected] : cases) {
        // The material is reset before each case is read, or the settings of earlier cases would
        // add up.
        ReadValue(sprite->OwnMaterial() = {}, Value::ParseYaml(yaml, "material"));
        EXPECT_TRUE(Shows(expected)) << yaml;
    }
}

TEST_F(DrawingTest, AnOwnMaterialIsSharedWithNobodyNotEvenAClone) {
    const auto first = Square(White), second = Square(White);
    second->SetMaterial(std::make_shared<Material>());
    first->SetMaterial(second->SharedMaterial());
    // Asking for the own material splits it off from the one shared with second, which therefore
    // still reads 0. The clone keeps the 1 it was copied with when first moves on to 2.
    first->OwnMaterial().SetFloat("value", 1);
    const auto clone = first->GetNode().Clone()->GetComponent<SpriteRenderer>();
    first->OwnMaterial().SetFloat("value", 2);
    EXPECT_EQ(second->SharedMaterial()->GetFloat("value"), 0);
    EXPECT_EQ(clone->SharedMaterial()->GetFloat("value"), 1);
}

TEST_F(DrawingTest, TheGlobalTintColoursTheWorldButNotTheOverlay) {
    const auto sprite = Square(Red);
    DrawOnOverlay([](DrawList& list) { list.AddRect({}, Mat4(1), {{0, 0}, {10, 10}}); });
    Shader::SetGlobalColor("_ColorToApply", Blue.WithAlpha(0.5f));
    Shader::SetKeyword("COLOR_MULTIPLY", true);
    // Multiplying red by blue gives black, and the tint's alpha of 0.5 mixes that half and half
    // with red. COLOR_NORMAL mixes in the blue itself, so half of it shows.
    EXPECT_TRUE(Shows({0.5f, 0, 0}));
    Shader::SetKeyword("COLOR_MULTIPLY", false);
    Shader::SetKeyword("COLOR_NORMAL", true);
    EXPECT_TRUE(Shows({0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(White, 5, 5));
    sprite->OwnMaterial().tinted = false;
    EXPECT_TRUE(Shows(Red));
}

TEST_F(DrawingTest, SolidsHideWhatIsBehindThemAndBendWithDistance) {
    Build("MeshRenderer: {size: [0.2, 0.2, 1], color: '#FF0000'}");
    // The sprite has the higher order but lies behind the solid, which reaches from z = -0.5 to
    // 0.5, so depth decides where they overlap. The solid covers pixels 40 to 60, and green shows
    // beside it at 35.
    const auto sprite = Square(Green, 5, -1);
    EXPECT_TRUE(Shows(Red));
    EXPECT_TRUE(Shows(Green, 35, 50));
    sprite->GetNode().SetPosition({0, 0, 1});
    EXPECT_TRUE(Shows(Green));

    sprite->SetEnabled(false);
    // The amount alone changes nothing; the keyword switches the bending on, and the solid then
    // moves from the centre to around pixel 80.
    Shader::SetGlobalFloat("distortionAmountX", 0.003f);
    EXPECT_TRUE(Shows(Red));
    Shader::SetKeyword("DISTORTION_ON", true);
    EXPECT_TRUE(Shows(Black));
    EXPECT_TRUE(Shows(Red, 80, 50));
}

TEST_F(DrawingTest, MasksNestAndKeepTheirSlicedCorners) {
    const Picture hollow = Picture::FromBitmap(Pixels(10, 10, [](int, int y) { return y < 5 ? Nothing : White; }));
    const Rect all{{0, 0}, {100, 100}};
    DrawOnOverlay([&](DrawList& list) {
        // The mask's upper half is empty, so it lets through x 20 to 80 and y 0 to 50. With the
        // second mask, what remains is x 20 to 50 and y 10 to 50; the four black points below each
        // miss one of these bounds.
        list.PushMask(Mat4(1), {{20, 0}, {60, 100}}, hollow, false);
        list.PushMask(Mat4(1), {{0, 10}, {50, 90}});
        list.AddRect({.color = Red}, Mat4(1), all);
        list.PopMask();
        list.PopMask();
        // Drawn after both masks are popped, so it must appear outside of them.
        list.AddRect({.color = Green}, Mat4(1), {{90, 90}, {10, 10}});
    });
    EXPECT_TRUE(Shows(Red, 30, 30));
    for (const auto& [x, y] : {std::pair{10, 30}, {60, 30}, {30, 5}, {30, 70}})
        EXPECT_TRUE(Shows(Black, x, y)) << x << ", " << y;
    EXPECT_TRUE(Shows(Green, 95, 95));

    // Stretched over so long a strip, the round corner of the frame would reach well past x = 90.
    DrawOnOverlay([&](DrawList& list) {
        list.PushMask(Mat4(1), {{0, 0}, {9000, 300}}, Picture("ui/kit/white-rounded"), true);
        list.AddRect({.color = Blue}, Mat4(1), all);
        list.PopMask();
    });
    EXPECT_TRUE(Shows(Black, 0, 0));
    EXPECT_TRUE(Shows(Blue, 90, 20));
}

TEST_F(DrawingTest, ChangesToATextureShow) {
    const auto texture = std::make_shared<Texture>(Filled(40, 40, Red));
    Square(White)->picture = Picture::FromTexture(texture);
    EXPECT_TRUE(Shows(Red));
    // Row 30 from the top of the 40 is the bottom edge, so this patch appears at screen pixels 30
    // to 40 both ways. The next one replaces the red beneath it rather than blending with it, and
    // so shows as half blue over black.
    texture->Write(0, 30, Filled(10, 10, Green));
    texture->Write(30, 5, Filled(10, 10, Blue.WithAlpha(0.5f)));
    EXPECT_TRUE(Shows(Green, 35, 35));
    EXPECT_TRUE(Shows({0, 0, 0.5f}, 65, 60));
    EXPECT_TRUE(Shows(Red));
    // 35 + 10 goes past the width of 40, and a patch that doesn't fit is refused.
    EXPECT_THROW(texture->Write(35, 0, Filled(10, 10, Red)), std::out_of_range);
    texture->Replace(Filled(2, 2, Green));
    EXPECT_TRUE(Shows(Green));
}

TEST_F(DrawingTest, PicturesFirstShownTogetherAllAppearAndABrokenOneIsToldOnce) {
    // Ten new pictures in one frame are decoded side by side; a broken one among them must not spoil the rest.
    std::vector<Color> colors;
    for (int i = 0; i < 10; ++i) {
        colors.push_back({i / 9.0f, 1 - i / 9.0f, i % 2 ? 1.0f : 0.0f});
        const auto sprite = Square(White);
        sprite->picture = Picture::FromBitmap(Filled(8, 8, colors.back()));
        // The pictures are 8 pixels wide and stand 10 apart, with centres at 5, 15 and so on up to
        // 95, so each has its own pixel to check.
        sprite->GetNode().SetLocalPosition({-0.45f + i * 0.1f, 0.2f, 0});
    }
    const auto broken = Square(White);
    broken->picture = Picture::FromTexture(std::make_shared<Texture>(dataFolder / "missing.png"));
    broken->GetNode().SetLocalPosition({0, -0.3f, 0});
    // Shows draws a frame per call, so the broken picture is met in 22 frames and must still be
    // reported once.
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(Shows(colors[i], 5 + i * 10, 70)) << "picture " << i;
        EXPECT_TRUE(Shows(Black, 50, 20));
    }
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("missing.png"));
}

TEST_F(DrawingTest, MipmapsAverageWhatIsDrawnSmall) {
    const auto sprite = Square(White);
    sprite->picture = Picture::FromBitmap(Pixels(256, 256, [](int x, int) { return x % 8 ? Black : White; }));
    sprite->picture.GetTexture()->mipmaps = true;
    // 256 pixels at 1600 to a unit cover 16 screen pixels, so 16 columns fall on one. Every eighth
    // column is white, which averages to 1 / 8 = 0.125.
    sprite->pixelsPerUnit = 1600;
    EXPECT_TRUE(Shows({0.125f, 0.125f, 0.125f}));
}

TEST_F(DrawingTest, APictureIsLoadedOnlyWhileItIsBeingShown) {
    const auto node = Build("{active: false, SpriteRenderer: {picture: cub/body/belly}}");
    // The comma draws a frame first, so that the count belongs to the present state of the scene.
    const auto loaded = [] { return Graphics::Capture(), Graphics::GetStatistics().textures; };
    EXPECT_EQ(loaded(), 0);
    node->SetActive(true);
    const Bitmap before = Graphics::Capture();
    EXPECT_EQ(loaded(), 1);
    node->SetActive(false);
    // Long enough for an unused texture to be released. Shown again, the picture must come back in
    // the very first frame, the same as before.
    Run(11);
    EXPECT_EQ(loaded(), 0);
    node->SetActive(true);
    EXPECT_TRUE(Graphics::Capture().rgba == before.rgba);
}

TEST_F(DrawingTest, WhenPicturesFillTheMemoryThoseDrawnLongestAgoMakeRoom) {
    // Each is 16 MB, and 32 MB fit.
    std::vector<Ref<SpriteRenderer>> sprites;
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(Square(White));
        sprites.back()->picture = Picture::FromBitmap(Filled(2048, 2048, White));
        sprites.back()->GetNode().SetActive(false);
    }
    const auto show = [&](int i) {
        sprites[i]->GetNode().SetActive(true);
        Graphics::Capture();
        sprites[i]->GetNode().SetActive(false);
        // Time passes between the pictures, so it is clear which was drawn longest ago. Showing
        // the third exceeds the 32 MB and drops the first, which leaves 2.
        Run(1);
    };
    show(0);
    show(1);
    show(2);
    EXPECT_EQ(Graphics::GetStatistics().textures, 2);
    // What is in view stays, however full the memory.
    for (const auto& sprite : sprites)
        sprite->GetNode().SetActive(true);
    Graphics::Capture();
    // All three are in view and stay, although their 48 MB exceed the limit.
    EXPECT_EQ((Graphics::Capture(), Graphics::GetStatistics().textures), 3);
}

TEST_F(DrawingTest, APictureOutOfSightComesInTheBackgroundAndShowsAtOnceWhenItTurnsIn) {
    const auto node = Build("{position: [3, 0, 0], SpriteRenderer: {picture: cub/body/belly}}");
    const Bitmap empty = Graphics::Capture();
    // The workers take their time; the frames don't wait for them.
    for (int frame = 0; frame < 5000 && Graphics::GetStatistics().textures == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(Graphics::Capture().rgba == empty.rgba);
    }
    ASSERT_EQ(Graphics::GetStatistics().textures, 1);
    node->SetLocalPosition({0, 0, 0});
    EXPECT_FALSE(Graphics::Capture().rgba == empty.rgba);
    // It is kept while it is out of sight again.
    node->SetLocalPosition({3, 0, 0});
    // The same time releases the picture of an inactive node; here the node is active, so its
    // texture stays.
    Run(11);
    EXPECT_EQ((Graphics::Capture(), Graphics::GetStatistics().textures), 1);
}

TEST_F(DrawingTest, RigsInterleaveSwapSkinsAndFadeByTheirMaterial) {
    const auto cub = Build(R"(
RigRenderer: {}
children:
  Dirt: {RigSlot: {order: 3, color: "#0000FF", fadedBy: _Dirt}}
  Torso: {RigSlot: {picture: cub/body/belly, order: 1}}
  Shirt: {active: false, RigRenderer: {color: "#FF0000"}, RigSlot: {order: 2}})");
    const auto slot = [&](const char* name) { return cub->Find(name)->GetComponent<RigSlot>(); };
    slot("Dirt")->picture = slot("Shirt")->picture = square;
    // A reference to the rig's own material, so the changes below act on the rig without setting
    // it again.
    Material& skin = cub->GetComponent<RigRenderer>()->OwnMaterial();

    const Bitmap honey = Graphics::Capture();
    // One picture of the starry skin stands for the whole skin: the torso must look just as if its
    // slot had been given the starry belly directly.
    skin.mainTexture = Picture("cub/skin-starry/head");
    const Bitmap starry = Graphics::Capture();
    EXPECT_FALSE(starry.rgba == honey.rgba);
    skin.mainTexture = {};
    slot("Torso")->picture = Picture("cub/skin-starry/belly");
    EXPECT_TRUE(Graphics::Capture().rgba == starry.rgba);

    cub->Find("Shirt")->SetActive(true);
    // Shirt has a renderer of its own, yet it takes its place between Torso and Dirt by slot
    // order. Dirt lies above it but stays invisible until _Dirt is set; at 0.5, half of its blue
    // covers the red.
    EXPECT_TRUE(Shows(Red));
    skin.SetFloat("_Dirt", 0.5f);
    EXPECT_TRUE(Shows({0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, ParticlesInWorldSpaceStayBehind) {
    const auto node = Build("ParticleSystem: {pictures: [], rate: 0, burst: 1, speed: 0, worldSpace: true}");
    const auto system = node->GetComponent<ParticleSystem>();
    system->pictures = {square};
    node->SetPosition({0.3f, 0, 0});
    // The single particle is born here, while the node is at 0.3, or screen pixel 80. In world
    // space it stays there when the node moves; otherwise its place counts from the node, now at
    // pixel 20.
    Step();
    node->SetPosition({-0.3f, 0, 0});
    EXPECT_TRUE(Shows(White, 80, 50));
    system->worldSpace = false;
    EXPECT_TRUE(Shows(Black, 80, 50));
    EXPECT_TRUE(Shows(White, 20, 50));
}

TEST_F(DrawingTest, DebugShapesLastTheirTime) {
    // Half a pixel above the origin, so the line runs through the middle of pixel row 50, which
    // Shows reads.
    DebugShapes::Line({-1, 0.005f, 0}, {1, 0.005f, 0}, {.color = Red, .seconds = 0.1f});
    DebugShapes::Triangle({0, 0, 0}, {20, 0, 0}, {0, 20, 0}, {.color = Green, .onScreen = true});
    EXPECT_TRUE(Shows(Green, 5, 5));
    Step();
    // Given no duration, the triangle lasts for one frame, while the line stays for its 0.1
    // seconds.
    EXPECT_TRUE(Shows(Black, 5, 5));
    EXPECT_TRUE(Shows(Red));
    Run(0.2);
    EXPECT_TRUE(Shows(Black));
}

}

TEST_F(DrawingTest, WhatLiesUnderAnOpaqueShapeOverTheWholeScreenIsNotDrawn) {
    struct Case {
        const char* what;
        Color color;
        Rect rect;
        float degrees;
        std::optional<Rect> clip;
        // Whether the shape hides the red square completely, so that the square needs no draw
        // call: 1 call instead of 2.
        bool covers;
    };
    // Turned by 30 degrees, a square must reach 50 * (0.866 + 0.5) = 68.3 from its centre to cover
    // the screen's corners. The large one reaches 100 and covers; the one of screen size reaches
    // 50 and leaves the corners open.
    const Case cases[] = {
        {"the whole screen", Green, {Vec2(0), Vec2(100)}, 0, {}, true},
        {"more than the screen, turned", Green, {Vec2(-50), Vec2(200)}, 30, {}, true},
        {"a screen that can be seen through", Green.WithAlpha(0.5f), {Vec2(0), Vec2(100)}, 0, {}, false},
        {"one pixel short", Green, {Vec2(0), Vec2(100, 99)}, 0, {}, false},
        {"the screen, turned", Green, {Vec2(0), Vec2(100)}, 30, {}, false},
        {"clipped to less than the screen", Green, {Vec2(0), Vec2(100)}, 0, Rect{Vec2(10), Vec2(80)}, false},
        {"clipped to the screen", Green, {Vec2(0), Vec2(100)}, 0, Rect{Vec2(0), Vec2(100)}, true},
    };
    Square(Red);
    // The overlay reads this by reference in every frame, so assigning the next case is enough to
    // change what it draws.
    Case shown{};
    DrawOnOverlay([&](DrawList& list) {
        if (shown.clip)
            list.PushMask(Mat4(1), *shown.clip);
        // Turns the shape about the centre of the screen: the later shift by -50 brings the centre
        // to the origin before the rotation applies.
        const Mat4 turned =
            glm::rotate(glm::translate(Mat4(1), Vec3(50, 50, 0)), glm::radians(shown.degrees), Vec3(0, 0, 1));
        list.AddRect({.color = shown.color}, glm::translate(turned, Vec3(-50, -50, 0)), shown.rect);
        if (shown.clip)
            list.PopMask();
    });
    for (const Case& next : cases) {
        SCOPED_TRACE(next.what);
        shown = next;
        EXPECT_TRUE(Shows(next.color.a < 1 ? Color(0.5f, 0.5f, 0) : Green));
        EXPECT_EQ(Graphics::GetStatistics().drawCalls, next.covers ? 1 : 2);
    }
}

TEST_F(DrawingTest, WhatIsCoveredKeepsItsPicturesAndShowsAtOnceWhenUncovered) {
    const auto sprite = Square(White);
    sprite->picture = Picture("cub/body/belly");
    const Bitmap uncovered = Graphics::Capture();
    const auto cover = Node::Create("Cover")->AddComponent<Overlay>();
    cover->draw = [](DrawList& list) { list.AddRect({.color = Blue}, Mat4(1), {Vec2(0), Vec2(100)}); };
    EXPECT_TRUE(Shows(Blue));
    // Longer than an unused texture is kept. The covered sprite isn't drawn, but it still counts
    // as being in view, so its picture stays and is there in the first frame without the cover.
    Run(11);
    EXPECT_EQ((Graphics::Capture(), Graphics::GetStatistics().textures), 1);
    cover->GetNode().SetActive(false);
    EXPECT_TRUE(Graphics::Capture().rgba == uncovered.rgba);
}

TEST_F(DrawingTest, AnOpaquePictureCoversOnlyOnceItIsLoaded) {
    Square(Red);
    const auto picture = Picture::FromBitmap(Filled(8, 8, Green));
    picture.GetTexture()->opaque = true;
    DrawOnOverlay([&](DrawList& list) {
        list.AddRect({.texture = picture.GetTexture(), .color = White}, Mat4(1), {Vec2(0), Vec2(100)});
    });
    EXPECT_TRUE(Shows(Green));
    // In its first frame the picture isn't yet relied upon to cover, so the red square is drawn as
    // well. From the next frame on it is left out.
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 2);
    EXPECT_TRUE(Shows(Green));
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1);
}

TEST_F(DrawingTest, AnOpaquePictureOverTheWholeViewCoversTheWorldUnlessTheWorldBends) {
    Square(Red);
    const auto cover = Square(White, 1);
    cover->picture = Picture::FromBitmap(Filled(40, 40, Green));
    cover->picture.GetTexture()->opaque = true;
    // 0.4 units times 3 is 1.2, more than the one unit in view.
    cover->GetNode().SetLocalScale(Vec3(3));
    // The cover's picture has to be loaded by an earlier frame before it can hide anything.
    Graphics::Capture();
    EXPECT_TRUE(Shows(Green));
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1);
    Shader::SetGlobalFloat("distortionAmountX", 0.003f);
    Shader::SetKeyword("DISTORTION_ON", true);
    EXPECT_TRUE(Shows(Green));
    // Once the world bends, the cover's flat outline no longer tells what it hides, so the red
    // square is drawn again.
    EXPECT_EQ(Graphics::GetStatistics().drawCalls, 2);
}

/*
 * Exercises cameras, picture decoding, the baking tool and particle systems against results worked
 * out by hand. Most tests build nodes from short YAML texts on the engine that the fixture
 * provides, step its clock and compare what comes out; the decoder tests hand over raw bytes
 * instead. Pictures arrive by two separate routes, PNG through Decode and baked QOI through
 * DecodeBaked, and the tests hold the two apart. The baker test runs the real tool in a shell and
 * then restarts the engine on its output, so there the order of the steps matters.
 */
#include "platform/data/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "support/Checkout.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

using namespace Platform;
using testing::HasSubstr;

namespace {

using RenderTest = EngineTest;

// Works out the pixel by hand from the matrices and holds the camera's own conversions to it, then
// goes back from the pixel to the world. The odd position, rotation and scale leave no axis at a
// value that would hide a swapped sign or a missed scale.
TEST_F(RenderTest, CameraConversionsAgreeWithItsProjection) {
    const auto camera = Build("{position: [1, 2, 9], rotation: [-10, 20, 5], scale: 3, Camera: {}}");
    const Vec3 point(-1, 0.5f, 2);
    // Dividing by w changes nothing in an orthographic projection, so the perspective pass is the
    // one that would show a forgotten divide.
    for (const bool orthographic : {false, true}) {
        Camera& main = *Camera::Main();
        main.orthographic = orthographic;
        const Vec4 drawn = main.Projection() * main.View() * Vec4(point, 1);
        const Vec3 screen = main.WorldToScreenPoint(point);
        // Maps -1..1 to a screen of 540 by 960: a value of 0 gives (0 + 1) * 270 = 270, the middle
        // column.
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(drawn) / drawn.w + 1.0f) * Vec2(270, 480)), 0.01f);
        // The way back works because the z of the screen point carries the depth; x and y alone
        // would fit a whole line of points.
        EXPECT_LT(glm::distance(main.ScreenToWorldPoint(screen), point), 1e-4f);
        const Ray ray = main.ScreenPointToRay(screen);
        // Going along the ray by the plain distance lands on the point only if the ray's direction
        // has unit length.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-4f);
    }
}

TEST_F(RenderTest, TheMainCameraIsTheActiveOneWithTheTag) {
    EXPECT_FALSE(Camera::Main());
    const auto plain = Build("Camera: {}");
    // The tag decides here, and once the tagged camera is inactive the untagged one takes its
    // place rather than none.
    const auto tagged = Build("{tag: MainCamera, Camera: {depth: 1}}");
    EXPECT_EQ(Camera::Main(), tagged->GetComponent<Camera>());
    tagged->SetActive(false);
    EXPECT_EQ(Camera::Main(), plain->GetComponent<Camera>());
}

TEST_F(RenderTest, AnUnknownPictureIsRefusedWithFileAndLine) {
    // The bad name stands on the second line of the text, hence the 2 in the expected message.
    EXPECT_THAT(ErrorOf([&] { Build("name: Typo\nSpriteRenderer: {picture: cub/body/haed}"); }),
                testing::AllOf(HasSubstr("test1.yaml:2"), HasSubstr("cub/body/haed")));
}

TEST_F(RenderTest, PicturesAreDecodedFromBytesAndBrokenOnesRefused) {
    Bitmap pixels(3, 2);
    // Fills the 3 by 2 pixels with 24 different bytes, 100 to 123, so a swapped channel or row
    // would show. The alphas, such as 103, are partly clear, which also shows colours altered by
    // their alpha.
    std::iota(pixels.rgba.begin(), pixels.rgba.end(), 100);
    pixels.SavePng(dataFolder / "picture.png");
    const std::string bytes = ReadFile(dataFolder / "picture.png");
    EXPECT_EQ(Picture::Decode(bytes).Size(), Vec2(3, 2));
    EXPECT_EQ(Picture::Decode(bytes).GetTexture()->Read().rgba, pixels.rgba);
    // The three inputs fail at different depths: nothing at all, text that is no picture, and a
    // PNG whose signature and header (33 bytes) are whole but whose pixels are cut off.
    for (const std::string& broken : {std::string(), std::string("<html>"), bytes.substr(0, 40)})
        EXPECT_FALSE(Picture::Decode(broken));
}

// Feeds the decoder a tiny picture written by hand, then the same picture damaged in one way at a
// time, so that each refusal has a single cause.
TEST(QoiTest, EveryOperationDecodesAndAnythingCutShortIsRefused) {
    using Bytes = std::vector<uint8_t>;
    const Bytes header{'q', 'o', 'i', 'f', 0, 0, 0, 8, 0, 0, 0, 1, 4, 0};
    const Bytes body{
        0xFF, 10,   20, 30, 40, // every channel
        0xFE, 50,   60, 70,     // colour, the same alpha
        0x79,                   // small steps: red +1, green 0, blue -1
        0xA5, 0x6B,             // green +5, red 3 below it, blue 3 above it
        0x0C,                   // the first pixel again, by its place among those seen
        0xC2,                   // that, three times
    };
    const Bytes end{0, 0, 0, 0, 0, 0, 0, 1};
    // Puts the same header and end marker around whichever body it is given. A shortened body
    // therefore still looks complete from outside, and the decoder has to notice that pixels are
    // lacking.
    const auto file = [&](const Bytes& body) {
        Bytes all = header;
        all.insert(all.end(), body.begin(), body.end());
        all.insert(all.end(), end.begin(), end.end());
        return std::string(all.begin(), all.end());
    };
    const auto pixels = Bitmap::DecodeBaked(file(body));
    ASSERT_TRUE(pixels);
    // Four bytes to a pixel and 32 in all, which matches the 8 by 1 size given in the header.
    const Bytes expected{10, 20, 30, 40, 50, 60, 70, 40, 51, 60, 69, 40, 54, 65, 77, 40,
                         10, 20, 30, 40, 10, 20, 30, 40, 10, 20, 30, 40, 10, 20, 30, 40};
    EXPECT_EQ(pixels->rgba, expected);
    // Tries each shorter length from 0 up to one byte less than the whole, so cuts fall both
    // between operations and inside them.
    for (size_t size = 0; size < body.size(); ++size)
        EXPECT_FALSE(Bitmap::DecodeBaked(file(Bytes(body.begin(), body.begin() + size)))) << size;
    // Three copies of the good file with one header byte changed in each: the top byte of the
    // width, which then claims over 16 million columns, the low byte of the height, which makes it
    // 0, and the number of channels.
    std::string wide = file(body), thin = wide, coloured = wide;
    wide[4] = 1;
    thin[11] = 0;
    coloured[12] = 5;
    for (const std::string& bad : {wide, thin, coloured})
        EXPECT_FALSE(Bitmap::DecodeBaked(bad));
}

TEST_F(RenderTest, BakedPicturesDecodeToTheirLastByte) {
    const auto read = [](const char* name) {
        return ReadFile(Engine::DefaultShareFolder() / fmt::format("pictures/{}.qoi", name));
    };
    // A room is opaque; a trimmed picture keeps a clear margin.
    const auto room = Bitmap::DecodeBaked(read("rooms/wardrobe")), head = Bitmap::DecodeBaked(read("cub/body/head"));
    ASSERT_TRUE(room && head);
    // Alpha is the fourth byte of a pixel, so the walk starts at 3 and goes on by 4.
    for (size_t alpha = 3; alpha < room->rgba.size(); alpha += 4)
        ASSERT_EQ(room->rgba[alpha], 255) << alpha;
    EXPECT_EQ(head->At(0, 0)[3], 0);
    // The last pixel depends on those decoded before it, so a slip anywhere along the way is
    // likely to show here.
    EXPECT_EQ(head->At(head->width - 1, head->height - 1)[3], 0);
    // Each that the build baked.
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Engine::DefaultShareFolder() / "pictures")) {
        if (file.path().extension() != ".qoi")
            continue;
        ++count;
        EXPECT_TRUE(Bitmap::DecodeBaked(ReadFile(file.path()))) << file.path();
    }
    // Without a lower bound the loop above would also pass on an empty folder.
    EXPECT_GT(count, 500);
    // One byte more or less before the end is a broken file, not a picture.
    std::string bytes = read("ui/icons/star");
    // The end marker takes the last 8 bytes, so the extra zero goes in between the pixel data and
    // the marker.
    bytes.insert(bytes.size() - 8, 1, '\0');
    EXPECT_FALSE(Bitmap::DecodeBaked(bytes));
    // Takes out the zero just added and the last byte of the real data before it. The file is now
    // one byte shorter than it was, with its marker intact.
    bytes.erase(bytes.size() - 10, 2);
    EXPECT_FALSE(Bitmap::DecodeBaked(bytes));
}

TEST_F(RenderTest, OnlyTheGamesOwnPicturesAreReadAsQoi) {
    const std::string baked = ReadFile(Engine::DefaultShareFolder() / "pictures/ui/icons/star.qoi");
    const auto pixels = Bitmap::DecodeBaked(baked);
    ASSERT_TRUE(pixels);
    EXPECT_GT(pixels->width, 10);
    // Bytes that may come from a server never reach that decoder, and it reads nothing else.
    EXPECT_FALSE(Bitmap::Decode(baked));
    EXPECT_FALSE(Bitmap::DecodeBaked(pixels->EncodePng()));
    // Ten bytes do not even hold the 14 of the header, so the length has to be checked before the
    // fields are read.
    EXPECT_FALSE(Bitmap::DecodeBaked(baked.substr(0, 10)));
    // A server of ours sends the same pixels as PNG.
    EXPECT_EQ(Bitmap::Decode(pixels->EncodePng())->rgba, pixels->rgba);
}

// Bakes three small drawings with the real tool, reads them back through a fresh engine, and then
// bakes again after a change to a shared file.
TEST_F(RenderTest, TheBakerFramesTrimsAndReducesPictures) {
    const auto art = dataFolder / "art";
    std::filesystem::create_directory(art);
    // The wrapper sets blue as the fill, so a shape without a colour of its own comes out blue.
    const auto write = [&](const char* file, const char* viewBox, const char* body) {
        WriteFile(art / file, fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='{}' fill='blue'>{}</svg>",
                                          viewBox, body));
    };
    // The cache is kept inside the test's folder and the error text goes to a file that is read at
    // the end. The result is the status of the shell, 0 for success.
    const auto bake = [&] {
        return std::system(fmt::format("XDG_CACHE_HOME='{0}' '{1}' '{0}/art' '{0}/pictures' 2>'{0}/errors'",
                                       dataFolder.string(), CheckoutFile("tools/content/bake-pictures").string())
                               .c_str());
    };
    write("wall.svg", "0 0 1000 800", "<rect width='1000' height='800'/>");
    write("shared.defs.svg", "0 0 1 1", "<defs><rect id='brick' width='20' height='10'/></defs>");
    write("toys.sheet.svg", "0 0 100 100", R"(<style>.red { fill: red }</style>
        <g id='boxed' data-box='0 0 40 20' data-pivot='10 5' data-border='1 2 3 4'><rect width='9' height='9'/></g>
        <g id='trimmed' class='red' display='none' transform='translate(4 4)'><use href='shared.defs.svg#brick'/></g>)");
    ASSERT_EQ(bake(), 0);
    // The engine is started anew with the test's folder as its share folder, so that names are
    // looked up among the pictures just baked.
    engine.reset();
    MarkAsTests(dataFolder);
    engine.emplace(Engine::Options{.shareFolder = dataFolder, .dataFolder = dataFolder, .clock = &clock});

    EXPECT_THAT(Picture::AllNames(), testing::ElementsAre("toys/boxed", "toys/trimmed", "wall"));
    const Picture boxed("toys/boxed"), trimmed("toys/trimmed"), wall("wall");
    // The pivot is counted from the top left in the drawing but the frame has y upwards: 5 down in
    // a box 20 high leaves 15 below, so the frame starts at (-10, -15).
    EXPECT_EQ(boxed.Frame(), (Rect{{-10, -15}, {40, 20}}));
    EXPECT_EQ(boxed.GetBorder(), (Border{1, 2, 3, 4}));
    EXPECT_FALSE(boxed.GetTexture()->opaque);
    const Bitmap boxedPixels = boxed.GetTexture()->Read();
    // The range between two neighbouring pixels is the four bytes of one. Row 6 lies within the 9
    // by 9 square when rows are counted from the top; from the bottom it would be clear.
    EXPECT_THAT(std::vector(boxedPixels.At(6, 6), boxedPixels.At(7, 6)), testing::ElementsAre(0, 0, 255, 255));
    // The brick is 20 by 10 and gets a margin of 2 on each side, giving 24 by 14. With no pivot
    // written, the middle is taken: (-12, -7).
    EXPECT_EQ(trimmed.Frame(), (Rect{{-12, -7}, {24, 14}}));
    EXPECT_EQ(trimmed.GetTexture()->Read().At(12, 7)[0], 255);
    EXPECT_EQ(wall.Size(), Vec2(1000, 800));
    // The texture is stored at half the width while Size still tells the drawn 1000, so layouts do
    // not depend on the reduction.
    EXPECT_EQ(wall.GetTexture()->Read().width, 500);
    EXPECT_TRUE(wall.GetTexture()->opaque);

    // A changed include is noticed, and here leaves a group with nothing to draw.
    write("shared.defs.svg", "0 0 1 1", "");
    // The sheet itself has not changed, so a baker that compared just that file would skip it and
    // report success.
    EXPECT_NE(bake(), 0);
    EXPECT_THAT(ReadFile(dataFolder / "errors"), HasSubstr("toys.sheet.svg: toys/trimmed"));
}

// The burst of 3 and one particle at each tenth of a second up to 0.5 make 8. The child would emit
// far more but is held at its limit of 4.
TEST_F(RenderTest, AnEffectEmitsForItsDurationAndGoesWithItsLastParticle) {
    const auto effect = Build(R"(
ParticleSystem: {pictures: [], loop: false, duration: 0.55, rate: 10, burst: 3, lifetime: 1, destroyWhenDone: true}
children:
  Trail: {ParticleSystem: {pictures: [], rate: 100, maxParticles: 4, lifetime: 1}})");
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    Run(0.9);
    EXPECT_EQ(systems[0]->ParticleCount(), 8);
    EXPECT_EQ(systems[1]->ParticleCount(), 4);
    // At 1.9 seconds the last particle of the root, born near 0.5 with a life of 1, is gone. The
    // effect stays because the child still has particles.
    Run(1);
    EXPECT_FALSE(systems[0]->IsPlaying());
    // Stopping the root also ends the child's emission. Its particles live out their second, and
    // the node then destroys itself, within the 1.1 seconds run below.
    systems[0]->Stop();
    Step();
    EXPECT_TRUE(effect);
    Run(1.1);
    EXPECT_FALSE(effect);
}

}

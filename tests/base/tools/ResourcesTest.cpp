/*
 * Tests how resources become live objects: placeholders replaced by prefab instances, textures
 * rebuilt from separate colour and alpha data, and materials detached from their shared copy. The
 * fixture registers the component types and provides one template, so the YAML scenes can name
 * both. Most failures are expected to be logged rather than thrown, so the tests compare results
 * and then collect the errors with TakeErrors.
 */
#include "base/tools/ToolTypes.h"
#include "base/tools/resources/CompactTexture.h"
#include "base/tools/resources/PrefabRef.h"
#include "platform/data/Content.h"
#include "platform/data/Crypto.h"
#include "platform/data/Files.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

namespace {

using namespace Platform;
using namespace Qel::Vendra;
using PrefabUtils::PrefabRef;
using testing::ElementsAre;

struct ResourcesTest : EngineTest {
    ResourcesTest() {
        // Build looks up components by name in the YAML, so the types have to be registered before
        // a test builds its scene.
        Qel::RegisterToolTypes();
        Content::Provide("templates/toys/big-ball", "{scale: 3, size: [5, 5], SphereCollider: {}}");
    }

    // A red column with these alphas, from the top down.
    std::string Png(const std::vector<uint8_t>& alphas) {
        Bitmap bitmap(1, static_cast<int>(alphas.size()));
        for (int y = 0; y < bitmap.height; ++y)
            std::ranges::copy(std::array<uint8_t, 4>{255, 0, 0, alphas[y]}, bitmap.At(0, y));
        // The picture goes through a file that the next call overwrites, so the bytes are returned
        // by value.
        bitmap.SavePng(dataFolder / "picture.png");
        return ReadFile(dataFolder / "picture.png");
    }
};

TEST_F(ResourcesTest, APlaceholderIsReplacedWhenItWakes) {
    // The placeholders wake during Build, so the replacements are in place without a step. Broken
    // names no prefab: it logs an error and is removed, leaving two children.
    const auto room = Build(R"(
position: [10, 0]
children:
  Ball: {position: [1, 2], rotation: 90, scale: 2, PrefabRef: {prefab: toys/big-ball}}
  Broken: {PrefabRef: {}}
  Panel:
    Canvas: {}
    children:
      Icon: {anchor: top-left, position: [4, -4], size: [80, 60], PrefabRef: {prefab: toys/big-ball}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("/Broken : can't create instance!")));
    EXPECT_EQ(room->ChildCount(), 2);
    const auto ball = room->Find("Ball"), icon = room->Find("Panel/Icon");
    EXPECT_TRUE(ball->GetComponent<SphereCollider>());
    // The instance takes the placeholder's local place, so under a room at x 10 it stands at 11.
    // Its scale is 1, neither the template's 3 nor the placeholder's 2.
    EXPECT_EQ(ball->Position(), Vec3(11, 2, 0));
    EXPECT_NEAR(ball->LocalEuler().z, 90, 0.01);
    EXPECT_EQ(ball->LocalScale(), Vec3(1));
    // Ball keeps the template's size, while Icon, laid out under a Canvas, passes on its own size,
    // anchor and position.
    EXPECT_EQ(ball->SizeDelta(), Vec2(5));
    EXPECT_EQ(icon->SizeDelta(), Vec2(80, 60));
    EXPECT_EQ(icon->AnchorMin(), Vec2(0, 1));
    EXPECT_EQ(icon->AnchoredPosition(), Vec2(4, -4));
}

TEST_F(ResourcesTest, LookupsResolvePlaceholdersOnlyWhenTheyMust) {
    // The box is inactive, so the placeholders do not wake by themselves and the lookups have to
    // resolve them.
    const auto box = Build(R"(
active: false
ResourcesPrefabLocator: {_prefabPaths: [toys/big-ball, toys/ball]}
children:
  First: {PrefabRef: {prefab: toys/big-ball}}
  Second: {PrefabRef: {prefab: toys/big-ball}})");
    EXPECT_FALSE(PrefabRef::FindComponentInChildren<BoxCollider>(box));
    const auto sphere = PrefabRef::FindComponentInChildren<SphereCollider>(box);
    EXPECT_EQ(sphere->GetNode().Name(), "First");
    // A repeated lookup returns the existing instance instead of making another. The same holds
    // for FindChild below.
    EXPECT_EQ(PrefabRef::FindComponentInChildren<SphereCollider>(box), sphere);
    const auto second = PrefabRef::FindChild(box, "Second");
    EXPECT_TRUE(second->GetComponent<SphereCollider>());
    EXPECT_EQ(PrefabRef::FindChild(box, "Second"), second);

    const auto locator = box->GetComponent<PrefabUtils::ResourcesPrefabLocator>();
    // The name may match just part of a path: "ball" fits big-ball, which is listed first and wins
    // over toys/ball. Case matters, so "Ball" finds nothing.
    EXPECT_EQ(locator->GetPrefab("ball").Name(), "toys/big-ball");
    EXPECT_FALSE(locator->GetPrefab("Ball"));
    // One error in the whole test, although two lookups came back empty.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ResourcesTest, ACompactTextureGetsItsAlphaOrStaysOpaque) {
    const std::string colors = Png({255, 255});
    // Raw alpha bytes run from the bottom row up, so 0x10, 0x20 gives 32 on top and 16 below,
    // while a PNG keeps its top-down order. In the failing cases the texture ends fully opaque and
    // one error is logged.
    const struct {
        std::string rgb, compression, alpha;
        int top, bottom;
        std::string error;
    } cases[] = {{colors, "None", "", 255, 255, ""},
                 {colors, "None", "\x10\x20", 32, 16, ""},
                 {colors, "Png", Png({32, 16}), 32, 16, ""},
                 {colors, "None", "\x10", 255, 255, "Alpha data for 'Pin' is too short"},
                 {colors, "Png", Png({32}), 255, 255, "Can't load alpha channel"},
                 {colors, "Zip", "zip", 255, 255, "Unsupported alpha compression type Zip"},
                 {Png({9, 9, 9}), "None", "\x10\x20", 255, 255, "Texture data for 'Pin' is 1x3, not 1x2"},
                 {"junk", "None", "", 255, 255, "Can't load texture data for 'Pin'"}};
    for (const auto& [rgb, compression, alpha, top, bottom, error] : cases) {
        SCOPED_TRACE(compression + " " + error);
        // Doubled braces are literal braces to fmt. Base64 carries the binary bytes through the
        // YAML text unchanged.
        const auto yaml = fmt::format("{{name: Pin, _width: 1, _height: 2, _rgbData: '{}', _alphaData: '{}', "
                                      "_alphaCompression: {}, _shader: {{additive: true}}}}",
                                      Crypto::ToBase64(rgb), Crypto::ToBase64(alpha), compression);
        CompactMaterial compact;
        ReadValue(compact, Value::ParseYaml(yaml, "pin"));
        const auto material = compact.LoadMaterial();
        const Bitmap pixels = material->mainTexture.GetTexture()->Read();
        // The shader settings must survive even when the texture data cannot be used.
        EXPECT_TRUE(material->additive);
        EXPECT_EQ(pixels.At(0, 0)[3], top);
        EXPECT_EQ(pixels.At(0, 1)[3], bottom);
        EXPECT_EQ(TakeErrors(), error.empty() ? std::vector<std::string>() : std::vector{error});
    }
}

TEST_F(ResourcesTest, ADetachedMaterialLastsAsLongAsItsDetacher) {
    const auto renderer = Build("SpriteRenderer: {material: {name: Fur}}")->GetComponent<Renderer>();
    const auto shared = renderer->SharedMaterial();
    const auto detacher = renderer->GetNode().AddComponent<SharedMaterialDetacher>();
    // Adding the detacher gives the renderer its own material under the same name.
    EXPECT_NE(renderer->SharedMaterial(), shared);
    EXPECT_EQ(renderer->SharedMaterial()->name, "Fur");
    detacher->DestroyComponent();
    // Removal takes effect with the step, and then the shared material comes back.
    Step();
    EXPECT_EQ(renderer->SharedMaterial(), shared);
}

}

/*
 * Checks node searches, component lookups, copying and reparenting on small trees built from YAML,
 * then the arithmetic of segments and vectors. The node tests use the EngineTest fixture, where
 * Build turns text into a tree and TakeErrors hands over the errors logged so far. The geometry
 * tests need no engine.
 */
#include "base/vendra/GameObjectUtils.h"
#include "base/vendra/VectorUtils.h"
#include "support/EngineTest.h"

using namespace Qel::Vendra;
using namespace Qel::Vendra::Extensions;
using namespace Qel::Vendra::GameObjectUtils;
using testing::ElementsAre;

namespace {

struct Bell : Component {};

}

using GameObjectUtilsTest = EngineTest;

TEST_F(GameObjectUtilsTest, SearchesKeepTheirOrders) {
    const auto root = Build(R"(
children:
  A: {children: {Deep: {children: {X: {tag: Toy}}}}}
  B: {active: false, tag: Toy, children: {X: {}}}
  C: {})");
    // The name search goes depth-first, so it reaches X three levels down under A before the
    // shallower B/X.
    EXPECT_EQ(GetPath(FindChildRecoursively(root, "X"), root), "A/Deep/X");
    EXPECT_FALSE(FindChild(root, "X"));
    // The tag search checks a node's children before going deeper, so B beats the X under A. The
    // first flag allows the descent and the second leaves out inactive nodes.
    EXPECT_EQ(SearchThroughChildrenWithTag(root, "Toy", true, false)->Name(), "B");
    EXPECT_EQ(SearchThroughChildrenWithTag(root, "Toy", true, true)->Name(), "X");
    EXPECT_FALSE(SearchThroughChildrenWithTag(root, "Toy", false, true));

    SetLayerRecursively(root->Find("B"), 4);
    EXPECT_THAT(FindObjects(root, [](Node& node) { return node.layer == 4; }),
                ElementsAre(root->Find("B"), root->Find("B/X")));
}

TEST_F(GameObjectUtilsTest, ComponentsAreFoundUnderActiveTopNodesOnly) {
    const auto root = Build("children: {A: {}, B: {active: false}}");
    const auto bell = GetOrAddComponent<Bell>(root->Find("B"));
    EXPECT_EQ(GetOrAddComponent<Bell>(root->Find("B")), bell);
    EXPECT_EQ(FindComponentInChildren<Bell>(root, "B"), bell);
    EXPECT_THAT(GetChildrenComponents<Bell>(root), ElementsAre(bell));
    EXPECT_THAT(FindComponentsInScene<Bell>(), ElementsAre(bell));
    // The copy is a second Bell under root, so this must follow the checks that expect one.
    // Switching root off then hides both.
    EXPECT_NE(InstantiatePrefab(bell, root), bell);
    root->SetActive(false);
    EXPECT_TRUE(FindComponentsInScene<Bell>().empty());
}

TEST_F(GameObjectUtilsTest, CopiesAndMovesKeepTheLocalPose) {
    Platform::Content::Provide("templates/tree", "{name: Tree, position: [1, 2, 3], anchor: top-left}");
    const auto parent = Build("{position: [100, 0], scale: 2, size: [50, 50]}");
    EXPECT_FALSE(InstantiatePrefabAndGetComponent<Bell>(Template("tree"), parent));
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't find any components of type \"Bell\" on \"Tree\"!"));
    EXPECT_EQ(GetPrefabName(parent->Child(0)->Clone()), "Tree");

    const auto tree = InstantiatePrefab(Template("tree"));
    Reparent(tree, parent);
    // The parent sits at x 100 with scale 2, so world 110 becomes local (110 - 100) / 2 = 5. Had
    // Reparent kept the world pose, the local scale would be 0.5.
    SetWorldX(tree, 110);
    EXPECT_EQ(tree->LocalPosition(), Vec3(5, 2, 3));
    EXPECT_EQ(tree->LocalScale(), Vec3(1));
}

TEST(LineSegment2, IntersectsSegmentsAndLines) {
    const LineSegment2 base({0, 0}, {2, 0});
    // Touching at an end point counts as meeting, but collinear overlap and a zero-length segment
    // give no point.
    const std::pair<LineSegment2, std::optional<Vec2>> cases[] = {
        {{{0, 1}, {2, -1}}, Vec2(1, 0)},  {{{2, -1}, {0, 1}}, Vec2(1, 0)},   {{{2, 0}, {2, 1}}, Vec2(2, 0)},
        {{{1, 0}, {3, 0}}, std::nullopt}, {{{1, 1}, {5, -1}}, std::nullopt}, {{{1, 0}, {1, 0}}, std::nullopt},
    };
    for (const auto& [other, meeting] : cases) {
        EXPECT_EQ(base.Intersection(other), meeting) << other.ToString();
        EXPECT_EQ(other.Intersection(base), meeting) << other.ToString();
    }
    // Point and direction describe an endless line: from (1, 5) the meeting point lies backwards
    // along (0, 1).
    EXPECT_EQ(base.Intersection({1, 5}, {0, 1}), Vec2(1, 0));
    EXPECT_FALSE(base.Intersection({3, 5}, {0, 1}));
    EXPECT_EQ(base.Projection({3, 7}), 1.5f);
    EXPECT_EQ(base.Cross({0, -1}), -1);
    // The segment is too short to divide by, so the projection falls back to 0.
    EXPECT_EQ(LineSegment3(Vec3(1), {1, 0, 0}, 5e-7f).Projection(Vec3(4)), 0);
}

TEST(VectorUtils, MeasuresAndTurns) {
    EXPECT_EQ(VectorUtils::TriangleArea({0, 0}, {4, 0}, {0, 3}), 6);
    // The points are collinear. A NaN from rounding would fail too, since it compares false.
    for (int i = 1; i < 50; ++i)
        EXPECT_LT(VectorUtils::TriangleArea({0, 0}, Vec2(0.1f, 0.3f), Vec2(0.1f, 0.3f) * (1 + i * 0.07f)), 0.01f);
    EXPECT_TRUE(VectorUtils::Equals({1, 0, 0}, {2, 0.06f, 0}));
    EXPECT_FALSE(VectorUtils::Equals(Vec3(0), Vec3(0)));
    EXPECT_EQ(VectorUtils::Linear(15, 0, 10, Vec3(0), {10, 20, 30}), Vec3(15, 30, 45));
    EXPECT_EQ(VectorUtils::LinearClamp(15, 0, 10, Vec3(0), {10, 20, 30}), Vec3(10, 20, 30));
    EXPECT_LT(glm::distance(Rotate({1, 2}, 90), Vec2(-2, 1)), 1e-5f);
    EXPECT_EQ(To2(Translate(To3(Scale(std::vector{Vec2(1, 2)}, {2, 3})), Vec3(1))).front(), Vec2(3, 7));
}

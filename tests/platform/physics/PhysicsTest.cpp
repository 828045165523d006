/*
 * Places colliders from short YAML snippets and checks overlaps, rays, trigger events and picking
 * by screen point. Shape and ray tests ask for their answers directly, while trigger tests let
 * time run and read the notes that Feeler components leave in the fixture. The numbers follow from
 * the default sizes: boxes one unit wide and spheres of radius 0.5.
 */
#include "platform/physics/Physics.h"

#include "platform/input/Pointer.h"
#include "platform/physics/Shape.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

struct Feeler : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override {
        notes->push_back(GetNode().Name() + " enters " + other.GetNode().Name());
        // Called after the note is written, so a handler that switches the node off doesn't lose
        // the note.
        entered();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        notes->push_back(GetNode().Name() + " leaves " + other.GetNode().Name());
    }

    // Points into the fixture and must be set before the first trigger event, since the handlers
    // use it unchecked; Feel does that.
    std::vector<std::string>* notes = nullptr;
    Action entered;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    Ref<Node> Place(const std::string& name, const std::string& yaml) {
        const Ref<Node> node = Build("{" + yaml + "}");
        node->SetName(name);
        return node;
    }
    Ref<Feeler> Feel(const Ref<Node>& node) {
        const auto feeler = node->AddComponent<Feeler>();
        feeler->notes = &_notes;
        return feeler;
    }
    // Lets the time pass first, then hands over the notes and empties the list, so a call returns
    // what is new since the last one.
    std::vector<std::string> Notes(double seconds = 0.1) {
        Run(seconds);
        return std::exchange(_notes, {});
    }
    Shape ShapeOf(const std::string& yaml) { return Place("", yaml)->GetComponent<Collider>()->WorldShape(); }

private:
    std::vector<std::string> _notes;
};

TEST_F(PhysicsTest, ShapesTouchUpToTheirTrueOutline) {
    // The second shape moves along the direction; they part at that distance.
    const struct {
        std::string first, second;
        Vec3 direction;
        // Counts in lengths of direction, which need not be one. For the box and the box turned by
        // 45 degrees, the corner reaches 0.707 and the turned face 0.5; 1.207 divided by the
        // length 1.414 gives 0.854.
        float parting;
    } cases[] = {
        {"BoxCollider: {}, scale: [-2, 1, 1]", "BoxCollider: {center: [1, 0, 0]}", {1, 0, 0}, 0.5f},
        {"BoxCollider: {}", "BoxCollider: {}, rotation: 45", {1, 1, 0}, 0.854f},
        {"BoxCollider: {}, rotation: [0, 0, 45]", "BoxCollider: {}, rotation: [0, 45, 0]", {1, 0, 0}, 1.414f},
        {"BoxCollider: {}", "SphereCollider: {}", {1, 1, 1}, 0.789f},
        {"SphereCollider: {}, scale: [1, 3, 1]", "SphereCollider: {}", {0, 0, 1}, 2},
        {"CapsuleCollider: {height: 4}", "BoxCollider: {}", {0, 1, 0}, 2.5f},
        {"CapsuleCollider: {height: 9}", "CapsuleCollider: {height: 9}, rotation: 90", {1, 1, 1}, 1},
        {"BoxCollider2D: {size: [2, 2]}", "CircleCollider2D: {}", {1, 0, 50}, 1.5f},
        {"BoxCollider2D: {}", "BoxCollider2D: {}, rotation: 45", {1, 0, 50}, 1.207f},
    };
    for (const auto& [first, second, direction, parting] : cases) {
        const Shape still = ShapeOf(first);
        // Just inside the parting distance the shapes must overlap and just outside they must not,
        // whichever of the two is asked. The 2D cases also move far along z, which must make no
        // difference to them.
        for (const float margin : {-0.01f, 0.01f}) {
            const Vec3 at = direction * (parting + margin);
            const Shape moved = ShapeOf(fmt::format("{}, position: [{}, {}, {}]", second, at.x, at.y, at.z));
            EXPECT_EQ(still.Overlaps(moved), margin < 0) << first << " and " << second;
            EXPECT_EQ(moved.Overlaps(still), margin < 0) << second << " and " << first;
        }
    }
    // A 3D and a 2D collider don't meet, even in the same place.
    EXPECT_FALSE(ShapeOf("BoxCollider: {}").Overlaps(ShapeOf("BoxCollider2D: {}")));
    // The height includes the round ends, so a capsule of height 4 lying on its side reaches 4 / 2
    // = 2.
    EXPECT_NEAR(ShapeOf("CapsuleCollider: {height: 4}, rotation: 90").GetBounds().Max().x, 2, 1e-4);
}

TEST_F(PhysicsTest, RaysHitNearestFirstWithinTheirLayersAndReach) {
    Place("Box", "BoxCollider: {}, position: [0, 0, -9], rotation: [0, 45, 0], layer: 3");
    Place("Side", "CapsuleCollider: {}, position: [0.3, 0.4, -3]");
    Place("Cap", "CapsuleCollider: {}, position: [0, 0, -6], rotation: [90, 0, 0]");
    // None of these may be hit: one contains the start of the ray, two lie behind it, one is 2D
    // and one is disabled. The capsule's round end is 0.57 away from the ray, beyond its radius of
    // 0.5, though its bounding box is crossed.
    for (const char* missed : {"SphereCollider: {}", "SphereCollider: {}, position: [0, 0, 2]",
                               "CapsuleCollider: {}, position: [0.4, 0.9, -2]", "BoxCollider: {}, position: [0, 0, 2]",
                               "BoxCollider2D: {}", "BoxCollider: {enabled: false}, position: [0, 0, -2]"})
        Place("Missed", missed);

    // The direction is deliberately not of unit length, so a mix-up between its length and real
    // distance would show.
    const Ray ray{{0, 0, 0.1f}, {0, 0, -2}};
    std::vector<std::string> hits;
    for (const RaycastHit& hit : Physics::RaycastAll(ray))
        hits.push_back(fmt::format("{} {:.2f}", hit.collider->GetNode().Name(), hit.point.z));
    // Side is met 0.3 off its axis, so its surface is 0.4 before its centre: -3 + 0.4 = -2.6. Cap
    // lies along the ray and begins at -6 + 1, and Box turns an edge to it at -9 + 0.71.
    EXPECT_THAT(hits, ElementsAre("Side -2.60", "Cap -5.00", "Box -8.29"));
    EXPECT_EQ(Physics::Raycast(ray, Physics::LayerMask(3)).value().collider->GetNode().Name(), "Box");
    // Box is 8.39 from the start, so a reach of 8 falls short. Counted in lengths of the
    // direction, 8 would have been enough.
    EXPECT_FALSE(Physics::Raycast(ray, Physics::LayerMask(3), 8));
}

TEST_F(PhysicsTest, AMovingBodyTellsBothSidesAndEntersComeBeforeExits) {
    const auto runner = Feel(Place("Runner", "SphereCollider: {radius: 0.01}, Rigidbody: {velocity: [10, 0, 0]}"));
    Place("Ramp", "BoxCollider: {size: 0.9}, position: [1, 0, 0]");
    Feel(Place("Roof", "BoxCollider: {size: 0.9}, position: [2, 0, 0]"));
    // Ramp ends at 1.45 and Roof begins at 1.55, so one step can cross the gap; then the enters
    // are told before the exits. Ramp has no listener and leaves no notes.
    EXPECT_THAT(Notes(0.5), ElementsAre("Runner enters Ramp", "Runner enters Roof", "Roof enters Runner",
                                        "Runner leaves Ramp", "Runner leaves Roof", "Roof leaves Runner"));
    // The count fits steps of 0.02 s, or 0.2 units: inside each box there are five positions, of
    // which the first is the enter and four are stays.
    EXPECT_EQ(runner->stays, 8);
}

TEST_F(PhysicsTest, ADisabledColliderOwesItsExitAndADestroyedOneNever) {
    const auto soap = Place("Soap", "SphereCollider: {}");
    Feel(soap);
    const auto zone = Place("Zone", "BoxCollider: {}")->GetComponent<Collider>();
    const auto foam = Place("Foam", "BoxCollider: {}");
    EXPECT_THAT(Notes(), ElementsAre("Soap enters Zone", "Soap enters Foam"));

    foam->Destroy();
    // While Soap stays in place, switching Zone off and on brings neither an exit nor a second
    // enter. The destroyed Foam leaves no exit either.
    for (const bool enabled : {false, true, false}) {
        zone->SetEnabled(enabled);
        EXPECT_THAT(Notes(), IsEmpty());
    }
    soap->SetPosition({5, 0, 0});
    EXPECT_THAT(Notes(), IsEmpty());
    // Soap moved away while Zone was off; the exit still owed is told once Zone is back on.
    zone->SetEnabled(true);
    EXPECT_THAT(Notes(), ElementsAre("Soap leaves Zone"));
}

TEST_F(PhysicsTest, ACoinThatSwitchesItselfOffIsCollectedOnce) {
    const auto coin = Place("Coin", "SphereCollider: {}");
    // Coin touches Bear and Rival in the same step. Switching it off during the first enter must
    // still let Bear hear its side, but drop the pair with Rival.
    Feel(coin)->entered = {this, [&] { coin->SetActive(false); }};
    Feel(Place("Bear", "SphereCollider: {}, position: [0.9, 0, 0]"));
    Feel(Place("Rival", "SphereCollider: {}, position: [-0.9, 0, 0]"));
    EXPECT_THAT(Notes(), ElementsAre("Coin enters Bear", "Bear enters Coin"));
}

TEST_F(PhysicsTest, FingersReachTheNearestColliderThatTheCameraSees) {
    const auto camera = Place("Camera", "Camera: {}, PhysicsRaycaster: {ignoredLayers: [2]}, position: [0, 0, 10]")
                            ->GetComponent<Camera>();
    Place("Wall", "BoxCollider: {size: [50, 50, 1]}, position: [0, 0, -5]");
    const auto nose = Place("Nose", "SphereCollider: {}, position: [1, 2, 0]");
    // Probe is nearest to the camera, but the raycaster ignores its layer, so fingers reach
    // through it to Nose or Wall.
    Place("Probe", "BoxCollider: {size: [50, 50, 1]}, position: [0, 0, 3], layer: 2");

    const Vec2 point = camera->WorldToScreenPoint(nose->Position());
    EXPECT_EQ(Pointer::HitAt(point).node->Name(), "Nose");
    EXPECT_EQ(Pointer::HitAt(camera->WorldToScreenPoint({0, 0, 0})).node->Name(), "Wall");
    // Now the camera draws layer 5 alone, and colliders it doesn't draw can't be picked.
    camera->cullingMask = 1 << 5;
    EXPECT_FALSE(Pointer::HitAt(point).node);
}

}

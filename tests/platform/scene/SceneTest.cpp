/*
 * Pins down the life of nodes and components: the order of callbacks, deferred destruction,
 * templates and links, scene loading, lookups and parenting. Probe components write each callback
 * into one shared string, and Heard takes that string out and empties it, so an expectation covers
 * what happened since the last call. Content comes from YAML texts, either built directly or
 * registered under a path with Provide before something loads them. Scene loads and Start
 * callbacks wait for a later Step, whereas waking happens within the call that builds or activates
 * a node.
 */
#include "platform/data/Content.h"
#include "support/EngineTest.h"

namespace {

using Platform::Content::Provide;
using testing::ElementsAre;
using testing::HasSubstr;

// One string for all probes, so the order between different nodes can be read off as well as that
// within one.
std::string& Trace() {
    return Global<std::string>();
}

// Notes each callback as its label and a sign.
struct Probe : Component {
    // Lists the names that content may use. A key that is missing here, such as the misspelt lable
    // in the tests below, is refused when the text is read.
    static void Describe(Fields<Probe>& fields) {
        fields.Add("label", &Probe::label);
        fields.Add("order", &Probe::order);
        fields.Add("other", &Probe::other);
        fields.Add("vanishes", &Probe::vanishes);
        fields.Add("tellsPlace", &Probe::tellsPlace);
        fields.Add("then", &Probe::then);
        // Makes Ping reachable from content, where a link such as Inner.Ping can name it.
        fields.Command("Ping", [](Probe& probe) { probe.Note("ping"); });
    }

    // The order comes from the content, so a test can place a probe before or after others. Lower
    // numbers go first.
    int ExecutionOrder() const override { return order; }
    void Note(const char* what) { Trace() += label + "." + what + " "; }
    // Reports its path and its link while still waking, which shows whether name, parent and links
    // were settled beforehand. Destroying the node comes last, as nothing may touch the probe
    // after that.
    void Awake() override {
        Note("awake");
        if (tellsPlace)
            Trace() += GetNode().Path() + " sees " + (other ? other->label : "nothing") + " ";
        if (vanishes)
            GetNode().DestroyNow();
    }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    // Leaves no note, or every frame would fill the trace. Tests hook onto the event to act in the
    // middle of a frame.
    void Update() override { updated.Raise(); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    std::string label;
    int order = 0;
    bool vanishes = false;
    bool tellsPlace = false;
    Ref<Probe> other;
    Platform::Command then;
    Event<> updated;
};

// An interface that is no Component. The virtual destructor makes it polymorphic, which the cast
// from it to Probe in the lookup test needs.
struct Hearing {
    virtual ~Hearing() = default;
};

// Is found as an Ear, a Probe and a Hearing alike, and takes over Probe's fields so that content
// can give it a label.
struct Ear : Probe, Hearing {
    static void Describe(Fields<Ear>& fields) { fields.Base<Probe>(); }
};

class SceneTest : public EngineTest {
protected:
    // Content can name a type only once it is registered; otherwise the texts below would fail
    // with an unknown type.
    SceneTest() { Platform::RegisterTypes<Probe, Ear>(); }
    // Empties the trace as it returns it, so a bare call also serves to discard what came before.
    static std::string Heard() { return std::exchange(Trace(), ""); }
};

TEST_F(SceneTest, WakesInsideTheCallAndStartsLaterInExecutionOrder) {
    const auto root = Build(R"(
Probe: {label: a, order: 1}
children:
  B: {Probe: {label: b}}
  C: {active: false, Probe: {label: c}})");
    // b has order 0 and a has order 1, so the child goes first although its parent is written
    // above it. c is inactive and does not wake yet.
    EXPECT_EQ(Heard(), "b.awake b.on a.awake a.on ");
    Step();
    EXPECT_EQ(Heard(), "b.start a.start ");
    root->Find("C")->SetActive(true);
    // Switched on and off before the next frame, c wakes but gets no Start.
    root->Find("C")->SetActive(false);
    Step();
    EXPECT_EQ(Heard(), "c.awake c.on c.off ");
    engine->SetPaused(true);
    // Setting the same state twice brings one callback, not two.
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(Heard(), "b.pause a.pause b.resume a.resume ");
    engine->Quit();
    // Quit and disable follow the execution order and leave out the inactive c, while destruction
    // goes down the tree, parent before children, and includes it.
    EXPECT_EQ(Heard(), "b.quit a.quit b.off a.off a.destroy b.destroy c.destroy ");
}

TEST_F(SceneTest, DestructionIsDeferredButLookupsSkipTheDoomed) {
    const auto root = Build("children: {A: {Probe: {label: a}}}");
    const auto probe = root->GetComponentInChildren<Probe>();
    // Lets Start pass and clears the trace, so that what remains comes from the destruction.
    Step();
    Heard();
    // Within the frame the doomed probe can still be used through its reference, but lookups from
    // the root or the scene no longer find it. The second Destroy adds nothing: the trace below
    // has one off and one destroy.
    probe->updated.Add(this, [&] {
        probe->GetNode().Destroy();
        probe->GetNode().Destroy();
        EXPECT_TRUE(probe);
        EXPECT_FALSE(root->Find("A"));
        EXPECT_FALSE(Scenes::FindComponent<Probe>());
        // An exception out of a callback is logged, and the pending destruction still takes place.
        // A single error after two steps also shows that the probe was not updated again.
        throw std::runtime_error("oops");
    });
    Step(2);
    EXPECT_EQ(Heard(), "a.off a.destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(SceneTest, ANodeMayVanishDuringItsOwnWake) {
    // The first probe destroys the node before the second wakes, so b leaves no note at all, and a
    // goes from awake to destroy without being enabled. Build then has nothing to return.
    EXPECT_FALSE(Build("{Probe: {label: a, vanishes: true}, Probe#2: {label: b}}"));
    Step();
    EXPECT_EQ(Heard(), "a.awake a.destroy ");
}

TEST_F(SceneTest, ACopyOfATemplateIsWholeNamedAndAttachedBeforeItWakes) {
    Provide("templates/toys/cub",
            "{Probe: {label: cub, other: Paw, tellsPlace: true}, children: {Paw: {Probe: {label: paw}}}}");
    const auto room = Build("{}");
    room->SetName("Room");
    const auto cub = Template("toys/cub").Instantiate<Probe>(room);
    // The path already contains the room and the copy's name, and the link already leads to paw,
    // although paw itself wakes later.
    EXPECT_EQ(Heard(), "cub.awake Room/cub(Clone) sees paw cub.on paw.awake paw.on ");
    // Without a parent the path is just the name. The quaternion is written with w first, so this
    // one means no rotation.
    Template("toys/cub").Instantiate(Vec3(5, 0, 0), Quat(1, 0, 0, 0));
    EXPECT_THAT(Heard(), HasSubstr("cub.awake cub(Clone) "));
}

TEST_F(SceneTest, LinksStayWithinTheFileThatWritesThemAndFollowAClone) {
    // Both links are meant for the Inner of the same copy, even when the template is used twice in
    // one scene.
    Provide("templates/pair", "{Probe: {other: Inner, then: Inner.Ping}, children: {Inner: {Probe: {label: i}}}}");
    // The second use of the template overrides fields of its Inner. The link to First is written
    // in the outer text and so is looked up there, outside the template.
    const auto root = Build(R"(
children:
  First: {template: pair}
  Second:
    template: pair
    children: {Inner: {Probe: {label: j, other: First}}})");
    const auto second = root->Find("Second")->GetComponent<Probe>();
    const auto first = root->Find("First")->GetComponent<Probe>();
    EXPECT_EQ(second->other->label, "j");
    EXPECT_EQ(second->other->other, first);

    second->updated.Add(this, [] {});
    // The label differs from the one in the file only while the clone is made, so the copy shows
    // whether it took the live state or read the content again.
    second->other->label = "changed";
    const auto copy = second->GetNode().Clone(root)->GetComponent<Probe>();
    second->other->label = "j";
    EXPECT_EQ(copy->GetNode().Name(), "Second(Clone)");
    // A link that stayed inside the original now leads inside the copy, while the one to First,
    // which lies outside, still leads to First.
    EXPECT_TRUE(copy->other->GetNode().IsWithin(copy->GetNode()));
    EXPECT_EQ(copy->other->other, first);
    // Observers stay with the original: the one added above is not carried over.
    EXPECT_FALSE(copy->updated.HasObservers());
    Heard();
    // The command was redirected as well. Had it still led to the original's Inner, the trace
    // would say j.ping.
    copy->then();
    EXPECT_EQ(Heard(), "changed.ping ");
}

TEST_F(SceneTest, BrokenContentIsRefusedWithFileAndLine) {
    // Including itself would never come to an end, so the ring must be noticed while it is read.
    Provide("templates/ring", "children: {A: {template: ring}}");
    const std::pair<const char*, const char*> cases[] = {
        {"tag: x\nNoSuchThing: {}", ".yaml:2: unknown type 'NoSuchThing'"},
        {"Probe:\n  lable: a", ".yaml:2: Probe has no field 'lable'"},
        {"Probe:\n  order: many", ".yaml:2: expected a whole number"},
        {"Probe:\n  other: Nowhere", ".yaml:2: the link 'Nowhere' leads nowhere"},
        {"Probe: {other: A}\nchildren: {A: }", ".yaml:1: 'A' has no Probe"},
        {"Probe: {then: .Pong}", "has the command 'Pong'"},
        {"tag: x\ntemplate: gone", ".yaml:2: there is no content file templates/gone.yaml"},
        {"template: ring", "includes itself"},
        {"tag: x\npostion: [1, 2]", ".yaml:2: Node has no field 'postion'"},
        {"tag: x\ntag: y", ".yaml:2: 'tag' is given twice"},
    };
    for (const auto& testCase : cases)
        EXPECT_THAT(ErrorOf([&] { Build(testCase.first); }), HasSubstr(testCase.second));
    // No probe woke in any of the cases, so a text is checked as a whole before its nodes come
    // alive.
    EXPECT_EQ(Heard(), "");
}

// A broken file of the game's own leaves nothing sound to go on with; one from outside, such as a download, is only
// logged.
TEST_F(SceneTest, AFaultInTheGamesOwnFilesHaltsTheRunWithOneError) {
    Provide("scenes/Outside", "children: {C: {Probe: {lable: c}}}");
    Provide("scenes/Shipped", "children:\n  C: {Probe: {lable: c}}");
    // The two scenes hold the same fault; this mark alone makes the second one fatal.
    Platform::Value::MarkShipped("scenes/Shipped.yaml");
    const auto probe = Build("Probe: {label: p}");
    int updates = 0;
    probe->GetComponent<Probe>()->updated.Add(this, [&updates] { ++updates; });

    Scenes::Load("Outside");
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe has no field 'lable'")));
    // The outside file costs one log entry, and the run goes on.
    EXPECT_FALSE(engine->IsQuitRequested());
    EXPECT_FALSE(engine->Fault());

    Scenes::Load("Shipped");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Shipped.yaml:2: Probe has no field 'lable'")));
    EXPECT_TRUE(engine->IsQuitRequested());
    ASSERT_TRUE(engine->Fault());
    EXPECT_EQ(engine->Fault()->file, "scenes/Shipped.yaml");
    EXPECT_EQ(engine->Fault()->line, 2);
    const int updatesBefore = updates;
    Heard();
    // After the fault no frame reaches the components: neither the count of updates nor the trace
    // moves.
    Step(3);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(Heard(), "");
}

// A YAML text that breaks off can still be valid and merely lack nodes. The needs list names the
// paths that must exist, and a missing one is reported at the line where the list names it, 1 for
// Cut and 2 for Emptied.
TEST_F(SceneTest, AFileCutShortIsToldByWhatItNeeds) {
    Provide("scenes/Whole", "needs: [A, A/B, C]\nchildren: {A: {children: {B: }}, C: {Probe: {label: c}}}");
    Provide("scenes/Cut", "needs: [A, A/B, C]\nchildren:\n  A:\n    children: {B: }\n");
    Provide("scenes/Emptied", "needs:\n  - A\n");
    Scenes::Load("Whole");
    Step();
    EXPECT_TRUE(Scenes::FindNode("C"));
    Scenes::Load("Cut");
    Scenes::Load("Emptied");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Cut.yaml:1: there is no C, which the file needs"),
                                          HasSubstr("scenes/Emptied.yaml:2: there is no A, which the file needs")));
    // The scene loaded before stays in place when its successors are refused.
    EXPECT_TRUE(Scenes::FindNode("C"));
}

TEST_F(SceneTest, ASingleLoadEndsTheOldSceneFirstAndKeepsSurvivors) {
    Provide("scenes/Old", "children: {A: {Probe: {label: a}}, Kept: }");
    Provide("scenes/New", "children: {B: {Probe: {label: b}}}");
    Provide("scenes/Broken", "children: {C: {Nonsense: }}");
    // A start that comes again must be seen in the log, whoever asks for it.
    std::vector<std::string> told;
    // The handler below writes into told by reference. Its owner is declared after told and is
    // therefore destroyed before it.
    const Platform::Object listening;
    Platform::Log::Written().Add(listening, [&told](Platform::Log::Level, const std::string& line) {
        if (line.starts_with("The scene "))
            told.push_back(line);
    });
    Scenes::Load("Old");
    Step(2);
    Scenes::FindNode("Kept")->KeepAcrossScenes();
    Scenes::Loaded().Add(this, [] { Trace() += "loaded "; });
    Heard();

    // The failed load must not hold up or spoil the one asked for right after it.
    Scenes::Load("Broken");
    const auto load = Scenes::LoadAsync("New");
    // Holds the new scene back once it is ready. Progress then rests at 0.9, and the old scene
    // hears nothing even after ten frames.
    load->allowActivation = false;
    Step(10);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nonsense")));
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Heard(), "");
    load->allowActivation = true;
    Step(2);
    // The old scene is gone before anything new wakes, Loaded comes after waking, and Start
    // follows it.
    EXPECT_EQ(Heard(), "a.off a.destroy b.awake b.on loaded b.start ");
    EXPECT_TRUE(Scenes::FindNode("/Kept"));

    // Added beside New, so unloading it takes its A away and leaves B alone.
    Scenes::Load("Old", Scenes::Mode::Additive);
    Step();
    Scenes::Unload("Old");
    Step();
    EXPECT_FALSE(Scenes::FindNode("A"));
    EXPECT_TRUE(Scenes::FindNode("B"));
    // The broken scene leaves no such line, and the additive load does not claim to replace
    // anything.
    EXPECT_THAT(told, ElementsAre("The scene Old is loaded", "The scene New is loaded in place of Old",
                                  "The scene Old is loaded"));
}

TEST_F(SceneTest, LookupsFindClassesBasesAndInterfacesAndSkipInactiveNodesUnlessAsked) {
    const auto root = Build(R"(
Probe: {label: top}
children:
  Shelf:
    active: false
    children: {Deep: {Ear: {label: hidden}}}
  Side: {Probe: {label: side}, Ear: {label: side-ear}})");
    // The cast lets one helper read the label whether the lookup was for a class or for the
    // interface; a dash stands for nothing found.
    const auto label = [](const auto& found) {
        return found ? dynamic_cast<const Probe&>(*found).label : std::string("-");
    };
    const auto deep = root->Find("Shelf/Deep");
    EXPECT_EQ(label(root->GetComponentInChildren<Ear>()), "side-ear");
    // Shelf comes before Side, so once inactive nodes count, its ear is met first.
    EXPECT_EQ(label(root->GetComponentInChildren<Ear>(Inactive::Include)), "hidden");
    EXPECT_EQ(label(root->GetComponentInChildren<Probe>()), "top");
    // The three are top, side and side-ear: an Ear counts as a Probe, and the hidden one is left
    // out.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 3u);
    EXPECT_EQ(root->GetComponentsInChildren<Hearing>(Inactive::Include).size(), 2u);
    EXPECT_EQ(label(root->Find("Side")->GetComponent<Hearing>()), "side-ear");
    // The search begins at the node itself. Deep lies under an inactive node, so its own ear is
    // passed over and the root answers.
    EXPECT_EQ(label(deep->GetComponentInParent<Probe>()), "top");
    EXPECT_EQ(label(deep->GetComponentInParent<Probe>(Inactive::Include)), "hidden");
    EXPECT_EQ(deep->GetComponentsInParent<Probe>(Inactive::Include).size(), 2u);
    EXPECT_FALSE(Scenes::FindNode("Deep"));
    EXPECT_EQ(Scenes::FindNode("Shelf/Deep", Inactive::Include), deep);
    EXPECT_EQ(Scenes::FindComponents<Ear>(Inactive::Include).size(), 2u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRectsFollowInTheSameCall) {
    // Turned, scaled and moved at once, so a child's world position is right only if all three are
    // applied.
    const auto frame = Build(R"(
{position: [10, 0], rotation: -90, scale: 2, size: [100, 50],
 children: {Strip: {anchor: stretch-top, pivot: [0.5, 1], size: [-20, 10]}}})");
    EXPECT_NEAR(frame->Euler().z, 270, 1e-3);
    const auto strip = frame->Find("Strip");
    // Stretched across the parent, the strip is as wide as the parent plus its own size: 100 - 20
    // = 80. Its height is its own 10.
    EXPECT_EQ(strip->GetRect().size, Vec2(80, 10));
    frame->SetSizeDelta({200, 100});
    EXPECT_EQ(strip->GetRect().size, Vec2(180, 10));
    // The strip hangs at the top edge, 50 above the middle of the frame. Scaled by 2 and turned by
    // -90 degrees, that is 100 to the right, and 10 + 100 = 110.
    EXPECT_NEAR(strip->Position().x, 110, 1e-3);

    const auto loose = Build("position: [1, 2, 3]");
    loose->SetParent(frame);
    EXPECT_NEAR(glm::distance(loose->Position(), Vec3(1, 2, 3)), 0, 1e-4);
    // To keep its size in the world under a parent scaled by 2, the local scale must be halved.
    EXPECT_EQ(loose->LocalScale(), Vec3(0.5f));
    loose->SetAsFirstSibling();
    EXPECT_EQ(strip->SiblingIndex(), 1);

    const auto placed = Build("position: [1, 2, 3]");
    // Here the local numbers stay as they are, so the node moves in the world instead.
    placed->SetParent(frame, Platform::Keep::LocalPose);
    EXPECT_EQ(placed->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(placed->LocalScale(), Vec3(1));
}

}

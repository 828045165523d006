/*
 * Checks how the container makes, shares, names and fills objects, using a small zoo of types that
 * depend on one another. A Dependency member asks the current builder for its object, either while
 * its owner is made or at a later use, so much here turns on order: what is registered,
 * constructed, built up and initialized first. Errors that are logged and not thrown are collected
 * with TakeErrors, which also shows how often each was told.
 */
#include "base/di/Container.h"

#include "support/EngineTest.h"

using namespace testing;
using namespace VendraDI;

namespace Zoo {

// Only declared, so a Dependency has to compile with an incomplete type. Nothing registers it, so
// asking for it fails.
class NeverDefined;

struct IFood {
    virtual ~IFood() = default;
    virtual int Calories() const = 0;
};
// IFood comes second, so that a wrong pointer conversion shows.
struct Honey : Object, IFood {
    int Calories() const override { return 300; }
};

// Notes how many injections it had when it woke, which shows that the build-up came first and came
// once.
struct Cage : SceneObject, IDependent {
    void OnInjected() override { ++injections; }
    void Awake() override { injectionsAtAwake = injections; }

    Dependency<IFood> Food{this};
    int injections = 0;
    int injectionsAtAwake = 0;
};

// Unlike Cage it isn't an IDependent, so nobody has to tell it of its build-up and its food can
// wait for the first use.
struct Bench : SceneObject {
    Dependency<IFood> Food{this};
};

struct Keeper : DependencyObject {
    Dependency<IFood> Food{this};
    // Members are initialized in the order of their declaration, so this must stay below Food,
    // which it reads.
    int calories = Food->Calories();
};

struct Visitor : DependencyObject {
    Dependency<NeverDefined> Ghost{this};
    Dependency<Zoo::Cage> Cage{this};
};

struct Warden : DependencyObject {
    Dependency<Zoo::Cage> Cage{this};
};

// Hen and Egg fill their dependencies while they are constructed, so making either one starts
// making the other.
struct Hen;
struct Egg : DependencyObject {
    Dependency<Hen> Mother{this};
};
struct Hen : DependencyObject {
    Dependency<Egg> Child{this};
};

// Dog and Tail also need each other, but they are filled after construction, when the container
// already knows them.
struct Tail;
struct Dog : Injectable, IInitializable {
    void Initialize() override;
    Dependency<Tail> Chased{this};
    bool wasWhole = false;
};
struct Tail : Injectable, IDependent {
    void OnInjected() override { injected = true; }
    Dependency<Dog> Owner{this};
    bool injected = false;
};
// Stands below Tail because it reads a member of it, and Tail is still incomplete where Dog is
// declared.
void Dog::Initialize() {
    wasWhole = Chased->injected;
}

}

using namespace Zoo;

class ContainerTest : public EngineTest {
protected:
    ContainerTest() { container.RegisterSingleton<IFood, Honey>(); }

    Container& container = SceneObjectBuilder::Create();
    // Numbers the provided scenes, so that each load gets a document name of its own.
    int loads = 0;
};

TEST_F(ContainerTest, KeysMatchByExactTypeAndName) {
    const auto first = container.Resolve<IFood>();
    EXPECT_EQ(first->Calories(), 300);
    EXPECT_EQ(container.Resolve<IFood>().Get(), first.Get());
    // Honey was registered as IFood, and its own type is not a key.
    EXPECT_FALSE(container.TryResolve<Honey>());
    // An empty name is still a name, and differs from giving none.
    EXPECT_EQ(ErrorOf([&] { container.Resolve<IFood>(""); }), "Can't resolve type Zoo.IFood registered with name \"\"");

    // Registering the key again replaces the singleton, which ends the old object and empties the
    // handle to it. From now on each Resolve makes a new object.
    container.RegisterType<IFood, Honey>();
    EXPECT_FALSE(first);
    const auto fresh = container.Resolve<IFood>();
    EXPECT_NE(container.Resolve<IFood>().Get(), fresh.Get());

    const auto given = std::make_shared<Honey>();
    EXPECT_EQ(container.RegisterInstance<IFood>(given, "jar").Resolve<IFood>("jar").Get(), given.get());
}

TEST_F(ContainerTest, ComponentIsBuiltUpOnceBeforeItWakes) {
    const auto cage = Node::Create("Cage")->AddComponent<Cage>();
    // The component was built up when it was added, so this second call must change nothing.
    cage->BuildUp();
    EXPECT_EQ(cage->injectionsAtAwake, 1);
    EXPECT_EQ(cage->injections, 1);
    EXPECT_EQ(cage->Food.Get(), container.Resolve<IFood>().Get());
}

TEST_F(ContainerTest, ComponentThatWakesBeforeTheBuilderFindsItsDependenciesAtTheirFirstUse) {
    // Leaves no builder until Create is called again, so the fixture's container is not used
    // below.
    Restart();
    Platform::RegisterTypes<Bench, Cage>();
    const auto bench = Node::Create("Bench")->AddComponent<Bench>();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(bench->Food);
    // One that must hear of its build-up can't wait for it.
    Node::Create("Cage")->AddComponent<Cage>();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no builder yet")));

    SceneObjectBuilder::Create().RegisterSingleton<IFood, Honey>();
    EXPECT_EQ(bench->Food->Calories(), 300);
}

TEST_F(ContainerTest, ServiceIsFilledWhileConstructedAndCopiesOutliveIt) {
    // As a type and not a singleton, each Keeper constructed gets its own Honey, so equal pointers
    // below can only come from copying.
    container.RegisterType<IFood, Honey>();
    auto original = std::make_unique<Keeper>();
    EXPECT_EQ(original->calories, 300);
    IFood* const food = original->Food.Get();

    Keeper copy = *original;
    Keeper assigned;
    assigned = *original;
    // The copies must keep the food alive by themselves once the original is gone.
    original.reset();
    EXPECT_EQ(copy.Food.Get(), food);
    EXPECT_EQ(assigned.Food.Get(), food);
    container.BuildUp(copy);
    EXPECT_EQ(copy.Food->Calories(), 300);

    Restart();
    // Its constructor reads the food at once, so without a builder it can't be completed.
    EXPECT_THROW(Keeper(), ContainerException);
}

TEST_F(ContainerTest, MissingSceneObjectIsLookedForAtEachUseAndReportedOnce) {
    Platform::RegisterTypes<Cage>();
    container.RegisterSceneObject<Cage>("Cage");
    Visitor visitor;
    // Both are looked for while the visitor is constructed, in the order of their declaration.
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't resolve type Zoo.NeverDefined for Zoo.Visitor.NeverDefined",
                                          "Can't find game object \"Cage\" for Zoo.Visitor.Cage"));
    EXPECT_FALSE(visitor.Ghost);

    // However often it is asked for, it is logged no more; its uses end their callbacks without a word.
    const Warden second;
    const auto useOften = [&] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(visitor.Cage);
            EXPECT_THROW(container.Resolve<Cage>(), AbsentSceneObject);
            Log::Guard([&] { second.Cage->BuildUp(); });
        }
    };
    useOften();
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // One made later in the same scene, as a copy of a template is, is found at the next use.
    const auto node = Node::Create("Cage");
    // A node of that name without the component still counts as absent, and that was already told
    // in this scene.
    Step();
    useOften();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const auto first = node->AddComponent<Cage>();
    Step();
    EXPECT_EQ(visitor.Cage.Get(), first.Get());
    EXPECT_EQ(second.Cage.Get(), first.Get());

    // Once it has been there, its going is news, told once.
    node->Destroy();
    Step();
    useOften();
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find game object \"Cage\" for Zoo.Cage"));
    const auto replacement = Node::Create("Cage")->AddComponent<Cage>();
    EXPECT_EQ(visitor.Cage.Get(), replacement.Get());
    replacement->GetNode().Destroy();
    Step();

    // In other scenes it is told again, and a question whether it is there is answered quietly.
    const auto load = [&](const std::string& yaml) {
        Platform::Content::Provide("scenes/Zoo" + std::to_string(++loads), yaml);
        Scenes::Load("Zoo" + std::to_string(loads));
        Step();
    };
    load("children: {Cage: {}}");
    EXPECT_FALSE(second.Cage);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const std::string noComponent = "Can't find component \"Zoo.Cage\" of game object \"Cage\" for Zoo.Cage";
    // Each use throws the whole message, but the log gets it once for the scene.
    EXPECT_EQ(ErrorOf([&] { visitor.Cage->BuildUp(); }), noComponent);
    EXPECT_EQ(ErrorOf([&] { second.Cage->BuildUp(); }), noComponent);
    EXPECT_THAT(TakeErrors(), ElementsAre(noComponent));

    load("children: {Cage: {Zoo.Cage: {}}}");
    const auto inScene = Scenes::FindComponent<Cage>();
    EXPECT_EQ(visitor.Cage.Get(), inScene.Get());
    EXPECT_EQ(second.Cage.Get(), inScene.Get());
}

TEST_F(ContainerTest, SingletonsThatConstructEachOtherAreReportedAndThenMeet) {
    // Making the hen makes the egg, which asks for the hen before she is stored. The egg's
    // dependency stays empty for the moment and is filled at its next use, below.
    const auto hen = container.RegisterSingleton<Hen>().RegisterSingleton<Egg>().Resolve<Hen>();
    EXPECT_THAT(TakeErrors(), Contains("Circular construction of singleton Zoo.Hen for Zoo.Egg.Hen"));
    EXPECT_EQ(hen->Child->Mother.Get(), hen.Get());
}

TEST_F(ContainerTest, SingletonIsStoredBeforeItsBuildUpAndInitializedAfter) {
    const auto dog = container.RegisterSingleton<Dog>().RegisterSingleton<Tail>().Resolve<Dog>();
    EXPECT_EQ(dog->Chased->Owner.Get(), dog.Get());
    // True only if the tail had been built up before the dog's Initialize ran.
    EXPECT_TRUE(dog->wasWhole);
}

TEST_F(ContainerTest, ResourceIsCopiedOnceAndAMissingOneReportedOnce) {
    Platform::RegisterTypes<Cage>();
    Platform::Content::Provide("templates/cage", "Zoo.Cage: {}");
    container.RegisterResource<Cage>("cage").RegisterResource<Cage>("nowhere", "lost");
    // The second round must reuse the first copy and stay silent about the missing resource.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(container.Resolve<Cage>());
        EXPECT_FALSE(container.Resolve<Cage>("lost"));
    }
    EXPECT_THAT(Scenes::FindComponents<Cage>(), SizeIs(1));
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't load resource 'nowhere'"));
}

TEST_F(ContainerTest, MaskFinderFollowsPaths) {
    Build("{active: false, children: {Lost: {}}}");
    Build("children: {Off: {active: false, children: {B: {}}}, On: {children: {B: {}}}}")->SetName("A");
    // Each path comes with the path of the node it finds or with the error it gives. A bare name
    // finds B even under the inactive Off, while the star passes Off by and takes On. Lost is not
    // found, as its root is inactive.
    const std::pair<const char*, const char*> cases[] = {
        {"B", "A/Off/B"},
        {"/A/*/B", "A/On/B"},
        {"A/Off", "A/Off"},
        {"Lost", "Can't find game object \"Lost\""},
        {"/On", "Can't find game object \"/On\""},
        {"On/C", "Can't find game object \"/A/On/C\""},
        {"", "Invalid path: "},
        {"/", "Invalid path: /"},
        {"A/", "Invalid path: A/"},
        {"/A//B", "Invalid path: /A//B"},
        {"*/B", "Path can't start with symbol \"*\"!"},
    };
    const Finders::MaskFinder finder;
    for (const auto& [path, expected] : cases) {
        std::string found;
        const std::string error = ErrorOf([&] { found = finder.Find(path)->Path(); });
        // One of the two is empty, so their sum is whichever came out.
        EXPECT_EQ(found + error, expected);
    }
    EXPECT_EQ(finder.Find("On/B", finder.Find("A"))->Path(), "A/On/B");
    // A path that begins at the root can't also begin at a given node.
    EXPECT_THROW(finder.Find("/On", finder.Find("A")), ContainerException);
}

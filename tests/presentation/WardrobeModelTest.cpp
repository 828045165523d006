/*
 * Plays the game from scripted lines and checks which fur, clothes and head parts the pet shows
 * after items are tried on, saved or taken off. Begin has to run before the static helpers are
 * used, since they look for the selector in the running scene. TryOn only selects, PutOn also
 * saves, and Worn reads the outcome from the node tree, so what is shown can be told apart from
 * what is saved.
 */
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/data/Localization.h"
#include "presentation/wardrobe/CustomizationItemSelector.h"
#include "rooms/ObjectSpawner.h"
#include "support/PlayTest.h"

using namespace Tofkin;
using namespace Tofkin::Customization;
using testing::UnorderedElementsAre;

namespace {

class WardrobeModelTest : public PlayTest {
protected:
    // The given lines go before the include, so the state and content they set are in place when
    // the included script runs.
    void Begin(const std::string& given = "") { Lines(given + "\ninclude common/returning-player.play"); }

    // Searched for at each call, so the helpers still work after a script line such as restart.
    static CustomizationItemSelector& Pet() { return *Scenes::FindComponent<CustomizationItemSelector>(); }
    static const CustomizationItemsConfig& Catalogue() {
        return *Pet().ConfigProviderProxy->ConfigProvider().CustomizationItemsConfig;
    }
    static void TryOn(std::string_view id) { Pet().SelectItem(Catalogue().GetItem(id)); }
    static void PutOn(std::string_view id) {
        TryOn(id);
        Pet().SaveItems();
    }
    // The ids of the clothes on the pet, and the name of its fur.
    static std::vector<std::string> Worn() {
        std::vector ids{Pet().GetComponentInChildren<Platform::Renderer>()->SharedMaterial()->name};
        for (const auto& piece : Pet().GetComponentsInChildren<Spawner::ClothesObject>())
            ids.push_back(piece->Id);
        return ids;
    }
    static Ref<Node> Head(const Node& skeleton) { return skeleton.Find("Size/Root/Centre/Hips/Chest/Head"); }
    static bool Shows(std::string_view part) {
        return Head(*Pet().GetNode().Find("Skeleton"))->Find(part)->IsActiveSelf();
    }
};

TEST_F(WardrobeModelTest, EveryItemOfTheCatalogueHasANameAndShows) {
    Begin();
    // Keeps the loop below from passing on an empty or shortened catalogue.
    ASSERT_GE(Catalogue().Items().size(), 21u);
    for (const auto& item : Catalogue().Items()) {
        Pet().SelectItem(item);
        Step();
        // A substring is enough because Worn gives clothes by id but the fur by its material, as
        // in skin_panda for panda.
        EXPECT_THAT(Worn(), testing::Contains(testing::HasSubstr(item->Id)));
        EXPECT_TRUE(Platform::Localization::Has(item->LocalizationKey)) << item->Id;
    }

    // A fur is found by a part of its name, so one id inside another fur's name would dress the pet in that one.
    std::vector<std::string> furs;
    for (const auto& item : Catalogue().SingleItems)
        if (item->Category == Categories::Skin)
            furs.push_back(item->Id);
    ASSERT_GE(furs.size(), 2u);
    for (const std::string& fur : furs) {
        const auto material = Pet().ObjectSpawner->GetSkinMaterial(fur);
        ASSERT_TRUE(material) << fur;
        // The fur is compared with itself too, so the name must hold its own id and no other: a
        // second fur with the id pan would fail on skin_panda.
        for (const std::string& other : furs)
            EXPECT_EQ(material->name.find(other) != std::string::npos, other == fur) << material->name << " " << other;
    }
}

TEST_F(WardrobeModelTest, OnlyTheSavedOutfitLastsAndBedMeansPajamas) {
    Begin();
    for (const char* id : {"panda", "hat-beanie", "sailor"})
        PutOn(id);
    EXPECT_FALSE(Shows("EarLeft") || Shows("EarRight") || Shows("Tuft"));
    // Neither piece is saved, so trying on the cap drops the glasses. The cap stands in for the
    // beanie, which had hidden the ears.
    TryOn("sunglasses");
    TryOn("hat-cap");
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_panda", "hat-cap", "sailor"));
    EXPECT_TRUE(Shows("EarLeft"));

    Lines("tap FatigueButton\nwait 1.1");
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_panda", "pajamas"));
    // The restart brings back what PutOn saved, so neither the cap nor the pajamas have replaced
    // it.
    Lines("restart\nwait-for HungerButton");
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_panda", "hat-beanie", "sailor"));

    // In the tests that never tap FatigueButton a bare body gets the scarf; here it gets the
    // pajamas.
    Pet().DeselectItem(Catalogue().GetItem("sailor"));
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_panda", "hat-beanie", "pajamas"));
}

TEST_F(WardrobeModelTest, ACostumeGivesWayOnlyInItsChangeableSlots) {
    Begin("given-content config/wardrobe MultipleItems [{Id: open, Slots: [{Id: dragon-suit, Changeable: true}, "
          "{Changeable: true}, {Id: dragon-hood, Changeable: true}, {}]}]");
    for (const char* id : {"polar", "sunglasses", "open"})
        PutOn(id);
    // The empty second slot is changeable and lets the saved sunglasses through. The empty last
    // slot is not, so the polar fur gives way to skin_honey.
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_honey", "sunglasses", "dragon-suit", "dragon-hood"));

    // The fur slot is not changeable, so the whole costume comes off and the bare body gets the
    // scarf. Nothing is saved, which is why the cap below meets the costume again and replaces
    // just its hood.
    TryOn("panda");
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_panda", "sunglasses", "scarf"));
    PutOn("hat-cap");
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_honey", "sunglasses", "dragon-suit", "hat-cap"));

    // The suit is its last piece.
    PutOn("tutu");
    // The fur stays skin_honey: the polar fur saved before the costume does not come back with the
    // costume's end.
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_honey", "sunglasses", "tutu", "hat-cap"));
    EXPECT_EQ(Pet().GameStateProvider->ClothesParams().MultipleItemId, std::nullopt);
}

TEST_F(WardrobeModelTest, AnItemWithoutATemplateLeavesThePetDecent) {
    AllowError("Prefab for Item with id = 'lost' cannot be found.");
    Begin("given-content config/wardrobe SingleItems [{Id: lost, Category: Body}]\n"
          "given ItemsParams.ClothesParams.MultipleItemId unknown");
    TryOn("lost");
    EXPECT_THAT(Worn(), UnorderedElementsAre("skin_honey", "scarf"));
    Lines("expect log \"Prefab for Item\"");
}

TEST_F(WardrobeModelTest, ClothesMoveWithThePetAndAreNotMadeTwice) {
    Begin();
    TryOn("hat-crown");
    const Ref<Node> skeleton = Pet().GetNode().Find("Skeleton");
    // New clothes are expected as the last child of the skeleton, so this is read right after
    // TryOn.
    const Ref<Node> crown = skeleton->Children().back();
    const Vec3 before = Head(*crown)->Position();

    TryOn("hat-crown");
    Lines("tap TouchFootLeft@0,0\nwait 0.25");
    // The reference would be null if the second TryOn had destroyed the crown to make another.
    ASSERT_TRUE(crown);
    // Shows that the pose really changed, without which the next check would prove little. The
    // crown has bones of its own under the same path, and its head must stay on the pet's.
    EXPECT_GT(glm::distance(Head(*crown)->Position(), before), 0.2);
    EXPECT_LT(glm::distance(Head(*crown)->Position(), Head(*skeleton)->Position()), 0.001);
}

}

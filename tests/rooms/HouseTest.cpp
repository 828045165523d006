/*
 * Plays the house's rooms in the running game and checks what the player would see, hear and own.
 * A test comes home as a returning player, drives the game with script lines and taps, and between
 * them reads or alters the live state and services behind the screen. Those come out of the
 * container on each request, so a test that quits and comes home again asks the new game rather
 * than the old one. Much of it turns on timing: a build is started through its controller, game
 * time is passed, and the windows, rooms, money and saved state are compared afterwards.
 */
#include "base/di/Container.h"
#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Slider.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/pet/AgeController.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "rooms/ObjectSpawner.h"
#include "rooms/house/NavigationObject.h"
#include "rooms/house/Playroom.h"
#include "rooms/house/RoomObjects.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/upgrades/TimeUpgradeController.h"
#include "rooms/viewers/ItemViewer.h"
#include "rooms/viewers/NewItemsCounter.h"
#include "support/PlayTest.h"
#include "ui/UiController.h"

using namespace Tofkin;

namespace {

class HouseTest : public PlayTest {
protected:
    void ComeHome(const std::string& given = "") { Lines(given + "\ninclude common/returning-player.play"); }

    template <class T> static VendraDI::Resolved<T> The() { return SceneObject::Builder().Resolve<T>(); }
    static GameState::GameState& State() { return The<GameStateProvider>()->GameState(); }
    static EnviromentEnum Room() { return The<EnvironmentStateController>()->CurrentState(); }
    static const auto& Furniture() { return *The<ConfigProviderProxy>()->ConfigProvider().UpgradableItemsConfig; }
    // Hands the item straight to the controller, so no upgrade window is opened and no payment
    // button is tapped.
    static void Build(std::string_view id) { The<TimeUpgradeController>()->AddUpgrade(Furniture().Find(id)); }
    // Climbs from the node itself, so a node counts as under itself too. The const_cast only lets
    // the parents be walked, and nothing is changed.
    static bool Under(const Node& node, const Node& top) {
        for (Ref<Node> up = &const_cast<Node&>(node); up; up = up->Parent())
            if (up.Get() == &top)
                return true;
        return false;
    }
    // A toy of the room that a tap only makes wiggle and sound.
    static bool OnlyWiggles(const Node& node) {
        // A handler of a class derived from InteractiveObject passes as well, and so does a node
        // with no click handler, since all_of holds for an empty range.
        return std::ranges::all_of(node.GetComponents<Platform::IPointerClickHandler>(), [](const auto& handler) {
            return dynamic_cast<const Environment::InteractiveObject*>(handler.Get()) != nullptr;
        });
    }
    // Ends one step past the rug that the category opens with, so the buttons tapped next are
    // those of a rug not yet owned.
    void OpenRug() { Lines("tap UpgradeButton\n tap ThisRoom\n tap Categories/Rug\n tap Panel/Next"); }
};

TEST_F(HouseTest, EveryPlaceHasThreeChoicesThatCanBeShown) {
    ComeHome();
    const auto spawner = The<Spawner::ObjectSpawner>();
    const auto viewer = The<ItemViewer>();
    size_t places = 0;
    for (const auto& room : State().UpgradeParams.UpgradeState)
        for (const auto& place : room.CategoryParams) {
            ++places;
            const auto items = Furniture().ItemsOf(room.Enviroment, place.Category);
            ASSERT_EQ(items.size(), 3u) << EnumName(place.Category);
            // The counter moves on only in the check of Order, after AvailableOnStart has used it:
            // the first item is compared with true and 0, the second with false and 1, the third
            // with false and 2. Swapping the two checks would shift the first of them by one.
            for (int order = 0; const auto& item : items) {
                SCOPED_TRACE(item->Id);
                EXPECT_EQ(item->AvailableOnStart, order == 0);
                EXPECT_EQ(item->Order, order++);
                EXPECT_TRUE(item->Icon);
                // An id that can't be spawned throws, as "piano" does at the end, so this fails
                // for an item without its object. What is spawned is destroyed at once, to keep
                // the objects from piling up in the room.
                spawner->SpawnItem(item->Id, {})->Destroy();
                // Bathroom items need a second object, spawned by DerivedId.
                if (room.Enviroment == EnviromentEnum::Bathroom)
                    spawner->SpawnItem(item->DerivedId, {})->Destroy();
                if (std::dynamic_pointer_cast<CustomizationItem>(item)) {
                    EXPECT_TRUE(viewer->GetItemIcon(viewer->GetItem(item->Id)));
                    EXPECT_EQ(viewer->GetItemName(item), item->Description);
                } else {
                    // The viewer has icons only for customization items; asking with another kind
                    // must throw rather than return an empty picture.
                    EXPECT_THROW(viewer->GetItemIcon(item), std::out_of_range);
                }
            }
        }
    // Makes sure that the loops ran: 17 places of three items are 51 items checked, where an empty
    // state would pass everything above.
    EXPECT_EQ(places, 17u);
    EXPECT_THROW(spawner->SpawnItem("piano", {}), std::logic_error);
}

TEST_F(HouseTest, CloseUpsShowThePlacedBathroomAndLostItemsGiveWayToTheFirst) {
    ComeHome();
    // Returns a reference, so that the assignments below land in the game state; returned by
    // value, they would change a copy.
    const auto place = [](UpgardableItems::Categories category) -> auto& {
        return State().UpgradeParams.FindPlace(EnviromentEnum::Bathroom, category)->EnvironmentItem;
    };
    // Both are set before the bathroom is opened. The second bathtub is a real item, while the
    // floor gets a bare one whose id is not in the furniture, as when a save names an item that is
    // gone.
    place(UpgardableItems::Categories::Bathtub_Bathroom) = Furniture().Find("bathroom-bathtub-2");
    (place(UpgardableItems::Categories::Floor_Bathroom) = std::make_shared<CustomizationItem>())->Id = "withdrawn";
    Lines("tap PurityButton\n tap Back/Bathtub\n expect visible Bath/Bathtub/bathtub-2-close");
    EXPECT_TRUE(Find("Bath/Back/Floor/floor-0"));
    // The close-up has replaced the bathroom's camera rather than added its own beside it.
    ASSERT_EQ(Platform::Camera::All().size(), 1u);
    EXPECT_TRUE(Platform::Camera::Main()->GetNode().PathEndsWith("Bath/CameraRig/Camera"));
}

TEST_F(HouseTest, RoomObjectsObeyTheirLocks) {
    ComeHome();
    Tap("PurityButton");
    const auto tub = Find("Back/Bathtub")->GetComponent<Environment::NavigationObject>();
    std::vector<EnviromentEnum> heard;
    // Notes the room at the moment of the call. The list must end as Bath alone, so just one of
    // the three taps gets through, and the room has already changed when the listener hears of it.
    tub->AddListener({this, [&] { heard.push_back(Room()); }});

    tub->BlockClick = true;
    Tap("Back/Bathtub");
    tub->BlockClick = false;
    // The second lock: BlockClick is off again here, so it is the pet being in bed that holds the
    // tub.
    State().CharacterParams.Fatigue.SetInBed(true);
    Lines("tap Back/Bathtub\n expect not sound SFX0039_Bath");
    State().CharacterParams.Fatigue.SetInBed(false);
    Tap("Back/Bathtub");
    EXPECT_THAT(heard, testing::ElementsAre(EnviromentEnum::Bath));

    // With the tutorial unfinished the wardrobe still answers with its sound, but the room stays
    // the same.
    The<EnvironmentStateController>()->ChangeState(EnviromentEnum::Playroom);
    State().TuttorialComplete = false;
    Lines("tap Back/Wardrobe\n expect sound SFX0069_Wear");
    EXPECT_EQ(Room(), EnviromentEnum::Playroom);
}

TEST_F(HouseTest, TheAlbumShowsPacksBeforeStickersAndAnnouncesThemOnce) {
    ComeHome();
    auto& album = State().AlbumParams;
    album.AddStickerPacks(1);
    album.AddNewSticker("kite-1");
    album.HasNew = true;
    // A pack and a new sticker are both waiting, and only the pack may turn.
    Lines("tap HungerButton\n tap HappinessButton\n wait 0.5\n expect visible FloatingSticker\n"
          "expect visible RotatingPack\n expect hidden RotatingSticker");
    EXPECT_FALSE(album.HasNew);
    // With the one pack gone, the sticker gets its turn once the album checks again.
    album.DecrementStickerPacks();
    Scenes::FindComponent<Environment::Album>()->CheckStickers();
    Lines("wait 0.1\n expect hidden RotatingPack\n expect visible RotatingSticker");
}

TEST_F(HouseTest, TheConsoleCyclesItsPicturesOnEveryVisit) {
    ComeHome();
    Lines("tap HungerButton\n tap HappinessButton\n wait 1");
    // The looks fall 1, 6, 11 and 16 seconds after the room is opened. The fourth name repeats the
    // first, which shows that the round is three pictures long.
    for (const char* name : {"memory", "birds", "labyrinth", "memory"}) {
        EXPECT_THAT(Find("Body/Screen")->GetComponent<Platform::SpriteRenderer>()->picture.Name(),
                    testing::EndsWith(name));
        Wait(5);
    }
}

TEST_F(HouseTest, AReloadedBuildKeepsItsNameAndLengthAndHoldsUpOthers) {
    ComeHome();
    Build("bedroom-lamp-1");
    Lines("restart 20\n wait-for UpgradeButton\n wait 1.1");
    OpenRug();
    // The rug is refused while the lamp is being built: the coins stay at 50, and the notice still
    // knows the lamp's name after the restart.
    Lines("tap Actions/Build\n tap ForCoins\n expect text StillBuilding/**/Name \"Toadstool lamp\"\n"
          "expect state Money._money.Soft == 50");
    const auto bar = Find("StillBuilding/**/Countdown")->GetComponent<Platform::Slider>();
    // The bar spans the whole 60 seconds of the build, not the part that was left when the game
    // restarted.
    EXPECT_EQ(bar->MaxValue(), 60);
    // Gone within 45 seconds, less than the full 60, so the time before the restart counts. The
    // same button then sells the rug for 40 coins, from 50 to 10.
    Lines("wait-gone StillBuilding 45\n tap ForCoins\n expect state Money._money.Soft == 10");
}

TEST_F(HouseTest, ABuildFinishedEarlyIsGivenOnceAndKeepsTheWindow) {
    ComeHome();
    Build("playroom-rug-1");
    // The wait of 70 seconds runs past the moment when the rug would have been ready by itself,
    // which is when a second completion would show. The upgrade window must also still be open
    // then.
    Lines("restart\n wait-for UpgradeButton\n wait 1.1\n tap UpgradeButton\n tap ThisRoom\n tap Categories/Rug\n"
          "tap Actions/Finish\n wait-for Place/Placed\n expect hidden Rug/Building\n wait 70\n"
          "expect state Money._money.Hard == 8\n expect visible PlayroomUpgrades");
    EXPECT_TRUE(State().UpgradeParams.TimeUpgrades.empty());
    // One item and a single bonus of 2: the timer's own end has added nothing to what finishing
    // early gave.
    EXPECT_EQ(State().UpgradeParams.AvailableItems().size(), 1u);
    EXPECT_EQ(State().CharacterParams.Experience.Bonus, 2);
}

TEST_F(HouseTest, ABuildEndsWithItsSceneAndLeavesTheNextSaveAlone) {
    ComeHome();
    Build("bedroom-lamp-1");
    // The list is emptied while the controller's build is still running, as if a save without that
    // build had been loaded. If the build outlived its scene, the lamp would turn up in this state
    // after its 60 seconds.
    State().UpgradeParams.TimeUpgrades.clear();
    Tap("HungerButton");
    Scenes::Load("Empty");
    Wait(70);
    EXPECT_TRUE(State().UpgradeParams.AvailableItems().empty());
}

TEST_F(HouseTest, TheEffectLeavesAnotherWindowAloneWhenItsOwnHasClosed) {
    ComeHome();
    Build("playroom-rug-1");
    // The dust is still on the old rug when its window is closed and the settings are opened.
    // After 2.5 seconds the new rug lies there, and the settings have not been closed along with
    // the effect.
    Lines("wait-for rug-0/Dust 65\n back\n tap SettingsButton\n wait 2.5\n expect visible Settings\n"
          "expect visible Rug/rug-1");
}

TEST_F(HouseTest, AFinishedBuildWaitsForThePopupAndThenLeadsToItsRoom) {
    ComeHome();
    Build("bedroom-lamp-1");
    // The lamp is ready after 60 seconds, while the upgrade window is still open at 65: no sound
    // may play yet. Going back releases the celebration, which brings the player to the bedroom.
    Lines("tap UpgradeButton\n wait 65\n expect not sound SFX0100_UpgradeAction\n back\n wait-for BedroomLamp/Stars 3");
    EXPECT_EQ(Room(), EnviromentEnum::Bedroom);
}

// Whatever the save has lost, no payment is taken for an item that would then have nowhere to stand.
TEST_F(HouseTest, NothingIsSoldThatTheHouseHasNoPlaceFor) {
    using enum UpgardableItems::Categories;
    // Two ways to pay with crystals: for an ordinary build, and for an item behind a level lock.
    const std::pair<UpgardableItems::Categories, const char*> purchases[] = {
        {Rug_PlayRoom, "tap Categories/Rug\n tap Panel/Next\n tap Actions/Build\n tap ForCrystals"},
        {Computer_Playroom, "tap Categories/Computer\n tap Panel/Next\n tap Actions/Lock\n"
                            "tap LevelLockWindow/**/BuyButton"},
    };
    for (const auto& [category, taps] : purchases) {
        SCOPED_TRACE(EnumName(category));
        // Each purchase gets its own game, since the place is erased from the state. The 100
        // crystals make sure that a lack of money isn't what stops it.
        ComeHome(R"(given Money._money {"Soft":0,"Hard":100})");
        auto& playroom = State().UpgradeParams.UpgradeState.at(0).CategoryParams;
        // Erased before the upgrade window is opened, so that the window meets a save that lacks
        // the place.
        std::erase_if(playroom, [&](const auto& place) { return place.Category == category; });
        Lines(fmt::format("allow-error \"is not sold\"\n forget\n tap UpgradeButton\n tap ThisRoom\n {}\n wait 3\n"
                          "expect log \"is not sold: the saved game has no place for {}\"\n"
                          "expect state Money._money.Hard == 100",
                          taps, EnumName(category)));
        // The item was neither given nor put under construction.
        EXPECT_TRUE(State().UpgradeParams.AvailableItems().empty());
        EXPECT_TRUE(State().UpgradeParams.TimeUpgrades.empty());
        Lines("quit");
    }
}

TEST_F(HouseTest, LockedAndDearItemsAreBoughtForCrystals) {
    ComeHome(R"(given Money._money {"Soft":0,"Hard":100})");
    OpenRug();
    // With no coins, ForCoins leads to a window that offers to pay otherwise, and PayButton there
    // starts the build.
    Lines("tap Actions/Build\n tap ForCoins\n tap PayButton\n wait-for Actions/Finish 2\n expect hidden BuyUpgrade\n"
          "tap Categories/Computer\n tap Panel/Next\n tap Actions/Lock");
    // Its price for having it at once is 10 crystals, and the levels up to its fourth cost 4.
    const int crystals = State().Money.GetMoneyVal(Currencies::Hard);
    Lines("tap LevelLockWindow/**/BuyButton\n"
          "wait-for computer-1/Stars 3\n expect visible Place/Placed\n expect hidden Tobbo\n"
          "back\n wait-for Tobbo 1\n expect visible computer-1");
    // The balance was read after the rug had been paid for, so the difference is the computer's
    // price alone.
    EXPECT_EQ(State().Money.GetMoneyVal(Currencies::Hard), crystals - 14);
}

TEST_F(HouseTest, CountersFollowTheStateThatWasLoadedLast) {
    ComeHome();
    Scenes::Load("Empty");
    Wait(8);
    std::vector<int> kitchen, total;
    const auto counter = The<NewItems::NewItemsCounter>();
    EXPECT_EQ(counter->GetNewItemsCount(), 0);
    counter->GetSubjectCountChanged(NewItems::Categories::Kitchen).Subscribe(this, [&](int n) {
        kitchen.push_back(n);
    });
    counter->SubjectCountChanged.Subscribe(this, [&](int n) { total.push_back(n); });
    State().UpgradeParams.AddNewItem("kitchen-window-1");
    State().UpgradeParams.AddNewItem("bedroom-bed-1");
    State().AlbumParams.AddNewSticker("kite-1");
    // Just two calls, both with 1: subscribing doesn't send the current 0, and a count equal to
    // the last one is sent again.
    EXPECT_THAT(kitchen, testing::ElementsAre(1, 1));
    // How often the total is sent is left open; it must pass through 2 and end at 3, for the
    // window, the bed and the sticker.
    EXPECT_THAT(total, testing::Contains(2));
    EXPECT_EQ(total.back(), 3);
}

TEST_F(HouseTest, BirdsWaitForTheUpgradeWindowAndGoWithTheRoom) {
    ComeHome();
    // Forty seconds with the upgrade window open bring no duckling, and closing it brings one
    // within 20.
    Lines("tap UpgradeButton\n tap Room1\n wait 40\n expect hidden Duckling\n back\n wait-for Duckling/Float 20\n"
          "tap HungerButton\n tap PurityButton");
    // Inactive nodes are searched too, so a duckling that was merely hidden would be found.
    EXPECT_FALSE(Scenes::FindNode("Duckling(Clone)", Inactive::Include));

    // Other birds share its voice.
    Lines("forget");
    // Played by the test itself after the log was forgotten, so the sound expected next can't be
    // an earlier one of the duckling's.
    SoundExtensions::Play(Sound::SFX0056_BirdCalm);
    Lines("expect sound SFX0056_BirdCalm");
}

// It comes down out of sight, and then nothing that a child can tap lies under it, on either screen, all through its
// swing. The room's toys that only wiggle when tapped, such as the window, may lie under it.
TEST_F(HouseTest, TheSwingBirdCoversNoControl) {
    // A narrow screen of 9:16 and a wide one of 3:4, which lay the controls out differently around
    // the same room.
    for (const char* size : {"540 960", "720 960"}) {
        SCOPED_TRACE(size);
        // The doubled braces come out of fmt::format as single ones. The short pause makes the
        // visit come soon.
        ComeHome(fmt::format(
            "device size {}\n given-content config/visiting-birds Pauses [{{RoomState: Playroom, Pause: 1}}]", size));
        Lines("wait-until animation SwingBird on_top_playroom");
        Shot(fmt::format("swing-bird-coming-{}.png", size));
        const Ref<Node> bird = Find("SwingBird");
        // The rectangle is measured once, before the swing; covered adds up the bird's pixels
        // inside it over all the looks.
        struct Control {
            std::string name;
            Platform::Rect rect;
            int covered = 0;
        };
        std::vector<Control> controls;
        for (const auto& [node, place] : Play::Targets::AllReachable())
            if (!Under(*node, *bird) && !OnlyWiggles(*node) && !Play::Targets::WhyHidden(*node))
                controls.push_back({Play::Targets::NameOf(*node), Play::Targets::ScreenRect(*node)});
        // Two known controls must be in the list, since an empty one would let the last check pass
        // without testing anything.
        ASSERT_THAT(controls, testing::Contains(testing::Field(&Control::name, "Album")));
        ASSERT_THAT(controls, testing::Contains(testing::Field(&Control::name, "TreasureOffer")));

        // The room alone, with and without the bird, shows where it is.
        const auto canvases = Scenes::FindComponents<Platform::Canvas>();
        // Scaling the bird to nothing hides it without deactivating it, and its own scale is put
        // back after the capture. The canvases are switched off so that the interface doesn't hide
        // the bird.
        const auto room = [&](bool withBird) {
            const Vec3 scale = bird->LocalScale();
            bird->SetLocalScale(withBird ? scale : Vec3(0));
            for (const auto& canvas : canvases)
                canvas->SetEnabled(false);
            const Platform::Bitmap picture = Platform::Graphics::Capture();
            bird->SetLocalScale(scale);
            for (const auto& canvas : canvases)
                canvas->SetEnabled(true);
            return picture;
        };
        const auto look = [&] {
            int birdPixels = 0;
            // No frame is stepped between the two captures, so the pixels that differ are the
            // bird's.
            const Platform::Bitmap with = room(true), without = room(false);
            for (int y = 0; y < with.height; ++y)
                for (int x = 0; x < with.width; ++x) {
                    if (std::memcmp(with.At(x, y), without.At(x, y), 3) == 0)
                        continue;
                    ++birdPixels;
                    // The pixel's centre, with y turned round because bitmap rows run downwards
                    // and screen rectangles upwards: in a picture 960 high, row 0 becomes 959.5
                    // and row 959 becomes 0.5.
                    const Vec2 place(x + 0.5f, with.height - y - 0.5f);
                    for (Control& control : controls)
                        control.covered += control.rect.Contains(place);
                }
            return birdPixels;
        };
        EXPECT_EQ(look(), 0) << "it comes from out of sight";

        Lines("wait-until animation SwingBird on_top_start");
        Shot(fmt::format("swing-bird-{}.png", size));
        int birdPixels = 0;
        // Looks at every tenth frame for three seconds of the swing; the counter and Step must
        // advance by the same amount. At 60 frames a second that would be 18 looks.
        for (int frame = 0; frame < 3 * FrameRate; frame += 10, Step(10))
            birdPixels += look();
        // The sum over all the looks proves that the bird was really in view, without which zero
        // covered pixels would mean nothing.
        EXPECT_GT(birdPixels, 10000);
        for (const Control& control : controls)
            EXPECT_EQ(control.covered, 0) << control.name;
        Lines("quit");
    }
}

TEST_F(HouseTest, TheSleepingOwletStaysUntilThePetWakes) {
    ComeHome("given CharacterParams.Fatigue.Value 30");
    auto& fatigue = State().CharacterParams.Fatigue;
    fatigue.SetSleeping(true);
    fatigue.SetInBed(true);
    // The owlet must still be asleep 0.2 seconds after the return, too soon for a new one to have
    // been waited for.
    Lines("tap FatigueButton\n wait-for SleepyOwlet 15\n tap HungerButton\n tap FatigueButton\n wait 0.2\n"
          "expect animation SleepyOwlet sleep");
    fatigue.SetSleeping(false);
    Lines("wait-gone SleepyOwlet 3\n expect sound SFX0113_Pelko_Alarm\n wait-for Owlet 15");
}

TEST_F(HouseTest, ThePetIsDressedForARoomThatGreetsItWithNewFurniture) {
    ComeHome();
    Build("bedroom-lamp-1");
    // The lamp is finished before the bedroom is opened, so the greeting with stars and the pet's
    // change into pajamas happen on the same entry.
    Lines("wait 65\n tap FatigueButton\n wait-for BedroomLamp/Stars 3\n wait-for Bedroom/**/Tobbo 1\n"
          "expect visible Bedroom/**/pajamas*");
}

TEST_F(HouseTest, APetOfFatigueEightyOrMoreTurnsTheLightBackOn) {
    // The two sides of the limit: exactly 80 already counts as rested, and 79.9 doesn't.
    for (const auto& [fatigue, sleeps] : {std::pair{80.f, false}, {79.9f, true}}) {
        SCOPED_TRACE(fatigue);
        ComeHome();
        Lines("tap FatigueButton\n wait 1");
        // Set right before the tap, so that the pet decides on this value and not on one that has
        // drifted since coming home.
        The<GameStateProvider>()->Fatigue().Value = fatigue;
        Lines("tap BedroomLamp\n wait 0.7");
        EXPECT_EQ(State().CharacterParams.Fatigue.Sleeping(), sleeps);
        Lines(sleeps ? "expect not animation Bedroom/**/Tobbo turn_on_light"
                     : "expect animation Bedroom/**/Tobbo turn_on_light");
        Quit();
    }
}

TEST_F(HouseTest, APetThatWakesElsewhereJoinsTheChildOnceNoWindowIsOpen) {
    const std::string asleep = R"(given CharacterParams.Fatigue {"Value": 30, "Sleeping": true, "InBed": true})";
    ComeHome(asleep);
    Lines("expect visible AsleepElsewhere\n away 36000\n wait-for Playroom/**/Tobbo 10\n quit");

    ComeHome(asleep);
    // The same waking with the settings open over the kitchen: the pet stays away for as long as
    // they are, then comes within a second, out of bed and without a second set of plates.
    Lines(
        "tap HungerButton\n tap SettingsButton\n away 36000\n wait 2\n expect hidden Tobbo\n back\n"
        "wait-for Kitchen/**/Tobbo 1\n expect state CharacterParams.Fatigue.InBed == false\n expect count Plates == 1");
}

TEST_F(HouseTest, APetThatGrowsUpInItsSleepEndsAtItsNewAgeAndSleepsOn) {
    ComeHome(R"(given CharacterParams.Fatigue {"Value": 5, "Sleeping": true, "InBed": true})");
    Lines("tap FatigueButton");
    // The potion is given while the pet sleeps, so it has to leave the bed for the growing scene
    // and return to it afterwards.
    The<AgeController>()->UsePotion(4);
    Lines("wait 5\n expect animation Grow/**/Tobbo grow\n expect hidden Asleep");
    // The animator already has the new age while the growing is still shown.
    EXPECT_EQ(Scenes::FindComponent<CharacterAnimationController>()->Animator()->GetFloat("Age"), 4);
    Lines("wait-for Asleep 6\n wait 0.5\n expect animation Bedroom/**/Tobbo sleep");
}

TEST_F(HouseTest, TheCartCountsNewStoresUntilTheyHaveBeenSeen) {
    ComeHome();
    const auto& store = The<ConfigProviderProxy>()->ConfigProvider().EatConfig->FoodStores.front();
    State().ItemsParams.FoodParams.AddNewStore(store.Name);
    Lines("expect text ShopButton/New \"1\"");
    State().ItemsParams.FoodParams.RemoveNewStore(store.Name);
    // At zero the badge disappears instead of showing a 0.
    Lines("expect hidden ShopButton/New/Badge");
}

}

/*
 * Plays the main screen as a user would and checks what it shows against the game state behind it.
 * Scripts passed to Lines set up the save and device, start the game and tap through it, while C++
 * code between them reads components or pushes changes into the state. Most tests start from the
 * same returning-player script, so whatever a test needs in the save or on the device is given
 * before that include.
 */
#include "core/hints/StateHintController.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/voice/SimpleVoiceListener.h"
#include "support/PlayTest.h"
#include "ui/ReplayKitController.h"
#include "ui/UiController.h"
#include "ui/loading/SceneLoaders.h"
#include "ui/loading/StartLogoController.h"
#include "ui/widgets/ToggleWithClick.h"

using namespace Tofkin;

struct MainInterfaceTest : PlayTest {
    float Bar(const std::string& name) const {
        return Find(name)->GetComponentInChildren<Platform::Slider>()->GetValue();
    }
    bool IsRed(const std::string& name) const {
        const Color color = Find(name + "/Bar/Fill")->GetComponent<Platform::Image>()->color;
        return color.r > color.g;
    }
    // Looked up afresh at each call, so that a test that starts the game again doesn't keep hold
    // of the earlier state.
    static Tofkin::GameState::GameState& State() { return *GameStateProvider::Loaded(); }
};

TEST_F(MainInterfaceTest, ShowsTheSavedGameAndFollowsIt) {
    Lines(R"(given-content config/levels Levels [{LevelVal: 2, Experience: 40}, {LevelVal: 3}, {LevelVal: 4}]
             given CharacterParams.Experience {"Level": 2, "Value": 10}
             given CharacterParams.Purity.Value 10
             given CharacterParams.Hunger.Value 30
             include common/returning-player.play
             expect text LevelButton/Level "2")");
    // Level 2 asks for 40 experience and the save has 10, which makes 25 percent.
    EXPECT_EQ(Bar("LevelButton"), 25);
    // The purity numbers fit a mean of Purity and PurityFace: (10 + 100) / 2 = 55 here, and (10 +
    // 40) / 2 = 25 once the face loses 60 below.
    EXPECT_EQ(Bar("PurityButton"), 55);
    EXPECT_TRUE(IsRed("HungerButton"));
    EXPECT_FALSE(IsRed("PurityButton"));

    Character::CharacterParams& pet = State().CharacterParams;
    // Subjects take changes, not new values. 30 + 200 is cut to 100 before the 5 is taken off,
    // hence 95; an uncut sum would still stand at the maximum.
    pet.Hunger.Subject.OnNext(200);
    pet.Hunger.Subject.OnNext(-5);
    pet.PurityFace.Subject.OnNext(-60);
    EXPECT_EQ(Bar("HungerButton"), 95);
    EXPECT_EQ(Bar("PurityButton"), 25);
    EXPECT_FALSE(IsRed("HungerButton"));
    EXPECT_TRUE(IsRed("PurityButton"));

    // The coins were at 50, so the label must follow to 57.
    State().Money.AddMoney(Currencies::Soft, 7);
    pet.Experience.AddBonus(2.5f);
    Lines("expect text Coins/Amount \"57\"\n expect text BonusButton/Tag/Amount \"2.5\"");
}

TEST_F(MainInterfaceTest, WithoutTheMicrophoneTheVoiceStaysOff) {
    // The preference and permission have to be set before the game starts in the include. The
    // refused tap must leave the toggle deaf and store nothing. A null check also passes for a key
    // that nobody writes, so the odd spelling of the preference has to match the one the toggle
    // uses.
    Lines(R"(given-device-pref NEVER_ASK_PERMISSIONS_RECORD 1
             device permission android.permission.RECORD_AUDIO
             include common/returning-player.play
             tap VoiceToggle@0,0
             expect visible VoiceToggle/Deaf
             expect pref VoiceToogle == null
             wait-for MessageWindow
             expect text Message contains "microphone"
             expect text MessageWindow/**/Title ""
             tap MessageWindow/**/OkButton
             wait-gone MessageWindow)");
}

TEST_F(MainInterfaceTest, TheLogoNeverRepeatsItsPictureOrHint) {
    std::string picture, hint;
    for (int i = 0; i < 6; ++i) {
        Restart();
        const auto logo = WaitFor("StartLogo")->GetComponent<StartLogoView>();
        // The exchange hands back the picture of the previous round while storing the new one, so
        // neighbouring rounds are compared. In the first round the old value is empty and the
        // check passes by itself; the fixed first picture is tested below instead.
        EXPECT_NE(std::exchange(picture, logo->Image->picture.Name()), logo->Image->picture.Name());
        const std::string shown = Play::Targets::TextsOf(logo->GetNode()).at(0);
        EXPECT_NE(std::exchange(hint, shown), shown);
        EXPECT_TRUE(i > 0 || picture == "logo/loading-picnic");
        WaitGone("StartLogo");
    }
}

TEST_F(MainInterfaceTest, SigningInStartsTheGameAgainOnOneRoot) {
    Lines("include common/returning-player.play\n tap HungerButton\n tap SettingsButton");
    const Ref<UiController> ui = Scenes::FindComponent<UiController>();
    // Held to see the old interface die: the reference turns false once its node is destroyed.
    const Ref<Node> before = ui->MainInterfaceGo();
    Scenes::FindComponent<AuthorizationController>()->OnSuccessfulAuthorization();
    WaitFor("StartLogo");
    WaitGone("StartLogo");

    // The old interface and the settings window are gone, yet the controller is the same object
    // and, counting inactive ones, the sole one. A second root would show up here.
    EXPECT_FALSE(before || ui->CurrentWindow());
    EXPECT_THAT(Scenes::FindComponents<UiController>(Inactive::Include), testing::ElementsAre(ui));
    // The new interface starts on HappinessButton again, not on the HungerButton picked before
    // signing in.
    Lines(R"(expect visible HappinessButton/Selected
             tap HungerButton
             expect visible HungerButton/Selected
             away 7200)");
    EXPECT_LT(Bar("HungerButton"), 90);

    // The shared services that keep parts of the scene find those of the new one.
    State().CharacterParams.Fatigue.Subject.OnNext(-100);
    // Each stretch makes another service work with the new scene: the map opens, a tired pet is
    // refused a game, and the wait lets a state hint light up.
    Lines(R"(tap LevelButton
             wait-for LevelMap
             back
             wait-gone LevelMap
             tap HappinessButton
             tap Back/Computer
             tap Games/Memory
             wait-for TooTiredWindow
             back
             wait-gone TooTiredWindow
             tap MinigamePicker/**/CloseButton
             tap PurityButton
             wait 9.1)");
    const auto glows = [](const Ref<StateHint>& hint) {
        return hint->GetComponentInChildren<Platform::SpriteRenderer>()->SharedMaterial()->GetFloat("_RimFactor") >
               0.2f;
    };
    // Any hint may be the one that glows; a rim factor above 0.2 counts as glowing.
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindComponents<StateHint>(), glows));
}

TEST_F(MainInterfaceTest, NothingIsRecordedAndClosingAPreviewBringsTheSoundBack) {
    Lines("include common/returning-player.play");
    const Ref<Node> button = Node::Create("Record");
    const auto toggle = button->AddComponent<ToggleWithClick>();
    const auto view = button->AddComponent<Tofkin::UI::View::Replay::ReplayKitButtonView>();
    // The view was added by hand, so its setup is called here before the toggle is clicked.
    view->Init();
    toggle->OnPointerClick({});
    EXPECT_FALSE(toggle->IsOn());

    const auto recorder = view->ReplayKitController.Get();
    // Reads sound, music and the voice listener together, since closing a preview has to restore
    // the three of them, not just the game's audio.
    const auto switches = [&] {
        return std::array{AudioSettings::IsSoundOn(), AudioSettings::IsMusicOn(),
                          recorder->SimpleVoiceListener->EnableFromToggle()};
    };
    recorder->SetAudio(false);
    EXPECT_THAT(switches(), testing::Each(false));
    recorder->OnPreviewClosed("");
    EXPECT_THAT(switches(), testing::Each(true));
    Wait(0.1);
    // The button's node has removed itself by now, which makes the reference false.
    EXPECT_FALSE(button);
}

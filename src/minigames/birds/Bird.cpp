/*
 * Drives a chick through its animator: the Send methods set parameters, and the handlers
 * registered in Init react as states are entered or finished. Entering Idle opens the button for a
 * tap, and entering the sad descent reports a miss. Init and InitTutorial must both have run
 * before the first SendUp, because the handlers use the callbacks from both.
 */
#include "minigames/birds/Bird.h"

#include "platform/render/Renderer.h"

namespace Tofkin::Minigames {

namespace {
constexpr auto Idle = "Base Layer.Idle";
constexpr auto Eating = "Base Layer.Eating";
constexpr auto Down = "Base Layer.Down";
constexpr auto SadDown = "Base Layer.Sad down";
constexpr auto Begin = "Init";
constexpr auto BirdKey = "Pelko_";
// In the order of Hole::Color.
constexpr std::array ColorNames{"blue", "green", "orange", "pink", "red", "yellow"};
}

void Bird::Describe(Fields<Bird>& fields) {
    fields.Add("_button", &Bird::_button);
}

void Bird::Init(Handler birdClicked, Handler birdMissed) {
    _birdClicked = std::move(birdClicked);
    _birdMissed = std::move(birdMissed);

    _handler.AddEnterHandler(Idle, {this, &Bird::OnWaiting});
    _handler.AddEnterHandler(Eating, {this, [this] { PlaySound(Sound::SFX0074_Pelko3); }});
    _handler.AddEnterHandler(Down, {this, [this] { PlaySound(Sound::SFX0072_Pelko1); }});
    _handler.AddEnterHandler(SadDown, {this, &Bird::OnMissed});

    const Action unlock{this, [this] { _isLocked = false; }};
    // The field is read when the state ends, so InitTutorial may follow Init.
    _handler.AddHandler(Down, {this, [this] { _tutorialBirdDisappeared(this); }}, 1);
    _handler.AddHandler(Down, unlock, 1);
    _handler.AddHandler(SadDown, unlock, 1);
}

void Bird::InitTutorial(Handler birdAppeared, Handler birdDisappeared) {
    _tutorialBirdAppeared = std::move(birdAppeared);
    _tutorialBirdDisappeared = std::move(birdDisappeared);
}

void Bird::UpdateAnimations(const BirdsConfig& config) {
    FitClip("up", "UpMultiplier", config.BirdShowTime);
    FitClip("open", "IdleMultiplier", config.BirdAwaitTime);
    FitClip("eating", "EatMultiplier", config.BirdEatTime);
    FitClip("down", "DownMultiplier", config.BirdHideTime);
    FitClip("sad down", "SadDownMultiplier", config.BirdSadHideTime);
}

void Bird::SendUp() {
    // Set here and not on entering a state, so IsLocked holds as soon as this returns.
    _isLocked = true;
    _handler["Up"] = true;
    _handler[Begin] = false;
    PlaySound(Sound::SFX0072_Pelko1);
}

void Bird::ChangeColor(int color) {
    _color = color;
    // Color 2 gives "Pelko_orange"; at() throws for a color outside 0 to 5.
    GetComponent<Skins>()->SetSkin(fmt::format("{}{}", BirdKey, ColorNames.at(color)));
}

void Bird::SendEat() {
    _button->SetActive(false);
    _handler["Eat"] = true;
}

void Bird::SendInit() {
    _handler[Begin] = true;
    // A chick reset midway may not finish hiding, which is where the lock is otherwise lifted.
    _isLocked = false;
    _button->SetActive(false);
}

int Bird::Order() const {
    return GetComponent<Platform::Renderer>()->sortingOrder;
}

void Bird::OnPointerClick(const Platform::PointerEvent&) {
    _birdClicked(this);
    _button->SetActive(false);
}

void Bird::OnWaiting() {
    // While this is set the chick has been put back and isn't waiting, so it must neither take
    // taps nor start the tutorial's pointer.
    if (_handler[Begin])
        return;
    _tutorialBirdAppeared(this);
    _button->SetActive(true);
}

void Bird::OnMissed() {
    // Closed first: a tap on a chick already sinking would send it a sweet.
    _button->SetActive(false);
    _birdMissed(this);
    PlaySound(Sound::SFX0073_Pelko2);
}

}

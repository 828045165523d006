#pragma once

#include "minigames/birds/Puppet.h"
#include "platform/input/Pointer.h"

namespace Tofkin::Minigames {

// The chick of one hole. It pops up, waits for one tap, and hides: happily once it has eaten, or sadly when its time
// has run out.
class Bird : public Puppet, public Platform::IPointerClickHandler {
public:
    using Handler = Platform::Callback<Ref<Bird>>;

    static void Describe(Fields<Bird>& fields);

    void Init(Handler birdClicked, Handler birdMissed);
    // For when it begins to wait, and when it has hidden after eating.
    void InitTutorial(Handler birdAppeared, Handler birdDisappeared);
    // Each phase then lasts its configured time; the present one changes speed at once.
    void UpdateAnimations(const BirdsConfig& config);

    void SendUp();
    // To a Hole::Color.
    void ChangeColor(int color);
    // While looped, it waits for as long as its sweet takes.
    void SetIdleLoop(bool isLooped) { _handler["IdleLock"] = isLooped; }
    void SendEat();
    // Back into the hole at once.
    void SendInit();

    int Color() const { return _color; }
    // Its sorting order, between the back and the front of its hole.
    int Order() const;
    // From SendUp until it has hidden.
    bool IsLocked() const { return _isLocked; }
    Vec3 MouthPosition() const { return _button->Position(); }

    void OnPointerClick(const Platform::PointerEvent&) override;

private:
    void OnWaiting();
    void OnMissed();

    // The touch area, around the beak.
    Ref<Node> _button;

    int _color = 0;
    bool _isLocked = false;
    Handler _birdClicked;
    Handler _birdMissed;
    Handler _tutorialBirdAppeared;
    Handler _tutorialBirdDisappeared;
};

}

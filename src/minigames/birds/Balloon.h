#pragma once

#include "minigames/birds/Puppet.h"
#include "platform/input/Pointer.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Text;
}

namespace Tofkin::Minigames {

class Balloon;
class Hole;

// Red carries coins, and Green a heart.
enum class BalloonType { Red, Green, Bomb };

struct BalloonParams {
    using Handler = Platform::Callback<Ref<Balloon>>;

    std::shared_ptr<const BirdsConfig> Config;
    int LevelIndex = 0;
    Ref<Minigames::Hole> Hole;
    Minigames::BalloonType BalloonType{};
    bool IsTutorial = false;
    // The sorting order of the gift while it falls.
    int FallOrder = 0;

    // It is out of its hole; it has left the screen; it has burst; its gift has fallen out of view.
    Handler OnFlightBegan;
    Handler OnFlightCompleted;
    Handler OnLastHitStarted;
    Handler OnGiftFlightCompleted;
};

// An even move of a node up or down to a height in its parent.
class VerticalFlight {
public:
    void Start(Ref<Node> node, float to, float seconds, Action onArrived);
    // If under way, it goes on at the speed at which the whole flight would take that long.
    void Retime(float seconds);
    // Also holds back a flight that starts meanwhile.
    void Pause(bool isPaused);
    void Kill() { _tween.Kill(); }

private:
    void Fly(float seconds);

    Ref<Node> _node;
    float _from = 0;
    float _to = 0;
    bool _isPaused = false;
    Action _onArrived;
    Tween _tween;
};

// One of the two halves of a balloon, which are animated apart.
class BalloonPart : public Puppet {
public:
    void UpdateAnimations(const BirdsConfig& config);
    void SetOrder(int order);
    void Tear() { _handler["Hit"] = true; }
};

// The half that bursts.
class Balloons : public BalloonPart {
public:
    void Init(const BalloonParams& parameters, Ref<Balloon> balloon);
};

// The box or bomb below it.
class Gift : public BalloonPart {
public:
    static void Describe(Fields<Gift>& fields);

    void Init(const BalloonParams& parameters, Action onGiftTeared);
    // The coins in it.
    int Score() const { return _score; }

private:
    // The labels for coins and for a heart.
    std::vector<Ref<Node>> _giftSections;
    Ref<Platform::Text> _scoreText;

    int _score = 0;
};

// Rises out of a hole and floats off the top of its parent's rectangle. A tap bursts it, and its gift falls out at the
// bottom. Its node is at its lowest point.
class Balloon : public Component, public Platform::IPointerClickHandler, public ISoundPlayer {
public:
    static void Describe(Fields<Balloon>& fields);

    void Init(BalloonParams parameters);
    // It sets off, and may be tapped.
    void OnFlightBegan();
    void OnLastHitStarted() { _gift->Tear(); }
    void UpdateTimes(std::shared_ptr<const BirdsConfig> config);
    void Pause(bool isPaused);
    // Destroys it, and reports nothing more.
    void Clear();
    void PlayBomb() const { PlaySound(Sound::SFX0104_Bomb); }

    Minigames::BalloonType BalloonType() const { return _parameters.BalloonType; }
    Ref<Minigames::Gift> Gift() const { return _gift; }
    // The middle of its touch area.
    Vec3 Position() const { return _button->Position(); }

    void OnPointerClick(const Platform::PointerEvent&) override;

private:
    void OnGiftTeared();

    Ref<Balloons> _balloons;
    Ref<Minigames::Gift> _gift;
    Ref<Node> _button;

    BalloonParams _parameters;
    VerticalFlight _flight;
    VerticalFlight _fall;
};

}

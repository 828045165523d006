#pragma once

#include "minigames/birds/Bird.h"
#include "platform/tween/Tween.h"

namespace Tofkin::Minigames {

// Flies from its parent's place to a chick's beak, in the chick's colour, and shrinks into it.
class Sweet : public Component, public ISoundPlayer {
public:
    static void Describe(Fields<Sweet>& fields);

    void Init(Ref<Bird> bird, const BirdsConfig& config);
    // Does the rest of its flight at the new speed.
    void UpdateSweet(const BirdsConfig& config);
    void Pause(bool isPaused) { isPaused ? seq.Pause() : seq.Play(); }

    Event<> FlightCompleted;

private:
    void ChangeColor(int color);
    // The coefficients are the shares of the move and of the shrinking that are still to do.
    void CreateSequence(const BirdsConfig& config, float flightCoeff, float scaleCoeff);
    // In its parent's space, which stays true while the window shakes.
    Vec3 Mouth() const { return GetNode().Parent()->InverseTransformPoint(_bird->MouthPosition()); }

    // By Hole::Color.
    std::vector<Platform::Picture> _sweets;

    Ref<Bird> _bird;
    Tween seq;
};

// Throws the sweets.
class SweetsController : public Component {
public:
    static void Describe(Fields<SweetsController>& fields);

    // For the sweets to come, and for those in the air.
    void UpdateConfig(std::shared_ptr<const BirdsConfig> config) { _config = std::move(config); }
    void UpdateSweets(const BirdsConfig& config);
    void SendSweet(Ref<Bird> bird);
    void PauseSweets(bool isPaused);
    // The sweets' sorting order, in front of every hole.
    int Order() const;

    // A sweet has reached that chick.
    Event<Ref<Bird>> SweetFlought;

private:
    Template _sweetPrefab;
    // Has a canvas. The sweets start there, as its children.
    Ref<Node> _sweetsPlace;

    std::shared_ptr<const BirdsConfig> _config;
    std::vector<Ref<Sweet>> _sweets;
};

}

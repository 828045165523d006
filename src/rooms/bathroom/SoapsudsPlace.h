#pragma once

#include "platform/physics/Collider.h"
#include "presentation/sound/SoundExtensions.h"
#include "rooms/bathroom/DraggableObject.h"

namespace Tofkin::Bathroom {

class Soap;

// One blob of foam. It grows a step each time that the soap comes by.
class Soapsud : public Component, public ISoundPlayer, public Platform::ITriggerListener {
public:
    static void Describe(Fields<Soapsud>& fields);

    void Init(std::shared_ptr<const BathroomConfig> config);
    // It shrinks and is destroyed; from now on it counts nowhere.
    void StartFade();
    bool IsFading() const { return _isFading; }

private:
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnFadeCompleted() { GetNode().Destroy(); }

    Ref<Node> _soapsudTransform;

    std::shared_ptr<const BathroomConfig> _config;
    Tween _scaleTweener;
    Vec3 _startScale{1};
    int _level = 0;
    bool _isFading = false;
};

// Marks the collider of a body part that takes foam. Its node must be on SoapsudsPlace::SoapsudLayer.
class SoapsudsPlaceContainer : public Component {};

// The pet's body in the bath, with the foam on it. It lies above the bones that have the containers.
class SoapsudsPlace : public SceneObject {
public:
    static void Describe(Fields<SoapsudsPlace>& fields);

    static constexpr int SoapsudLayer = 8;

    // For as long as the soap is held, puts a sud wherever it is over bare fur.
    Routine CreateSoapsuds(Ref<Soap> soap);
    bool HaveFreeSpace(const Soap& soap) const;
    // The suds that are not fading.
    int Count() const;
    void FadeAll();
    void Clear();
    // The body's colliders are on only while a tool is held.
    void EnableZone(bool enabled);

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void Start() override { EnableZone(false); }
    // False when the soap is not in front of the body.
    bool AddSoapsud(const Soap& soap);
    void Wash(Soap& soap);

    Template _soapsudPrefab;
    std::vector<Ref<Soapsud>> _soapsuds;
};

}

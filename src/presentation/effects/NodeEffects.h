#pragma once

#include "platform/Platform.h"

namespace Platform {
class Camera;
}

// Small components for cameras and other nodes.
namespace Tofkin::SceneEffects {

// Gives the camera on its node the same width of view on every screen, as far as _maxVFOV allows. Angles are degrees.
class FOVController : public Component {
public:
    static void Describe(Fields<FOVController>& fields);

    static float GetDefaultHFOV(float vfov, float aspectRatio);
    float GetVFOV(const Platform::Camera& camera, float hfov) const;

private:
    void Start() override;

    float _maxVFOV = 58;
    // The view that the scene was made for.
    float _defaultVFOV = 55;
    float _defaultAspectRatio = 2.0f / 3;
};

// Shakes a node, by default its own.
class CamShake : public Component {
public:
    static void Describe(Fields<CamShake>& fields);

    void shakecamera() { shaketrue = true; }

    Ref<Node> camTransform;
    // What is left of the shake. Each shake that ends sets it to 1 for the next; at 0 the first does nothing.
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    bool shaketrue = false;
    Vec3 originalPos{0};

private:
    void OnEnable() override;
    void Update() override;
};

// Keeps its node level with another on the chosen axes of the world.
class AP_transform_constrain : public Component {
public:
    static void Describe(Fields<AP_transform_constrain>& fields);

    Ref<Node> Constrain_to;
    bool X_axis = false;
    bool Y_axis = false;
    bool Z_axis = false;

private:
    void Update() override;
};

// Offers content the command Destroy, for its own node.
class StartObject : public Component {
public:
    static void Describe(Fields<StartObject>& fields);

    void Destroy() { GetNode().Destroy(); }
};

// A marker that wakes ahead of ordinary components.
class AnimatorsInitializer : public Component {
public:
    int ExecutionOrder() const override { return -12409; }
};

}

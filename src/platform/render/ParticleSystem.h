#pragma once

#include "platform/animation/Curve.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace Platform {

// Throws out small pictures: bubbles, sparkles, confetti. Lengths are in picture pixels: on a canvas those are the
// node's own units, and in the world a hundred make a unit. A Vec2 marked "range" is [least, most], drawn by chance
// for each particle; one number in content gives both.
//
// Play, Stop and Clear also reach the systems below this node.
class ParticleSystem : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    // Starts emitting from the beginning, with the burst.
    void Play();
    // Stops emitting; the particles live out their time.
    void Stop();
    void Clear();
    void Emit(int count);
    // While it emits or has particles left.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list) override;

    // Each particle takes one of the pictures and, if there are any, one of the colours.
    std::vector<Picture> pictures;
    std::vector<Color> colors;

    // Plays whenever it becomes active.
    bool playOnAwake = true;
    // Seconds of emitting, which a looping system repeats.
    float duration = 1;
    bool loop = true;
    // Particles a second, and at once at the start of each round.
    float rate = 10;
    int burst = 0;
    int maxParticles = 200;
    // Destroys its node when it has played and the last particle is gone.
    bool destroyWhenDone = false;

    // The size of the rectangle around the node in which particles are born.
    Vec2 area{0};
    // Degrees anticlockwise from the node's x axis, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    Vec2 lifetime{1}; // range, seconds
    Vec2 speed{200};  // range, pixels a second
    Vec2 scale{1};    // range
    Vec2 rotation{0}; // range, degrees
    Vec2 spin{0};     // range, degrees a second
    Vec2 acceleration{0};
    // How quickly speed is lost: 1 leaves about a third after a second.
    float drag = 0;
    // Factors over a life from 0 to 1. Without keys the size stays, and the particle fades out towards its end.
    Curve scaleOverLife;
    Curve alphaOverLife;
    // Particles stay where they were born when the node moves on.
    bool worldSpace = false;

private:
    struct Particle {
        Picture picture;
        Color color;
        // The emitter's place at its birth.
        Mat4 birthplace;
        Vec2 position, velocity;
        float age, lifetime, scale, rotation, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void EmitOverTime(float seconds);
    void Move(float seconds);

    std::vector<Particle> _particles;
    // Its own, so that decoration never changes the game's luck.
    Random _random{NextSeed()};
    bool _emitting = false;
    bool _hasPlayed = false;
    bool _burstDue = false;
    float _time = 0;
    float _owed = 0;

    static uint64_t NextSeed();
};

}

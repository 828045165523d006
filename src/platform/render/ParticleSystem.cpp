/*
 * Emits, ages and draws a list of particles. On each LateUpdate the living ones move before new
 * ones are born, so a newborn is first drawn at age zero. Begin only sets flags and clocks;
 * EmitOverTime later turns elapsed time into a number of births, and Emit rolls each particle's
 * values, which Draw then reads without changing them.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"

namespace Platform {

namespace {

constexpr float FadeOutShare = 0.3f;

struct Seeds {
    Random source{0};
};

}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Base<Renderer>();
    fields.Add("pictures", &ParticleSystem::pictures).Required();
    fields.Add("colors", &ParticleSystem::colors);
    fields.Add("playOnAwake", &ParticleSystem::playOnAwake);
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("rate", &ParticleSystem::rate);
    fields.Add("burst", &ParticleSystem::burst);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    fields.Add("area", &ParticleSystem::area);
    fields.Add("direction", &ParticleSystem::direction);
    fields.Add("spread", &ParticleSystem::spread);
    fields.Add("lifetime", &ParticleSystem::lifetime);
    fields.Add("speed", &ParticleSystem::speed);
    fields.Add("scale", &ParticleSystem::scale);
    fields.Add("rotation", &ParticleSystem::rotation);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("acceleration", &ParticleSystem::acceleration);
    fields.Add("drag", &ParticleSystem::drag);
    fields.Add("scaleOverLife", &ParticleSystem::scaleOverLife);
    fields.Add("alphaOverLife", &ParticleSystem::alphaOverLife);
    fields.Add("worldSpace", &ParticleSystem::worldSpace);
    fields.Command("Play", &ParticleSystem::Play);
    fields.Command("Stop", &ParticleSystem::Stop);
}

// Runs as each system is constructed, to seed its own _random, so the seeds depend on the order of
// construction.
uint64_t ParticleSystem::NextSeed() {
    return Global<Seeds>().source.Bits();
}

// Particles still alive from an earlier run are kept, since Begin does not clear them.
void ParticleSystem::Play() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>())
        system->Begin();
}

// _hasPlayed stays set, so destroyWhenDone still takes effect once the last particles are gone.
void ParticleSystem::Stop() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>())
        system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>())
        system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    const auto within = [&](Vec2 range) { return _random.Range(range.x, range.y); };
    const auto around = [&](float width) { return _random.Range(-0.5f, 0.5f) * width; };
    const auto oneOf = [&]<class T>(const std::vector<T>& choices) {
        // An empty list gives a default value. The index is valid only because the integer Range
        // leaves out its upper bound.
        return choices.empty() ? T() : choices[_random.Range(0, static_cast<int>(choices.size()))];
    };
    // Births over the limit are dropped, not postponed: with 195 of 200 alive, a count of 10 adds
    // five.
    for (; count > 0 && ParticleCount() < maxParticles; --count) {
        const float heading = glm::radians(direction + around(spread));
        // The initialisers run in this order, so moving one changes which random number each value
        // gets.
        _particles.push_back({.picture = oneOf(pictures),
                              .color = oneOf(colors),
                              .birthplace = GetNode().LocalToWorld(),
                              .position = {around(area.x), around(area.y)},
                              .velocity = Vec2(std::cos(heading), std::sin(heading)) * within(speed),
                              .age = 0,
                              .lifetime = within(lifetime),
                              .scale = within(scale),
                              .rotation = within(rotation),
                              .spin = within(spin)});
    }
}

void ParticleSystem::Draw(DrawList& list) {
    const float unit = list.IsInWorld() ? 1 / DefaultPixelsPerUnit : 1;
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float size = particle.scale * (scaleOverLife.Keys().empty() ? 1 : scaleOverLife.Evaluate(life)) * unit;
        Color shade = color * particle.color;
        shade.a *= alphaOverLife.Keys().empty() ? Clamp01((1 - life) / FadeOutShare) : alphaOverLife.Evaluate(life);

        const float angle = glm::radians(particle.rotation);
        const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * size;
        // The second column is the first turned by a quarter, which keeps the picture square: size
        // 2 at 90 degrees gives (0, 2) and (-2, 0).
        const Mat4 pose({right, 0, 0}, {-right.y, right.x, 0, 0}, {0, 0, 1, 0}, {particle.position * unit, 0, 1});
        list.AddRect({particle.picture.GetTexture(), shade, MaterialAt(0)},
                     (worldSpace ? particle.birthplace : GetNode().LocalToWorld()) * pose, particle.picture.Frame());
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Begin();
}

// Forgetting _hasPlayed as well keeps a system that is enabled again from being destroyed before
// it has begun anew.
void ParticleSystem::OnDisable() {
    _emitting = _hasPlayed = false;
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    Move(Time::Delta());
    if (_emitting)
        EmitOverTime(Time::Delta());
    // Waits for the systems below too, since destroying the node would cut them short.
    if (destroyWhenDone && _hasPlayed &&
        std::ranges::none_of(GetComponentsInChildren<ParticleSystem>(),
                             [](const auto& system) { return system->IsPlaying(); }))
        GetNode().Destroy();
}

// The burst waits for the end of the frame, since whoever makes an effect moves it into place afterwards.
void ParticleSystem::Begin() {
    _emitting = _hasPlayed = _burstDue = true;
    _time = _owed = 0;
}

void ParticleSystem::EmitOverTime(float seconds) {
    // Fractions of a particle carry over between frames: a rate of 10 at 60 frames a second adds
    // 0.17, so one is born about every sixth frame. Without a loop, a long frame counts only up to
    // the end of the duration.
    _owed += rate * (loop ? seconds : std::min(seconds, duration - _time));
    const int due = static_cast<int>(_owed);
    _owed -= due;
    Emit(due + (std::exchange(_burstDue, false) ? burst : 0));
    _time += seconds;
    // When looping, the next round's burst comes with the next frame's call.
    if (_time >= duration) {
        _time = 0;
        _emitting = _burstDue = loop;
    }
}

void ParticleSystem::Move(float seconds) {
    // An exponential makes the loss independent of the frame rate: two half steps multiply to the
    // same factor as a whole one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + acceleration * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}

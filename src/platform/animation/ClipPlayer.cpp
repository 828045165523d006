/*
 * Plays clips by switching their states on and posing the nodes through a Poser that is built at
 * the first sample. While enabled, Advance runs in the Animators phase: it moves the time of the
 * enabled states, samples them, then retires those that ended. States and clips are paired by
 * index, so the list of states must keep its size and order.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/GraphData.h"
#include "platform/animation/Poser.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace Platform {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Add("graph", &ClipPlayer::_graph);
    fields.Add("clip", &ClipPlayer::_clip);
    fields.Add("autoplay", &ClipPlayer::_autoplay);
    fields.Check([](ClipPlayer& player) {
        // Find fills the states from the graph, so a name without a graph fails too.
        if (!player._clip.empty() && !player.Find(player._clip))
            throw std::invalid_argument("there is no clip '" + player._clip + "'");
    });
}

std::vector<ClipPlayer::State>& ClipPlayer::States() {
    if (_states.empty() && _graph)
        for (const Clip& clip : _graph->clips.Clips())
            _states.push_back({clip.name, clip.length});
    return _states;
}

ClipPlayer::State* ClipPlayer::Find(std::string_view clip) {
    const auto found = std::ranges::find(States(), clip, &State::name);
    return found == _states.end() ? nullptr : &*found;
}

bool ClipPlayer::Play(std::string_view clip) {
    if (clip.empty())
        clip = _clip;
    State* chosen = clip.empty() && !States().empty() ? &_states.front() : Find(clip);
    if (!chosen)
        return false;
    // Stop rewinds this state as well, so its time is saved and put back.
    const float time = chosen->time;
    Stop();
    chosen->time = time;
    chosen->weight = 1;
    chosen->enabled = true;
    return true;
}

void ClipPlayer::Stop() {
    for (State& state : _states) {
        state.enabled = false;
        state.time = 0;
    }
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(_states, &State::enabled);
}

void ClipPlayer::Sample() {
    if (!_graph)
        return;
    if (!_poser)
        _poser = std::make_shared<Poser>(_graph->clips, GetNode());
    // Properties that can't be blended follow a state with at least half the weight.
    for (size_t i = 0; i < _states.size(); ++i)
        if (const State& state = _states[i]; state.enabled)
            _poser->Mix(_graph->clips.Clips()[i], state.NormalizedTime(), state.weight, state.weight >= 0.5f);
    _poser->EndLayer(false);
    _poser->Apply(false);
}

void ClipPlayer::OnEnable() {
    if (_autoplay)
        Play();
    Sample();
    // Sampling can drive switches, this component's own among them, so it may be disabled by now.
    if (IsActiveAndEnabled())
        _frames = Engine::Current().On(Phase::Animators).Add(this, &ClipPlayer::Advance);
}

void ClipPlayer::OnDisable() {
    _frames.Dispose();
    Stop();
}

void ClipPlayer::Advance() {
    if (!IsPlaying())
        return;
    for (State& state : _states)
        if (state.enabled)
            state.time += Time::Delta() * state.speed;
    // Sampling comes before the check for the end: a clip of length 1 at time 1.02 is posed at 1
    // and then switched off. Once nothing plays, sampling stops and that pose remains.
    Sample();
    for (size_t i = 0; i < _states.size(); ++i) {
        State& state = _states[i];
        if (state.enabled && !_graph->clips.Clips()[i].loop && (state.time >= state.length || state.time < 0)) {
            state.enabled = false;
            state.time = 0;
        }
    }
}

}

/*
 * Plays the opening film as a chain of callbacks. ShowMovie activates the rocket's half; leaving
 * the rocket's animator state leads to OnLanded, which swaps in the playroom and triggers its
 * three actors. When TobboMovieAnimationController leaves its own state, the fader starts its
 * particles, and at their densest OnCovered removes the playroom film, brings back the windows and
 * records that the film was shown.
 */
#include "presentation/film/MovieController.h"

#include "base/state/LocalPlayerPrefs.h"
#include "core/state/GameStateProvider.h"
#include "platform/render/ParticleSystem.h"
#include "ui/UiController.h"

namespace Qel::Tofkin::Movie {

void TobboMovieAnimationController::Start() {
    Handler.AddLeaveHandler(MovieState, {this, [this] { FinishMovie.Raise(); }});
}

void RocketAnimationController::Describe(Fields<RocketAnimationController>& fields) {
    fields.Base<BaseAnimationController>();
    fields.Add("state", &RocketAnimationController::state);
}

void RocketAnimationController::Start() {
    Handler.AddEnterHandler(state, {this, [this] { MovieStart.Raise(); }});
    Handler.AddLeaveHandler(state, {this, [this] { MovieEnd.Raise(); }});
}

void MovieFader::Describe(Fields<MovieFader>& fields) {
    fields.Add("_particleSystem", &MovieFader::_particleSystem).Required();
}

void MovieFader::Play(Action onFade) {
    _particleSystem->Play();
    if (!onFade)
        return;
    // Key times are shares of a particle's life: a peak at 0.25 with a lifetime.x of 4 calls back
    // after one second. The first of several equal peaks wins, and a curve without keys gives no
    // delay.
    const auto& keys = _particleSystem->alphaOverLife.Keys();
    const auto peak = std::ranges::max_element(keys, {}, &Platform::Curve::Key::value);
    Timers::After(peak == keys.end() ? 0 : peak->time * _particleSystem->lifetime.x, std::move(onFade));
}

void MovieController::Describe(Fields<MovieController>& fields) {
    fields.Add("_movie", &MovieController::_movie).Required();
    fields.Add("_playRoomMovie", &MovieController::_playRoomMovie).Required();
    fields.Add("_particles", &MovieController::_particles).Required();
    fields.Add("_controller", &MovieController::_controller).Required();
    fields.Add("_tobboMovieAnimationController", &MovieController::_tobboMovieAnimationController).Required();
    fields.Add("_pelkoAnimationController", &MovieController::_pelkoAnimationController).Required();
    fields.Add("_debris", &MovieController::_debris).Required();
    fields.Add("_movieFader", &MovieController::_movieFader).Required();
}

void MovieController::ShowMovie(Action callback) {
    _action = std::move(callback);
    // Both listeners are in place before the node is activated, so the rocket can't enter or leave
    // its state unheard.
    _controller->MovieStart.Add(this, [] { ::Tofkin::SoundExtensions::Play(::Tofkin::Sound::SFX0077_Rocket); });
    _controller->MovieEnd.Add(this, &MovieController::OnLanded);
    _movie->SetActive(true);
}

void MovieController::OnLanded() {
    _movie->SetActive(false);
    _playRoomMovie->SetActive(true);
    _particles->SetActive(true);
    _debris->StartMovie(StartAnimKey);
    _pelkoAnimationController->StartMovie(StartAnimKey);
    _tobboMovieAnimationController->StartMovie(StartAnimKey);
    // The end of the film hangs on this event: the windows return and the callback runs only once
    // it has been raised and the fader has called back.
    _tobboMovieAnimationController->FinishMovie.Add(this, [this] {
        _movieFader->Play({this, &MovieController::OnCovered});
    });
}

void MovieController::OnCovered() {
    // Only this node is switched off, while the clouds hide the change; _particles stays active.
    _playRoomMovie->SetActive(false);
    UiController->ShowAll();
    _action();
    // Recorded last, so a film broken off before this point doesn't count as shown. The fact is
    // kept twice, in the local preferences and in the game state.
    State::LocalPlayerPrefs::SetInt(MovieKey, 1);
    GameStateProvider->GameState().MovieShown = true;
}

void RegisterMovieTypes() {
    // Lists the concrete components; their shared base MovieAnimator is left out.
    Platform::RegisterTypes<MovieController, MovieFader, RocketAnimationController, DebrisAnimationController,
                            PelkoAnimationController, TobboMovieAnimationController>();
}

}

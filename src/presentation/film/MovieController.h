#pragma once

#include "presentation/animation/BaseAnimationController.h"

namespace Platform {
class ParticleSystem;
}
namespace Tofkin {
class GameStateProvider;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Qel::Tofkin::Movie {

// An actor of the film's second half, who waits for a trigger.
class MovieAnimator : public Animation::BaseAnimationController {
public:
    void StartMovie(const std::string& triger) { Animator()->SetTrigger(triger); }
};

class DebrisAnimationController : public MovieAnimator {};
class PelkoAnimationController : public MovieAnimator {};

class TobboMovieAnimationController : public MovieAnimator {
public:
    static constexpr auto MovieState = "Body_anim.start_game";

    // When he has finished his entrance.
    Event<> FinishMovie;

private:
    void Start() override;
};

// The film's first half.
class RocketAnimationController : public Animation::BaseAnimationController {
public:
    static void Describe(Fields<RocketAnimationController>& fields);

    void ActionHandler(const Action& action) const { action(); }

    std::string state = "Base_Layer.Landing";
    // When that state is entered, and when it is left.
    Event<> MovieStart;
    Event<> MovieEnd;

private:
    void Start() override;
};

// Clouds that cover the screen for a moment.
class MovieFader : public Component {
public:
    static void Describe(Fields<MovieFader>& fields);

    // Calls back when the particles are first at their most opaque.
    void Play(Action onFade);

private:
    Ref<Platform::ParticleSystem> _particleSystem;
};

// The film with which the game first opens: a rocket lands on the house, and the cub tumbles out into the playroom.
class MovieController : public SceneObject {
public:
    static void Describe(Fields<MovieController>& fields);

    // The local preference that is set once the film has run to its end.
    static constexpr auto MovieKey = "Movie";
    static constexpr auto StartAnimKey = "Start_game";

    // Hide the windows first. They come back behind the clouds, and then the callback runs.
    void ShowMovie(Action callback);

    Dependency<::Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<::Tofkin::Ui::UiController> UiController{this};

private:
    void OnLanded();
    void OnCovered();

    // These three are inactive until their turn, so that a returning player's game never wakes them.
    Ref<Node> _movie;
    Ref<Node> _playRoomMovie;
    Ref<Node> _particles;
    Ref<RocketAnimationController> _controller;
    Ref<TobboMovieAnimationController> _tobboMovieAnimationController;
    Ref<PelkoAnimationController> _pelkoAnimationController;
    Ref<DebrisAnimationController> _debris;
    Ref<MovieFader> _movieFader;

    Action _action;
};

void RegisterMovieTypes();

}

#pragma once

#include "promo/StartSceneLoader.h"

namespace Platform {
class CanvasGroup;
class Image;
}

namespace Solvex::Glimra {

class SceneLoader : public Promo::StartSceneLoader {};

// The bar under the first scene's logo. It never moves back, and while it is shown it creeps on by itself.
class LoadingProgressBar : public Component {
public:
    static void Describe(Fields<LoadingProgressBar>& fields);

    // The value, 0..1, is a share of the stretch from `min` to `max`.
    void SetProgress(float value, float min, float max);
    // Also lets it start again from nothing.
    void Enable();
    void Disable();

private:
    void Awake() override { GetNode().KeepAcrossScenes(); }
    Routine Creep();

    Ref<Platform::Image> _progressBar;
    Ref<Platform::CanvasGroup> _canvasGroup;
    // The share of what is left that it closes in a second.
    float _passiveProgress = 0.1f;
    float _progress = 0;
    RoutineHandle _coroutine;
};

}

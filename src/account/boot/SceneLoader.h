#pragma once

#include "platform/Platform.h"

namespace Platform {
class CanvasGroup;
class Image;
}

namespace Solvex::Glimra {

// Each load replaces the loaded scenes, over the next few frames.
class SceneLoader : public Component {
public:
    using Operation = std::shared_ptr<Platform::SceneOperation>;

    static void Describe(Fields<SceneLoader>& fields);

    Operation LoadGameScene() const { return LoadScene(_startSceneName); }
    static Operation LoadScene(const std::string& sceneName) { return Scenes::LoadAsync(sceneName); }
    // Scenes are numbered in the order of their names.
    static Operation LoadScene(int sceneBuildIndex);

private:
    void Start() override;

    std::string _startSceneName;
};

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

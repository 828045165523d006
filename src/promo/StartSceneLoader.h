#pragma once

#include "platform/Platform.h"

namespace Promo {

// What the ad plug-in and the account package each call their SceneLoader. It survives scene changes; each load
// replaces the loaded scenes, over the next few frames.
class StartSceneLoader : public Component {
public:
    using Operation = std::shared_ptr<Platform::SceneOperation>;

    static void Describe(Fields<StartSceneLoader>& fields);

    Operation LoadGameScene() const { return LoadScene(_startSceneName); }
    static Operation LoadScene(const std::string& sceneName) { return Scenes::LoadAsync(sceneName); }
    // The app's first scene is number 0, and the others follow in the order of their names.
    static Operation LoadScene(int sceneBuildIndex);

private:
    void Start() override;

    std::string _startSceneName;
};

}

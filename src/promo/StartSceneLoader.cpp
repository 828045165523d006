/*
 * Keeps its node alive across scene changes and loads scenes by name or by number. A number is
 * first turned into a name, and both ways end in the same load by name.
 */
#include "promo/StartSceneLoader.h"

#include "platform/data/Content.h"
#include "platform/device/App.h"

namespace Promo {

void StartSceneLoader::Describe(Fields<StartSceneLoader>& fields) {
    fields.Add("_startSceneName", &StartSceneLoader::_startSceneName);
}

void StartSceneLoader::Start() {
    GetNode().KeepAcrossScenes();
    if (_startSceneName.empty())
        throw std::logic_error("Start Name Scene is Empty on Boot!");
}

StartSceneLoader::Operation StartSceneLoader::LoadScene(int sceneBuildIndex) {
    // With first scene Boot and scenes A, Boot and C, the list becomes Boot, A, C, so number 2
    // loads C.
    std::vector<std::string> names{Platform::App::FirstScene()};
    for (const std::filesystem::path scene : Platform::Content::List("scenes"))
        if (scene.filename() != names.front())
            names.push_back(scene.filename());
    if (sceneBuildIndex < 0 || sceneBuildIndex >= std::ssize(names))
        throw std::out_of_range(fmt::format("There is no scene number {}", sceneBuildIndex));
    return LoadScene(names[sceneBuildIndex]);
}

}

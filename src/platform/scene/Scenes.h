#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

// A loaded file of content/scenes/. It owns its nodes.
class Scene : public Object {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _holder->Name(); }
    std::vector<Ref<Node>> TopNodes() const { return _holder->Children(); }
    // The hidden node above the top nodes, for searches and for the engine's walks.
    Node& Holder() const { return *_holder; }

private:
    friend class World;
    std::unique_ptr<Node> _holder;
};

// A load or unload under way.
struct SceneOperation {
    // 0.9 when the scene is ready and only waits to be let in; 1 when done.
    float progress = 0;
    bool isDone = false;
    // While false, the loaded scene is held back.
    bool allowActivation = true;
    // Raised after Scenes::Loaded.
    Event<> Completed;
};

// Loads take effect between frames. A scene that is broken is logged, and the running one stays.
namespace Scenes {

enum class Mode { Single, Additive };

// At the end of this frame. A single load destroys the old scenes before the new one wakes.
void Load(const std::string& name, Mode mode = Mode::Single);
// The same, over the next few frames.
std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, Mode mode = Mode::Single);
// At the end of this frame.
std::shared_ptr<SceneOperation> Unload(const std::string& name);

// Raised after the new scene's components have woken and before their Start.
Event<Ref<Scene>, Mode>& Loaded();
Event<std::string>& Unloaded();

// Where new nodes without a parent go: the scene of the last single load, unless set otherwise.
Scene& Active();
void SetActive(Scene& scene);
// Empty when it is not loaded.
Ref<Scene> Get(std::string_view name);
// The loaded scenes in order, then the one that holds the surviving nodes.
std::vector<Ref<Scene>> All();

// The first node in any scene with this name, or whose path ends with these names; "/Name" means a top node.
Ref<Node> FindNode(std::string_view path, Inactive inactive = Inactive::Skip);

template <class T> std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<Scene>& scene : All())
        for (Ref<T>& component : scene->Holder().GetComponentsInChildren<T>(inactive))
            found.push_back(std::move(component));
    return found;
}

template <class T> Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (const Ref<Scene>& scene : All())
        if (Ref<T> component = scene->Holder().GetComponentInChildren<T>(inactive))
            return component;
    return {};
}

}

}

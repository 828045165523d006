/*
 * Offers scene loading, scene lookup and node search as free functions over the one global World,
 * which holds the scenes and the events. Loads and unloads are queued there, not carried out in
 * the call. FindNode does its own work, walking the scenes' trees from their holders.
 */
#include "platform/scene/Scenes.h"

#include "platform/core/Global.h"
#include "platform/scene/World.h"

namespace Platform::Scenes {

namespace {

// Visits the descendants, parents first, until the visitor returns true.
template <class Visitor> bool Walk(const Node& node, Inactive inactive, const Visitor& visitor) {
    // Children() is a snapshot without doomed nodes. Skipping an inactive child skips its whole
    // subtree.
    for (const Ref<Node>& child : node.Children())
        if ((child->IsActiveSelf() || inactive == Inactive::Include) &&
            (visitor(*child) || Walk(*child, inactive, visitor)))
            return true;
    return false;
}

}

void Load(const std::string& name, Mode mode) {
    Global<World>().QueueLoad(name, mode, 0);
}

std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, Mode mode) {
    return Global<World>().QueueLoad(name, mode, 2);
}

std::shared_ptr<SceneOperation> Unload(const std::string& name) {
    return Global<World>().QueueUnload(name);
}

Event<Ref<Scene>, Mode>& Loaded() {
    return Global<World>().loaded;
}

Event<std::string>& Unloaded() {
    return Global<World>().unloaded;
}

Scene& Active() {
    return Global<World>().ActiveScene();
}

void SetActive(Scene& scene) {
    Global<World>().SetActiveScene(scene);
}

Ref<Scene> Get(std::string_view name) {
    for (const Ref<Scene>& scene : All())
        if (scene->Name() == name)
            return scene;
    return {};
}

std::vector<Ref<Scene>> All() {
    return Global<World>().AllScenes();
}

Ref<Node> FindNode(std::string_view path, Inactive inactive) {
    Ref<Node> found;
    const auto matches = [&](Node& node) {
        // A leading "/" ties the path to the top of a scene: "/Menu" finds only a top node, "Menu"
        // one at any depth. PathEndsWith goes first, to avoid building the full path for nodes
        // that can't match.
        if (path.starts_with('/') ? node.PathEndsWith(path.substr(1)) && node.Path() == path.substr(1)
                                  : node.PathEndsWith(path))
            found = node;
        return static_cast<bool>(found);
    };
    for (const Ref<Scene>& scene : All())
        if (Walk(scene->Holder(), inactive, matches))
            break;
    return found;
}

}

#pragma once

#include "platform/scene/Scenes.h"

#include <list>

namespace Platform {

// Owns the scenes and calls their components. Internal to the engine: the game goes through Scenes and Node.
//
// Nothing is freed before the end of the frame, so plain pointers gathered within a frame stay good.
class World {
public:
    World();

    static uint64_t NextSerial();

    void StartNewcomers();
    void FixedUpdate() { CallAll(&Component::FixedUpdate); }
    void Update() { CallAll(&Component::Update); }
    void LateUpdate() { CallAll(&Component::LateUpdate); }
    // Destroys what is doomed, carries out scene loads, and frees the dead.
    void EndFrame();

    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();
    void DestroyAll();
    // Frees everything without a callback.
    void Abandon();

    void OnRunningChanged(Component& component);
    void Doom(Object& nodeOrComponent) { _doomed.emplace_back(nodeOrComponent); }
    void Destroy(Node& node);

    std::shared_ptr<SceneOperation> QueueLoad(const std::string& name, Scenes::Mode mode, int frames);
    std::shared_ptr<SceneOperation> QueueUnload(const std::string& name);
    Scene& ActiveScene() const { return _active ? *_active : *_scenes.front(); }
    void SetActiveScene(Scene& scene) { _active = scene; }
    Scene& Survivors() { return _survivors; }
    std::vector<Ref<Scene>> AllScenes();

    Event<Ref<Scene>, Scenes::Mode> loaded;
    Event<std::string> unloaded;

private:
    struct Request {
        std::string name;
        // Absent for an unload.
        std::optional<Scenes::Mode> mode;
        int framesLeft = 0;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    };

    static void Gather(Node& node, std::vector<Node*>& nodes, std::vector<Component*>& components);
    static bool RunsBefore(const Component* first, const Component* second);
    static void EndLives(Node& node);

    void CallAll(void (Component::*callback)());
    void Tell(const std::function<void(Component&)>& notice);
    void Destroy(Component& component);
    void DestroyDoomed();
    void FreeTheDead();
    void RunRequests();
    void Load(const std::string& name, Scenes::Mode mode);
    void Unload(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _survivors;
    Ref<Scene> _active;
    std::list<Request> _requests;

    std::vector<Component*> _running;
    std::vector<Component*> _joined;
    std::vector<Ref<Component>> _unstarted;
    bool _someStopped = false;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _dead;
};

}

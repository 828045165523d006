/*
 * Owns the scenes, calls their components in a fixed order and takes them down in stages.
 * Components that begin to run arrive through OnRunningChanged; CallAll starts the new ones,
 * merges them into the sorted running list and makes the frame's calls. What is destroyed is told,
 * loses its life and moves to _dead, and its memory goes only when EndFrame reaches FreeTheDead.
 * Loads and unloads wait in _requests, which EndFrame works through between two rounds of
 * destruction.
 */
#include "platform/scene/World.h"

#include "platform/core/Log.h"
#include "platform/scene/TreeBuilder.h"

#include <algorithm>

namespace Platform {

// The holder has no parent from which to take its activity, so it is set by hand.
Scene::Scene(std::string name) : _holder(new Node(std::move(name))) {
    _holder->_scene = this;
    _holder->_activeInHierarchy = true;
}

World::World() : _survivors("Survivors") {
    // ActiveScene falls back on the first scene, so the list must not be empty. It starts with
    // this nameless one, and unloading leaves at least one.
    _scenes.push_back(std::make_unique<Scene>(""));
}

uint64_t World::NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

// Equal orders are settled by serial: of two components with order 0 and serials 7 and 9, 7 goes
// first.
bool World::RunsBefore(const Component* first, const Component* second) {
    return std::pair(first->_order, first->_serial) < std::pair(second->_order, second->_serial);
}

void World::OnRunningChanged(Component& component) {
    // A stopped component is only noted here, because CallAll may be walking _running. FreeTheDead
    // takes it off the list.
    if (!component._running) {
        _someStopped = true;
        return;
    }
    // One that stops and runs again within a frame is still listed, and must not be entered twice.
    if (!std::exchange(component._listed, true))
        _joined.push_back(&component);
    if (!component._started)
        _unstarted.emplace_back(component);
}

void World::StartNewcomers() {
    // A Start may bring in more components, so this repeats until none are left. Each batch is
    // taken out first, which lets new ones gather in a fresh list.
    while (!_unstarted.empty()) {
        std::vector<Component*> batch;
        for (const auto& component : std::exchange(_unstarted, {}))
            if (component)
                batch.push_back(component.Get());
        std::ranges::sort(batch, RunsBefore);
        // One that stopped before its Start is passed over, and OnRunningChanged enters it again
        // when it next runs. The _started flag also covers a component that was entered twice.
        for (Component* component : batch)
            if (component->_running && !component->IsDoomed() && !std::exchange(component->_started, true))
                component->Invoke(&Component::Start);
    }
}

void World::CallAll(void (Component::*callback)()) {
    StartNewcomers();
    if (!_joined.empty()) {
        std::ranges::sort(_joined, RunsBefore);
        // Both parts are sorted, so merging is enough: orders 0, 5 with 3 joining become 0, 5, 3
        // and then 0, 3, 5.
        const auto middle = _running.insert(_running.end(), _joined.begin(), _joined.end());
        std::inplace_merge(_running.begin(), middle, _running.end(), RunsBefore);
        _joined.clear();
    }
    // Components that begin to run during these calls wait in _joined, so the list doesn't change
    // under the loop. The conditions are checked at each step because an earlier callback may have
    // stopped or doomed a later component.
    for (Component* component : _running)
        if (component->_running && component->_started && (_doomed.empty() || !component->IsDoomed()))
            component->Invoke(callback);
}

void World::EndFrame() {
    // What was made late in the frame is set up before it is first drawn.
    StartNewcomers();
    // Runs before the requests so that doomed nodes are gone when a scene loads, and again after
    // them for what the load itself has doomed.
    DestroyDoomed();
    RunRequests();
    DestroyDoomed();
    FreeTheDead();
}

void World::Gather(Node& node, std::vector<Node*>& nodes, std::vector<Component*>& components) {
    nodes.push_back(&node);
    for (const auto& component : node._components)
        components.push_back(component.get());
    for (const auto& child : node._children)
        Gather(*child, nodes, components);
}

void World::Tell(const std::function<void(Component&)>& notice) {
    // The components are collected before the first notice, so a callback that changes the tree
    // doesn't disturb the walk. _running is not consulted, only whether a component is awake on an
    // active node.
    std::vector<Node*> nodes;
    std::vector<Component*> components;
    for (const auto& scene : AllScenes())
        Gather(scene->Holder(), nodes, components);
    std::ranges::sort(components, RunsBefore);
    for (Component* component : components)
        if (component->_awake && !component->_dying && component->_node->_activeInHierarchy)
            Log::Guard([&] { notice(*component); });
}

void World::TellPause(bool paused) {
    Tell([paused](Component& component) { component.OnPause(paused); });
}

void World::TellFocus(bool focused) {
    Tell([focused](Component& component) { component.OnFocus(focused); });
}

void World::TellQuit() {
    Tell([](Component& component) { component.OnQuit(); });
}

void World::DestroyAll() {
    _requests.clear();
    for (const auto& scene : AllScenes())
        Destroy(scene->Holder());
}

void World::EndLives(Node& node) {
    node.EndLife();
    for (const auto& component : node._components)
        component->EndLife();
    for (const auto& child : node._children)
        EndLives(*child);
}

void World::Abandon() {
    _running.clear();
    _joined.clear();
    // Lives end in all the scenes before the first node is freed, so that no Ref still leads to a
    // node already gone.
    for (const auto& scene : AllScenes())
        EndLives(scene->Holder());
    for (const auto& scene : AllScenes())
        scene->Holder()._children.clear();
    _dead.clear();
}

// The whole subtree is disabled first and then told of its end, while every Ref into it still holds.
void World::Destroy(Node& node) {
    // An OnDestroy that asks for the same node again ends here.
    if (std::exchange(node._dying, true))
        return;
    node._doomed = true;
    node.RefreshActivity();

    std::vector<Node*> nodes;
    std::vector<Component*> components;
    Gather(node, nodes, components);
    for (Node* each : nodes)
        each->_dying = true;
    // A component that never woke gets no OnDestroy.
    for (Component* component : components)
        if (!std::exchange(component->_dying, true) && component->_awake)
            component->Invoke(&Component::OnDestroy);

    // The list still covers nodes that a callback moved elsewhere, and the walk after it those
    // that were added meanwhile.
    for (Node* each : nodes)
        each->EndLife();
    EndLives(node);
    // A scene's holder has no parent and stays with its Scene.
    if (node._parent)
        _dead.push_back(node.Detach());
}

void World::Destroy(Component& component) {
    if (std::exchange(component._dying, true))
        return;
    component.Refresh();
    if (component._awake)
        component.Invoke(&Component::OnDestroy);
    component.EndLife();
    auto& siblings = component._node->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves first, so the erase frees nothing and the component outlives this call.
    _dead.push_back(std::move(*place));
    siblings.erase(place);
}

void World::DestroyDoomed() {
    // An OnDestroy may doom more. Something already destroyed along with its parent matches
    // neither case and is skipped.
    while (!_doomed.empty()) {
        for (const auto& doomed : std::exchange(_doomed, {})) {
            if (const auto node = doomed.As<Node>())
                Destroy(*node);
            else if (const auto component = doomed.As<Component>())
                Destroy(*component);
        }
    }
}

void World::FreeTheDead() {
    // Must come before the freeing, since these lists hold plain pointers. A component that runs
    // again by now keeps its place.
    if (std::exchange(_someStopped, false)) {
        const auto delist = [](Component* component) { return !(component->_listed = component->_running); };
        std::erase_if(_running, delist);
        std::erase_if(_joined, delist);
    }
    std::exchange(_dead, {}).clear();
}

std::shared_ptr<SceneOperation> World::QueueLoad(const std::string& name, Scenes::Mode mode, int frames) {
    return _requests.emplace_back(Request{name, mode, frames}).operation;
}

std::shared_ptr<SceneOperation> World::QueueUnload(const std::string& name) {
    return _requests.emplace_back(Request{name, std::nullopt}).operation;
}

void World::RunRequests() {
    // What a waking scene asks for waits a frame, so that the scene gets its Start.
    for (size_t count = _requests.size(); count > 0; --count) {
        Request& next = _requests.front();
        // A request that isn't ready also holds back those behind it. With 3 frames left, progress
        // goes 0.3, 0.45, 0.9 over three frames, and the load runs in the fourth if it is allowed
        // in.
        if (next.framesLeft > 0 || !next.operation->allowActivation) {
            next.framesLeft = std::max(next.framesLeft - 1, 0);
            next.operation->progress = 0.9f / static_cast<float>(next.framesLeft + 1);
            return;
        }
        const Request request = std::move(next);
        _requests.pop_front();
        if (request.mode)
            Log::Guard([&] { Load(request.name, *request.mode); });
        else if (const auto scene = Scenes::Get(request.name); scene && _scenes.size() > 1)
            Unload(*scene);
        else
            Log::Warning("The scene '{}' can't be unloaded", request.name);
        // Reached after a refused unload too, so isDone doesn't tell success.
        request.operation->progress = 1;
        request.operation->isDone = true;
        request.operation->Completed.RaiseGuarded();
    }
}

void World::Load(const std::string& name, Scenes::Mode mode) {
    // Built before anything is touched: if the document is broken, this throws while the old
    // scenes still stand.
    const auto tree = TreeBuilder::Build("scenes/" + name);
    // Each load says what it ends, so that a start that comes again, from wherever it is asked, is never silent.
    std::string ended;
    for (const auto& loaded : _scenes)
        if (mode == Scenes::Mode::Single && !loaded->Name().empty())
            ended += (ended.empty() ? "" : ", ") + loaded->Name();
    if (ended.empty())
        Log::Info("The scene {} is loaded", name);
    else
        Log::Info("The scene {} is loaded in place of {}", name, ended);
    // The new scene goes last, so unloading from the front until one is left removes just the old
    // ones.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(name));
    if (mode == Scenes::Mode::Single) {
        while (_scenes.size() > 1)
            Unload(*_scenes.front());
        _active = scene;
    }
    Node& holder = scene.Holder();
    // With the holder inactive, nothing wakes until all the nodes are attached. Only the children
    // of the document's root move over; the root itself is dropped.
    holder.SetActive(false);
    for (auto& node : std::exchange(tree->_children, {}))
        holder.Attach(std::move(node));
    holder.SetActive(true);
    loaded.RaiseGuarded(scene, mode);
}

void World::Unload(Scene& scene) {
    Destroy(scene.Holder());
    scene.EndLife();
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    // The scene lives on in _dead, so its name can still be read below.
    _dead.push_back(std::move(*place));
    _scenes.erase(place);
    if (!scene.Name().empty())
        unloaded.RaiseGuarded(scene.Name());
}

std::vector<Ref<Scene>> World::AllScenes() {
    std::vector<Ref<Scene>> all;
    for (const auto& scene : _scenes)
        all.emplace_back(scene.get());
    all.emplace_back(_survivors);
    return all;
}

}

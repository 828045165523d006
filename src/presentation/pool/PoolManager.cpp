/*
 * Lends out copies of templates and takes them back, finding a stack by its template and a copy by
 * its node. Pop asks the template's stack for a copy, places it and then activates it; Push leads
 * to ReturnToPool, which puts the copy back on the stack it came from. A stack reports the copies
 * it makes to OnCreated, and that is what lets Push accept a bare node. FakePoolManager offers the
 * same calls without keeping anything, and the functions at the end pass their calls on to one
 * shared PoolManager.
 */
#include "presentation/pool/PoolManager.h"

namespace Qel::Vendra::ObjectPool {

void PoolPreloadData::Describe(Fields<PoolPreloadData>& fields) {
    fields.Add("Original", &PoolPreloadData::Original).Required();
    fields.Add("Capacity", &PoolPreloadData::Capacity);
    fields.Add("ObjectCount", &PoolPreloadData::ObjectCount);
}

void PoolPreloadInterface::Describe(Fields<PoolPreloadInterface>& fields) {
    fields.Add("PreloadData", &PoolPreloadInterface::PreloadData);
}

void IPoolManager::Push(const Ref<Component>& component, bool moveToHeap, bool moveToScrapyardLocation) {
    if (component)
        Push(Ref<Node>(component->GetNode()), moveToHeap, moveToScrapyardLocation);
}

// Copies parked under this inactive node are inactive with it, without their own switch being
// touched.
PoolManager::PoolManager() : _poolHeap(Node::Create("PoolHeap")) {
    _poolHeap->SetActive(false);
    _poolHeap->SetPosition({0, 0, -1000});
    _poolHeap->KeepAcrossScenes();
}

std::shared_ptr<PoolObject> PoolManager::Pop(const Template& original, Vec3 localPosition, Ref<Node> parent,
                                             bool activate) {
    PoolObjectStack& stack = StackOf(original, DefaultStackCapacity);
    // Read before stack.Pop, which may make one more: the first Pop of an unseen template records
    // 0.
    OriginalsCount[original] = stack.StackCapacity;
    // With no parent given, a new copy is made under the inactive heap, and Place then takes it
    // out.
    const auto taken = stack.Pop(parent ? nullptr : _poolHeap);
    // Placed before it is activated, so OnActivate already sees the final parent and position.
    taken->Place(localPosition, parent);
    if (activate)
        taken->Activate();
    return taken;
}

void PoolManager::Push(const std::shared_ptr<PoolObject>& poolObject, bool moveToHeap, bool moveToScrapyardLocation) {
    poolObject->ReturnToPool(moveToHeap ? _poolHeap : nullptr, moveToScrapyardLocation);
}

void PoolManager::Push(Ref<Node> instance, bool moveToHeap, bool moveToScrapyardLocation) {
    if (!IsObjectRegistered(instance))
        return Log::Warning("Object is not registered");
    const auto poolObject = _poolObjectsByInstance.at(instance);
    Push(poolObject, moveToHeap, moveToScrapyardLocation);
}

// Copies in use stay in the scene, but pushing one by its node now ends in the warning above. The
// switch reaches the heap's children alone, not idle copies parked elsewhere.
void PoolManager::Clear(bool destroyObjectsInHeap) {
    _poolObjectsByInstance.clear();
    _stacksByOriginal.clear();
    if (destroyObjectsInHeap)
        for (const Ref<Node>& idle : _poolHeap->Children())
            idle->Destroy();
}

bool PoolManager::IsObjectRegistered(const Ref<Node>& instance) const {
    return _poolObjectsByInstance.contains(instance);
}

void PoolManager::PreloadStacks(const PreloadList& data, bool moveToHeap, bool addDontDestroyOnLoad,
                                bool moveToScrapyardLocation) {
    const Ref<Node> holder = moveToHeap ? _poolHeap : nullptr;
    for (const PoolPreloadData& item : data) {
        PoolObjectStack& stack = StackOf(item.Original, item.Capacity);
        // Tops up the idle copies and ignores those in use: with 2 idle and an ObjectCount of 5 it
        // makes 3.
        for (int count = stack.IdleCount(); count < item.ObjectCount; ++count)
            stack.Push(stack.CreatePoolOject(holder, addDontDestroyOnLoad, moveToScrapyardLocation));
    }
}

// Takes the list by value, because the routine still reads it in later frames. One item's copies
// are made in a single frame, however many they are.
Routine PoolManager::PreloadStacksAsync(PreloadList data, bool moveToHeap, bool addDontDestroyOnLoad,
                                        bool moveToScrapyardLocation) {
    for (const PoolPreloadData& item : data) {
        PreloadStacks({item}, moveToHeap, addDontDestroyOnLoad, moveToScrapyardLocation);
        co_await Wait::Frame();
    }
}

// The capacity counts only on the first call for a template; later calls get the stack as it is.
// The reference holds until Clear, since map entries don't move.
PoolObjectStack& PoolManager::StackOf(const Template& original, int capacity) {
    const auto [place, isNew] = _stacksByOriginal.try_emplace(original, original, capacity);
    if (isNew)
        place->second.PoolObjectCreated.Add(this, &PoolManager::OnCreated);
    return place->second;
}

void PoolManager::OnCreated(const Ref<PoolObjectStack>&, const std::shared_ptr<PoolObject>& created) {
    // Copies in use die with their parents, and would otherwise be remembered for ever.
    std::erase_if(_poolObjectsByInstance, [](const auto& known) { return !known.first; });
    _poolObjectsByInstance.emplace(created->Instance, created);
}

std::shared_ptr<PoolObject> FakePoolManager::Pop(const Template& original, Vec3 localPosition, Ref<Node> parent,
                                                 bool activate) {
    const auto made = std::make_shared<PoolObject>(original, original.Instantiate(), nullptr);
    made->Place(localPosition, parent);
    if (activate)
        made->Activate();
    return made;
}

void FakePoolManager::Push(const std::shared_ptr<PoolObject>& poolObject, bool, bool) {
    Push(poolObject->Instance, false, false);
}

void FakePoolManager::Push(Ref<Node> instance, bool, bool) {
    if (instance)
        instance->DestroyNow();
}

namespace PoolManagerSingleton {

PoolManager& Instance() {
    return Global<PoolManager>();
}

std::shared_ptr<PoolObject> Pop(const Template& original, Vec3 localPosition, Ref<Node> parent, bool activate) {
    return Instance().Pop(original, localPosition, std::move(parent), activate);
}

std::shared_ptr<PoolObject> Pop(const Template& original, bool activate) {
    return Instance().Pop(original, activate);
}

void Push(const std::shared_ptr<PoolObject>& poolObject, bool moveToHeap) {
    Instance().Push(poolObject, moveToHeap, false);
}

void Push(Ref<Node> instance, bool moveToHeap) {
    Instance().Push(std::move(instance), moveToHeap, false);
}

void Clear() {
    Instance().Clear(false);
}

bool IsObjectRegistered(const Ref<Node>& instance) {
    return Instance().IsObjectRegistered(instance);
}

}

}

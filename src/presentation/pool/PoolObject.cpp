/*
 * Takes a pooled copy through its life: CreatePoolOject makes and initializes it, Activate puts it
 * in use, and ReturnToPool switches it off, parks it and puts it back on its stack. The Active
 * flag guards that cycle, and the copy's PoolBehaviour components get a callback at each step. An
 * instance can be destroyed while in use or idle, so Exists is checked before it is parked or lent
 * again.
 */
#include "presentation/pool/PoolObject.h"

#include <algorithm>

namespace Qel::Vendra::ObjectPool {

PoolObject::PoolObject(Template original, Ref<Node> instance, Ref<PoolObjectStack> stack)
    : Original(std::move(original)), Instance(std::move(instance)), _stack(std::move(stack)) {
    // Inactive components are included because a copy made under the inactive heap is itself
    // inactive.
    if (Instance)
        _cachedComponents = Instance->GetComponentsInChildren<PoolBehaviour>(Inactive::Include);
}

void PoolObject::Place(Vec3 localPosition, const Ref<Node>& parent) const {
    if (!Exists())
        return;
    Instance->SetLocalRotation({1, 0, 0, 0});
    Instance->SetLocalScale(Vec3(1));
    Instance->SetParent(parent, Platform::Keep::LocalPose);
    Instance->SetLocalPosition(localPosition);
}

void PoolObject::Activate() {
    Active = true;
    for (const auto& behaviour : _cachedComponents)
        if (behaviour)
            behaviour->Activate();
}

void PoolObject::ReturnToPool(const Ref<Node>& holder, bool moveToScrapyardLocation) {
    // Cleared first, so a second return, even from a callback below, can't put the copy on the
    // stack twice.
    if (!std::exchange(Active, false))
        return;
    for (const auto& behaviour : _cachedComponents)
        if (behaviour)
            behaviour->Deactivate();
    Deactivated.Raise(shared_from_this());
    // A callback or listener may have destroyed the instance, and a dead copy must not be parked.
    if (!Exists())
        return;

    // A scrapyard copy keeps its parent and so dies with it; the stack's Pop later drops such
    // copies.
    if (!holder && moveToScrapyardLocation) {
        Instance->SetLocalPosition(PoolObjectStack::ScrapyardLocation);
    } else {
        Instance->SetParent(holder, Platform::Keep::LocalPose);
        Instance->SetLocalPosition(Vec3(0));
    }
    if (_stack)
        _stack->Push(shared_from_this());
}

PoolObjectStack::PoolObjectStack(Template original, int capacity) : Original(std::move(original)) {
    // Room set aside in advance, not a limit. A negative capacity would turn into a huge size,
    // hence the floor of 0.
    _poolObjectStack.reserve(std::max(capacity, 0));
}

std::shared_ptr<PoolObject> PoolObjectStack::Pop(const Ref<Node>& holder) {
    while (!_poolObjectStack.empty()) {
        auto idle = std::move(_poolObjectStack.back());
        _poolObjectStack.pop_back();
        if (idle->Exists())
            return idle;
    }
    return CreatePoolOject(holder, false, false);
}

int PoolObjectStack::IdleCount() const {
    return static_cast<int>(std::ranges::count_if(_poolObjectStack, &PoolObject::Exists));
}

std::shared_ptr<PoolObject> PoolObjectStack::CreatePoolOject(const Ref<Node>& holder, bool addDontDestroyOnLoad,
                                                             bool moveToScrapyardLocation) {
    const Ref<Node> instance = Original.Instantiate(holder);
    const auto created = std::make_shared<PoolObject>(Original, instance, this);
    if (!holder && addDontDestroyOnLoad)
        instance->KeepAcrossScenes();
    if (holder || moveToScrapyardLocation)
        instance->SetLocalPosition(holder ? Vec3(0) : ScrapyardLocation);
    // Behaviours are initialized before the event, so listeners receive a finished copy. It isn't
    // on the stack yet: the caller pushes it or hands it out.
    for (const auto& behaviour : created->_cachedComponents)
        behaviour->Initialize(created);
    ++StackCapacity;
    PoolObjectCreated.Raise(this, created);
    return created;
}

void PoolBehaviour::Initialize(const std::shared_ptr<ObjectPool::PoolObject>& poolObject) {
    PoolObject = poolObject;
    SetEnabled(false);
    OnInitialize();
}

void PoolBehaviour::Activate() {
    SetEnabled(true);
    OnActivate();
}

// Mirrors Activate: the callback runs while the component is still enabled.
void PoolBehaviour::Deactivate() {
    OnDeactivate();
    SetEnabled(false);
}

}

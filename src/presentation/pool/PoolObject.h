#pragma once

#include "platform/Platform.h"

namespace Qel::Vendra::ObjectPool {

class PoolBehaviour;
class PoolObjectStack;

// A copy of a template that is used again and again. The pool never changes the node's own active switch.
class PoolObject : public std::enable_shared_from_this<PoolObject> {
public:
    PoolObject(Template original, Ref<Node> instance, Ref<PoolObjectStack> stack);

    // False once the instance is destroyed, or about to be.
    bool Exists() const { return Instance && !Instance->IsDoomed(); }
    // Puts the instance under the parent, or at the top of its scene, unturned and unscaled.
    void Place(Vec3 localPosition, const Ref<Node>& parent) const;
    void Activate();
    // Does nothing unless it is active. Without a holder the instance goes to the scrapyard if asked, or else to the
    // top of its scene.
    void ReturnToPool(const Ref<Node>& holder, bool moveToScrapyardLocation);

    const Template Original;
    const Ref<Node> Instance;
    bool Active = false;
    Event<std::shared_ptr<PoolObject>> Deactivated;

private:
    friend class PoolObjectStack;

    Ref<PoolObjectStack> _stack;
    std::vector<Ref<PoolBehaviour>> _cachedComponents;
};

// The idle copies of one template; the last one in is the first out.
class PoolObjectStack : public Object {
public:
    static constexpr Vec3 ScrapyardLocation{-1024, -1024, 0};

    PoolObjectStack(Template original, int capacity);

    // Makes a new one, under the holder if there is one, when none is idle.
    std::shared_ptr<PoolObject> Pop(const Ref<Node>& holder);
    void Push(std::shared_ptr<PoolObject> poolObject) { _poolObjectStack.push_back(std::move(poolObject)); }
    int IdleCount() const;
    // The two switches matter only without a holder.
    std::shared_ptr<PoolObject> CreatePoolOject(const Ref<Node>& holder, bool addDontDestroyOnLoad,
                                                bool moveToScrapyardLocation);

    const Template Original;
    // How many instances it has made.
    int StackCapacity = 0;
    Event<Ref<PoolObjectStack>, std::shared_ptr<PoolObject>> PoolObjectCreated;

private:
    std::vector<std::shared_ptr<PoolObject>> _poolObjectStack;
};

// A component of a pooled template that is enabled only while its instance is in use.
class PoolBehaviour : public Component {
public:
    void Initialize(const std::shared_ptr<ObjectPool::PoolObject>& poolObject);
    void Activate();
    void Deactivate();

    std::weak_ptr<ObjectPool::PoolObject> PoolObject;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
};

}

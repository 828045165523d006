#pragma once

#include "presentation/pool/PoolObject.h"

namespace Qel::Vendra::ObjectPool {

// How many copies of a template to make in advance.
struct PoolPreloadData {
    static void Describe(Fields<PoolPreloadData>& fields);

    Template Original;
    int Capacity = 0;
    int ObjectCount = 0;
};
using PreloadList = std::vector<PoolPreloadData>;

// Lends out copies of templates.
class IPoolManager : public Object {
public:
    // The copy is unturned and unscaled. One that is not activated can't be pushed back.
    virtual std::shared_ptr<PoolObject> Pop(const Template& original, Vec3 localPosition, Ref<Node> parent,
                                            bool activate) = 0;
    std::shared_ptr<PoolObject> Pop(const Template& original, bool activate = true) {
        return Pop(original, Vec3(0), {}, activate);
    }
    // The copy's component of that type; empty for an empty template.
    template <class T> Ref<T> Pop(const Template& original, Vec3 localPosition, Ref<Node> parent, bool activate) {
        return original ? Pop(original, localPosition, parent, activate)->Instance->template GetComponent<T>()
                        : nullptr;
    }

    // The heap is a hidden, inactive node that survives scene changes.
    virtual void Push(const std::shared_ptr<PoolObject>& poolObject, bool moveToHeap, bool moveToScrapyardLocation) = 0;
    virtual void Push(Ref<Node> instance, bool moveToHeap, bool moveToScrapyardLocation) = 0;
    void Push(const Ref<Component>& component, bool moveToHeap, bool moveToScrapyardLocation);

    virtual void Clear(bool destroyObjectsInHeap) = 0;
    virtual bool IsObjectRegistered(const Ref<Node>& instance) const = 0;
    virtual void PreloadStacks(const PreloadList& data, bool moveToHeap, bool addDontDestroyOnLoad,
                               bool moveToScrapyardLocation) = 0;
    // One item a frame.
    virtual Routine PreloadStacksAsync(PreloadList data, bool moveToHeap, bool addDontDestroyOnLoad,
                                       bool moveToScrapyardLocation) = 0;
};

// Keeps every copy that comes back, and makes a new one only when none is idle.
class PoolManager : public IPoolManager {
public:
    static constexpr int DefaultStackCapacity = 100;

    PoolManager();

    using IPoolManager::Pop;
    using IPoolManager::Push;
    std::shared_ptr<PoolObject> Pop(const Template& original, Vec3 localPosition, Ref<Node> parent,
                                    bool activate) override;
    void Push(const std::shared_ptr<PoolObject>& poolObject, bool moveToHeap, bool moveToScrapyardLocation) override;
    void Push(Ref<Node> instance, bool moveToHeap, bool moveToScrapyardLocation) override;
    void Clear(bool destroyObjectsInHeap) override;
    bool IsObjectRegistered(const Ref<Node>& instance) const override;
    void PreloadStacks(const PreloadList& data, bool moveToHeap, bool addDontDestroyOnLoad,
                       bool moveToScrapyardLocation) override;
    Routine PreloadStacksAsync(PreloadList data, bool moveToHeap, bool addDontDestroyOnLoad,
                               bool moveToScrapyardLocation) override;

    // How many copies of each template had been made before its last Pop.
    std::map<Template, int> OriginalsCount;

private:
    PoolObjectStack& StackOf(const Template& original, int capacity);
    void OnCreated(const Ref<PoolObjectStack>& stack, const std::shared_ptr<PoolObject>& created);

    Ref<Node> _poolHeap;
    std::map<Template, PoolObjectStack> _stacksByOriginal;
    std::map<Ref<Node>, std::shared_ptr<PoolObject>> _poolObjectsByInstance;
};

// Pools nothing: Pop makes a copy and Push destroys it.
class FakePoolManager : public IPoolManager {
public:
    using IPoolManager::Pop;
    using IPoolManager::Push;
    std::shared_ptr<PoolObject> Pop(const Template& original, Vec3 localPosition, Ref<Node> parent,
                                    bool activate) override;
    void Push(const std::shared_ptr<PoolObject>& poolObject, bool, bool) override;
    void Push(Ref<Node> instance, bool, bool) override;
    void Clear(bool) override {}
    bool IsObjectRegistered(const Ref<Node>&) const override { return true; }
    void PreloadStacks(const PreloadList&, bool, bool, bool) override {}
    Routine PreloadStacksAsync(PreloadList, bool, bool, bool) override { co_return; }
};

// The game's one pool.
namespace PoolManagerSingleton {

PoolManager& Instance();
std::shared_ptr<PoolObject> Pop(const Template& original, Vec3 localPosition, Ref<Node> parent, bool activate);
std::shared_ptr<PoolObject> Pop(const Template& original, bool activate = true);
void Push(const std::shared_ptr<PoolObject>& poolObject, bool moveToHeap);
void Push(Ref<Node> instance, bool moveToHeap);
// Forgets every copy, and destroys none.
void Clear();
bool IsObjectRegistered(const Ref<Node>& instance);

}

class IPreloadDataSource {
public:
    virtual ~IPreloadDataSource() = default;
    virtual const PreloadList& PoolPreloadData() const = 0;
};

class IPoolPreloader {
public:
    virtual ~IPoolPreloader() = default;
    virtual void Preload() = 0;
};

class IAsyncPoolPreloader {
public:
    virtual ~IAsyncPoolPreloader() = default;
    virtual Routine Preload() = 0;
};

// Lets a template say what should be preloaded for it.
class PoolPreloadInterface : public Component, public IPreloadDataSource {
public:
    static void Describe(Fields<PoolPreloadInterface>& fields);
    const PreloadList& PoolPreloadData() const override { return PreloadData; }

    PreloadList PreloadData;
};

}

#pragma once

#include "base/vendra/GameObjectUtils.h"

namespace Qel::Vendra::PrefabUtils {

// For a component beside a PrefabRef that wants to see the copy before the placeholder goes.
class IInstantiateListener {
public:
    virtual ~IInstantiateListener() = default;
    virtual void OnInstantiate(Ref<Node> copy) = 0;
};

// Makes its node a placeholder: on waking, or when a lookup here reaches it first, the node is replaced by a copy of
// a template with the same name and place. On a canvas the copy takes the placeholder's rectangle too.
class PrefabRef : public Component {
public:
    static void Describe(Fields<PrefabRef>& fields);

    // By name or path, among the active nodes of all scenes.
    static Ref<Node> Find(std::string_view name);
    static Ref<Node> FindChild(Ref<Node> root, std::string_view name);
    // A real T anywhere below wins over a placeholder for one.
    template <class T> static Ref<T> FindComponentInChildren(Ref<Node> root) {
        if (const Ref<T> real = root->GetComponentInChildren<T>(Inactive::Include))
            return real;
        for (const Ref<PrefabRef>& placeholder : root->GetComponentsInChildren<PrefabRef>(Inactive::Include))
            if (placeholder->prefab && placeholder->prefab.Prototype().template GetComponent<T>()) {
                const Ref<Node> copy = placeholder->Instantiate();
                return copy ? copy->GetComponent<T>() : Ref<T>();
            }
        return {};
    }

    Template prefab;
    // Leaves the copy at the top of the scene.
    bool dontChangeParent = false;
    // Leaves the copy with the placeholder's world pose as its local one.
    bool usePrefabPosition = false;

protected:
    virtual Ref<Node> CreateInstance();

private:
    static Ref<Node> Resolve(Ref<Node> found);

    void Awake() override { Instantiate(); }
    Ref<Node> Instantiate();
    void SetupInstance(Node& copy) const;

    bool _instantiated = false;
};

// Finds a template by a piece of its path.
class ResourcesPrefabLocator : public Component {
public:
    static void Describe(Fields<ResourcesPrefabLocator>& fields);

    const std::vector<std::string>& PrefabPaths() const { return _prefabPaths; }
    // The first whose path contains the name. Empty when that template is missing, or, with an error, when none does.
    Template GetPrefab(std::string_view prefabName) const;

private:
    std::vector<std::string> _prefabPaths;
};

}

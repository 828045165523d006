#pragma once

#include "platform/Platform.h"

// Copying, searching and placing nodes. Lists are snapshots, safe to walk while the tree changes; searches below a
// node reach inactive nodes too.
namespace Qel::Vendra::GameObjectUtils {

using NodeTest = std::function<bool(Node&)>;

// A copy keeps its local pose under the parent.
inline Ref<Node> InstantiatePrefab(const Template& prefab, Ref<Node> parent = {}) {
    return prefab.Instantiate(parent);
}
// Copies the component's node.
template <std::derived_from<Component> T> Ref<T> InstantiatePrefab(const Ref<T>& prefab, Ref<Node> parent = {}) {
    return prefab->GetNode().Clone(parent)->template GetComponent<T>();
}
// A copy without a T is reported, and stays in the scene.
template <class T> Ref<T> InstantiatePrefabAndGetComponent(const Template& prefab, Ref<Node> parent) {
    Ref<T> component = prefab.Instantiate<T>(parent);
    if (!component)
        Log::Error("Couldn't find any components of type \"{}\" on \"{}\"!", Platform::ShortTypeName(typeid(T)),
                   prefab.Prototype().Name());
    return component;
}

// The root and its descendants that pass the test, parents first.
std::vector<Ref<Node>> FindObjects(Ref<Node> root, const NodeTest& predicate);
// The same for every active top node.
std::vector<Ref<Node>> FindObjectsInScene(const NodeTest& predicate);

template <class T> std::vector<Ref<T>> FindComponentsInScene() {
    std::vector<Ref<T>> found;
    for (const Ref<Node>& node : FindObjectsInScene([](Node&) { return true; }))
        for (const Ref<T>& component : node->GetComponents<T>())
            found.push_back(component);
    return found;
}

}

// Each group is an inline namespace.
namespace Qel::Vendra::Extensions {

inline namespace GameObjectExtensions {

// By name or relative path.
inline Ref<Node> FindChild(Ref<Node> root, std::string_view name) {
    return root->Find(name);
}
// A direct child wins; after that, anything below an earlier child wins over anything below a later one.
Ref<Node> FindChildRecoursively(Ref<Node> root, std::string_view name);
inline std::vector<Ref<Node>> GetChildren(Ref<Node> node) {
    return node->Children();
}

// The name up to its first "(Clone)".
std::string GetPrefabName(Ref<Node> node);
// The names from below `start` down to the node, joined by "/"; from the top when `start` is not above it.
std::string GetPath(Ref<Node> node, Ref<Node> start = {});
void SetLayerRecursively(Ref<Node> node, int layer);

template <class T> bool HasComponent(Ref<Node> node) {
    return static_cast<bool>(node->GetComponent<T>());
}
template <class T> Ref<T> GetOrAddComponent(Ref<Node> node) {
    return HasComponent<T>(node) ? node->GetComponent<T>() : node->AddComponent<T>();
}
// The T of the child with that name or path.
template <class T> Ref<T> FindComponentInChildren(Ref<Node> root, std::string_view name) {
    const Ref<Node> child = root->Find(name);
    return child ? child->GetComponent<T>() : Ref<T>();
}
// The first T of each direct child that has one.
template <class T> std::vector<Ref<T>> GetChildrenComponents(Ref<Node> node) {
    std::vector<Ref<T>> found;
    for (const Ref<Node>& child : node->Children())
        if (const Ref<T> component = child->GetComponent<T>())
            found.push_back(component);
    return found;
}

}

inline namespace TransformExtensions {

// A node is its own transform, so these are the operations above.
using GameObjectExtensions::GetChildren;
inline constexpr auto& FindChildByName = FindChildRecoursively;
inline constexpr auto& GetScenePathForObject = GetPath;

void SetLocalX(Ref<Node> node, float x);
void SetLocalY(Ref<Node> node, float y);
void SetLocalZ(Ref<Node> node, float z);
void SetWorldX(Ref<Node> node, float x);
void SetWorldY(Ref<Node> node, float y);
void SetWorldZ(Ref<Node> node, float z);
void SetWorldXYZ(Ref<Node> node, float x, float y, float z);
// Puts the node at its parent's origin, unturned and unscaled.
void Reset(Ref<Node> node);
// Keeps the local pose. An empty parent means the top of the scene.
void Reparent(Ref<Node> child, Ref<Node> parent);

// Each level is searched up to its first hit, and the last hit of the walk wins.
Ref<Node> SearchThroughChildrenWithTag(Ref<Node> parent, std::string_view tag, bool recursive, bool onlyActive);
void SearchWithTagReference(const std::vector<Ref<Node>>& nodes, std::string_view tag, Ref<Node>& result,
                            bool recursive, bool onlyActive);

}

}

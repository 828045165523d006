#pragma once

#include "platform/data/Fields.h"

namespace Platform {

class Component;
class Scene;

// Whether a lookup also visits inactive nodes.
enum class Inactive { Skip, Include };
// What stays the same when a node gets a new parent.
enum class Keep { WorldPose, LocalPose };

// A named place in a scene, with ordered children and components.
//
// Every node also has a rectangle, which only the canvas looks at: it is anchored to the parent's rectangle, and by
// default is empty and centred. Destroying is deferred to the end of the frame; lookups skip doomed nodes at once.
class Node final : public Object {
public:
    // A new empty node under the parent, or at the top of the active scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    // Copies this subtree, as "<name>(Clone)" with the same local pose: fields and looks, but no subscriptions.
    // Links within the subtree lead to the copies.
    Ref<Node> Clone(Ref<Node> parent = {}) const;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the top of the scene down, joined by "/".
    std::string Path() const;
    std::string tag;
    // 0..31; cameras and rays choose by masks of layers.
    int layer = 0;

    bool IsActiveSelf() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    // Wakes, enables or disables the components of the subtree before it returns.
    void SetActive(bool active);

    void Destroy();
    void DestroyAfter(float seconds);
    // Disables and destroys within the call. The memory lasts to the end of the frame, so `this` stays usable.
    void DestroyNow();
    bool IsDoomed() const;
    // Moves the node, with the top node above it, out of its scene, so that it survives scene changes.
    void KeepAcrossScenes();
    Scene& GetScene() const;

    // Empty at the top of a scene.
    Ref<Node> Parent() const;
    Ref<Node> Root() const;
    // An empty parent means the top of its scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    // A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    int ChildCount() const;
    // Throws when there is no such child.
    Ref<Node> Child(int index) const;
    // A child by name, or a descendant by path ("Plates/Middle"), active or not.
    Ref<Node> Find(std::string_view path) const;
    // True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    // Whether Path() is or ends with these whole names.
    bool PathEndsWith(std::string_view tail) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Wakes the component before it returns, if the node is active.
    template <class T> Ref<T> AddComponent() { return static_cast<T*>(&AddComponent(TypeOf<T>())); }
    Component& AddComponent(const TypeInfo& type);
    // T is a class, a base class or an interface. The "in children" and "in parent" forms start with this node.
    template <class T> Ref<T> GetComponent() const { return First<T>(Reach::Self, Inactive::Include); }
    template <class T> Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T> Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Parents, inactive);
    }
    template <class T> std::vector<Ref<T>> GetComponents() const { return All<T>(Reach::Self, Inactive::Include); }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }
    template <class T> std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Parents, inactive);
    }

    // The pose relative to the parent.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);

    // The pose in the world.
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    // The product of the scales from the top down.
    Vec3 WorldScale() const;
    // Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_rotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The rectangle, in the node's own space: the pivot is at the origin.
    const Rect& GetRect() const;
    // Anchors and pivot are fractions of a rectangle, (0, 0) at the bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(_position); }
    void SetAnchoredPosition(Vec2 position);
    // The size beyond the span of the anchors: simply the size when they are together.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);
    // Gives the rectangle this size, whatever the anchors.
    void SetSize(Vec2 size);

    // For the engine's own walks: as stored, doomed ones included, and invalid once the tree changes.
    const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The lower-case keys of a node in content, which animation clips can drive too.
    static void Describe(Fields<Node>& fields);
    static int LiveCount();

private:
    friend class Scene;
    friend class TreeBuilder;
    friend class World;

    enum class Reach { Self, Children, Parents };
    // Returns true to stop the search.
    using Visitor = std::function<bool(Component&)>;

    explicit Node(std::string name);

    bool Visit(Reach reach, Inactive inactive, const Visitor& visitor) const;
    template <class T> Ref<T> First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        Visit(reach, inactive, [&](auto& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }
    template <class T> std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Visit(reach, inactive, [&](auto& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.emplace_back(match);
            return false;
        });
        return found;
    }

    // These three build without waking anything.
    Node& Attach(std::unique_ptr<Node> child);
    Component& Attach(const TypeInfo& type);
    std::unique_ptr<Node> CopyTree(CloneMap& clones) const;
    void CopyFields(const CloneMap& clones) const;
    std::unique_ptr<Node> Detach();
    // Attaches a finished subtree to the parent, or to the active scene, and wakes it.
    static Ref<Node> Plant(std::unique_ptr<Node> tree, const Ref<Node>& parent);

    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& changed);
    void Invalidate();
    void Resolve() const;
    Vec2 AnchorPoint() const;

    std::string _name;
    Node* _parent = nullptr;
    // Set only on the hidden node that holds a scene's top nodes.
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    // x and y count from the anchors.
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    mutable Mat4 _localToWorld{1};
    mutable Rect _rect;
    mutable bool _stale = true;

    bool _active = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _dying = false;
};

}

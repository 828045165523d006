/*
 * Walks node trees depth first to collect, find or change nodes, and edits a node's pose one part
 * at a time. The searches by test share Collect, which appends to a list that its caller owns,
 * while the search by tag passes one result slot down through its recursion. The coordinate
 * setters read the whole position, replace one number and write it back.
 */
#include "base/vendra/GameObjectUtils.h"

#include "base/vendra/VectorUtils.h"

namespace Qel::Vendra {

namespace GameObjectUtils {

namespace {

// A node that fails the test is still descended into. The list is appended to and not cleared, so
// several roots can fill it in turn.
void Collect(const Ref<Node>& node, const NodeTest& predicate, std::vector<Ref<Node>>& found) {
    if (predicate(*node))
        found.push_back(node);
    for (const Ref<Node>& child : node->Children())
        Collect(child, predicate, found);
}

}

std::vector<Ref<Node>> FindObjects(Ref<Node> root, const NodeTest& predicate) {
    std::vector<Ref<Node>> found;
    Collect(root, predicate, found);
    return found;
}

std::vector<Ref<Node>> FindObjectsInScene(const NodeTest& predicate) {
    std::vector<Ref<Node>> found;
    // Only the top nodes are checked for being active. An inactive node below an active top node
    // is still tested.
    for (const auto& scene : Scenes::All())
        for (const Ref<Node>& top : scene->TopNodes())
            if (top->IsActiveSelf())
                Collect(top, predicate, found);
    return found;
}

}

namespace Extensions::inline GameObjectExtensions {

// Find is asked at each level before going deeper, and the root's own name is not compared. An
// empty result means that the whole subtree had no match.
Ref<Node> FindChildRecoursively(Ref<Node> root, std::string_view name) {
    if (Ref<Node> found = root->Find(name))
        return found;
    for (const Ref<Node>& child : root->Children())
        if (Ref<Node> found = FindChildRecoursively(child, name))
            return found;
    return {};
}

std::string GetPrefabName(Ref<Node> node) {
    // Without "(Clone)" find gives npos, and substr then keeps the whole name.
    return node->Name().substr(0, node->Name().find("(Clone)"));
}

// Climbs to the top or to just below start, then joins the names on the way back. For A/B/C with
// start A, B ends the climb, and the result is "B/C".
std::string GetPath(Ref<Node> node, Ref<Node> start) {
    const Ref<Node> parent = node->Parent();
    return !parent || parent == start ? node->Name() : GetPath(parent, start) + "/" + node->Name();
}

void SetLayerRecursively(Ref<Node> node, int layer) {
    node->layer = layer;
    for (const Ref<Node>& child : node->Children())
        SetLayerRecursively(child, layer);
}

}

namespace Extensions::inline TransformExtensions {

void SetLocalX(Ref<Node> node, float x) {
    node->SetLocalPosition(SetX(node->LocalPosition(), x));
}

void SetLocalY(Ref<Node> node, float y) {
    node->SetLocalPosition(SetY(node->LocalPosition(), y));
}

void SetLocalZ(Ref<Node> node, float z) {
    node->SetLocalPosition(SetZ(node->LocalPosition(), z));
}

void SetWorldX(Ref<Node> node, float x) {
    node->SetPosition(SetX(node->Position(), x));
}

void SetWorldY(Ref<Node> node, float y) {
    node->SetPosition(SetY(node->Position(), y));
}

void SetWorldZ(Ref<Node> node, float z) {
    node->SetPosition(SetZ(node->Position(), z));
}

void SetWorldXYZ(Ref<Node> node, float x, float y, float z) {
    node->SetPosition({x, y, z});
}

void Reset(Ref<Node> node) {
    node->SetLocalScale(Vec3(1));
    node->SetLocalPosition(Vec3(0));
    node->SetLocalRotation({1, 0, 0, 0});
}

void Reparent(Ref<Node> child, Ref<Node> parent) {
    // The engine would keep the offset from the anchors, which lie elsewhere in another parent.
    const Vec3 position = child->LocalPosition();
    child->SetParent(parent, Platform::Keep::LocalPose);
    child->SetLocalPosition(position);
}

Ref<Node> SearchThroughChildrenWithTag(Ref<Node> parent, std::string_view tag, bool recursive, bool onlyActive) {
    Ref<Node> result;
    SearchWithTagReference(parent->Children(), tag, result, recursive, onlyActive);
    return result;
}

// The return ends only the current list, so the callers' loops go on and may overwrite result. If
// A holds a tagged child and its later sibling B is tagged too, B wins. A miss leaves result as it
// was, and onlyActive skips an inactive node with everything below it.
void SearchWithTagReference(const std::vector<Ref<Node>>& nodes, std::string_view tag, Ref<Node>& result,
                            bool recursive, bool onlyActive) {
    for (const Ref<Node>& node : nodes) {
        if (onlyActive && !node->IsActiveSelf())
            continue;
        if (node->tag == tag) {
            result = node;
            return;
        }
        if (recursive)
            SearchWithTagReference(node->Children(), tag, result, recursive, onlyActive);
    }
}

}

}

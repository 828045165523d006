/*
 * Keeps a list of bone pairs, filled as items are added, and copies the pet's pose over to the
 * item's bones every frame.
 */
#include "presentation/wardrobe/AnimCloner.h"

namespace Tofkin::Customization {

namespace {

void CopyPose(const Node& from, Node& to) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // Some bones, such as the soles, show only in some poses.
    to.SetActive(from.IsActiveSelf());
}

}

void AnimCloner::Describe(Fields<AnimCloner>& fields) {
    fields.Add("_root", &AnimCloner::_root);
}

void AnimCloner::AddMesh(Ref<Node> item) {
    if (!item)
        return;
    // Pairing walks the children of _root, so it is done before the item becomes one of them.
    PairBones(_root, item);
    item->SetParent(_root, Platform::Keep::LocalPose);
}

// A pet bone without a partner is skipped together with everything below it. The pose is copied at
// once, so the item fits before the next LateUpdate.
void AnimCloner::PairBones(Ref<Node> petBone, Ref<Node> itemBone) {
    for (const Ref<Node>& child : petBone->Children())
        if (const Ref<Node> partner = itemBone->Find(child->Name()))
            PairBones(child, partner);
    CopyPose(*petBone, *itemBone);
    _trs.push_back({petBone, itemBone});
}

void AnimCloner::LateUpdate() {
    // Drops pairs that have lost either bone, as when an item is taken off and destroyed.
    std::erase_if(_trs, [](const Pair& pair) { return !pair.petBone || !pair.itemBone; });
    for (const auto& [petBone, itemBone] : _trs)
        CopyPose(*petBone, *itemBone);
}

}

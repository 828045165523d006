/*
 * Swaps placeholder nodes for copies of their templates. Waking, and a lookup that meets a
 * placeholder, both end in Instantiate, which makes the copy, has SetupInstance give it the
 * placeholder's name and place, tells the listeners and then destroys the placeholder, so callers
 * must go on with the returned node. ResourcesPrefabLocator stands apart and turns a piece of a
 * path into a template.
 */
#include "base/tools/resources/PrefabRef.h"

#include "platform/canvas/Canvas.h"
#include "platform/data/Content.h"

namespace Qel::Vendra::PrefabUtils {

namespace {

void CopyRectTransformValues(const Node& source, Node& destination) {
    destination.SetPivot(source.Pivot());
    destination.SetAnchors(source.AnchorMin(), source.AnchorMax());
    destination.SetSizeDelta(source.SizeDelta());
    destination.SetAnchoredPosition(source.AnchoredPosition());
}

}

void PrefabRef::Describe(Fields<PrefabRef>& fields) {
    fields.Add("prefab", &PrefabRef::prefab);
    fields.Add("dontChangeParent", &PrefabRef::dontChangeParent);
    fields.Add("usePrefabPosition", &PrefabRef::usePrefabPosition);
}

Ref<Node> PrefabRef::Find(std::string_view name) {
    return Resolve(Scenes::FindNode(name));
}

Ref<Node> PrefabRef::FindChild(Ref<Node> root, std::string_view name) {
    return Resolve(root->Find(name));
}

Ref<Node> PrefabRef::Resolve(Ref<Node> found) {
    const Ref<PrefabRef> placeholder = found ? found->GetComponent<PrefabRef>() : Ref<PrefabRef>();
    return placeholder ? placeholder->Instantiate() : found;
}

Ref<Node> PrefabRef::CreateInstance() {
    const Ref<Node> copy = prefab ? prefab.Instantiate(GetNode().Position(), GetNode().Rotation()) : Ref<Node>();
    if (!copy)
        Log::Error("{} : can't create instance!", GetNode().Path());
    return copy;
}

Ref<Node> PrefabRef::Instantiate() {
    // Set before the work, so a later call, such as Awake after a lookup, makes no second copy and
    // gets null.
    if (std::exchange(_instantiated, true))
        return {};
    Node& placeholder = GetNode();
    Ref<Node> copy;
    try {
        if ((copy = CreateInstance())) {
            SetupInstance(*copy);
            for (const auto& listener : placeholder.GetComponents<IInstantiateListener>())
                listener->OnInstantiate(copy);
            Log::Info("<color=#FF9090>Prefab '{}' instantiated</color>", placeholder.Name());
        }
    } catch (const std::exception& error) {
        Log::Error("{} : {}", error.what(), placeholder.Name());
    }
    // This runs after a failure too, so the placeholder goes even when there is no copy to take
    // its place.
    placeholder.DestroyNow();
    return copy;
}

void PrefabRef::SetupInstance(Node& copy) const {
    const Node& placeholder = GetNode();
    if (!dontChangeParent)
        Extensions::Reparent(copy, placeholder.Parent());
    copy.SetName(placeholder.Name());
    if (!usePrefabPosition) {
        // Local values count from the parent, so a change of parent has to come first.
        copy.SetLocalPosition(placeholder.LocalPosition());
        if (GetComponentInParent<Platform::Canvas>(Inactive::Include))
            CopyRectTransformValues(placeholder, copy);
        copy.SetLocalRotation(placeholder.LocalRotation());
    }
    // The placeholder's own scale is not carried over.
    copy.SetLocalScale(Vec3(1));
}

void ResourcesPrefabLocator::Describe(Fields<ResourcesPrefabLocator>& fields) {
    fields.Add("_prefabPaths", &ResourcesPrefabLocator::_prefabPaths);
}

Template ResourcesPrefabLocator::GetPrefab(std::string_view prefabName) const {
    // The first match wins: with "props/DoorFrame" listed before "props/Door", the name "Door"
    // gives the frame.
    for (const std::string& path : _prefabPaths)
        if (path.find(prefabName) != std::string::npos)
            return Platform::Content::HasDocument("templates/" + path) ? Template(path) : Template();
    Log::Error("Couldn't find prefab with name \"{}\"! Check ResourcesPrefabLocator config!", prefabName);
    return {};
}

}

/*
 * Keeps the scene tree, in which a parent owns its children and components through unique_ptr and
 * a child points back with a raw _parent. Building and waking are separate steps: Attach, Detach
 * and CopyTree only arrange ownership, and RefreshActivity then works out which nodes are active
 * and lets their components react. Poses and rectangles are computed on demand: setters mark a
 * subtree stale through Invalidate, and Resolve refills the cached matrix and rectangle at the
 * next read, parents first. A scene's top nodes hang under a hidden holder node, so _parent and
 * Parent() differ there.
 */
#include "platform/scene/Node.h"

#include "platform/async/Timers.h"
#include "platform/core/Global.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <fmt/core.h>

namespace Platform {

namespace {

int liveNodes = 0;

// Like a division, but an axis that is scaled to nothing leaves the value alone.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0)
            value[axis] /= scale[axis];
    return value;
}

// In content: [x, y, z], or one number for a turn in the plane of the screen.
struct EulerAngles {
    Vec3 degrees;
};

// In content: a name, [x, y], or [min x, min y, max x, max y].
struct Anchors {
    // x and y are the lower left corner, z and w the upper right.
    Vec4 minAndMax;
};

}

template <> struct Serial<EulerAngles> {
    static void Read(EulerAngles& target, const Value& value, const Reading&) {
        // A lone 90 becomes {0, 0, 90}.
        target.degrees = {0, 0, value.IsScalar() ? value.AsFloat() : 0};
        if (!value.IsScalar())
            ReadValue(target.degrees, value);
    }
};

template <> struct Serial<Anchors> {
    static void Read(Anchors& target, const Value& value, const Reading&) {
        // y counts from the bottom, so "stretch-top" {0, 1, 1, 1} spans the parent's whole width
        // along its top edge.
        static const std::map<std::string, Vec4> named = {
            {"top-left", {0, 1, 0, 1}},        {"top", {.5, 1, .5, 1}},
            {"top-right", {1, 1, 1, 1}},       {"left", {0, .5, 0, .5}},
            {"center", {.5, .5, .5, .5}},      {"right", {1, .5, 1, .5}},
            {"bottom-left", {0, 0, 0, 0}},     {"bottom", {.5, 0, .5, 0}},
            {"bottom-right", {1, 0, 1, 0}},    {"stretch", {0, 0, 1, 1}},
            {"stretch-top", {0, 1, 1, 1}},     {"stretch-bottom", {0, 0, 1, 0}},
            {"stretch-width", {0, .5, 1, .5}}, {"stretch-height", {.5, 0, .5, 1}},
        };
        if (value.IsScalar()) {
            // Tested before at(), so that a wrong name gets this message and not a bare
            // std::out_of_range.
            if (!named.contains(value.AsText()))
                value.Fail("expected an anchor such as center, top-left, stretch, stretch-top or [x, y]");
            target.minAndMax = named.at(value.AsText());
        } else if (value.Items().size() == 2) {
            // Both corners fall on one point: [.5, 1] gives {.5, 1, .5, 1}, the same as "top".
            Vec2 point{0};
            ReadValue(point, value);
            target.minAndMax = {point, point};
        } else {
            ReadValue(target.minAndMax, value);
        }
    }
};

void Node::Describe(Fields<Node>& fields) {
    fields.Add("name", &Node::_name);
    fields.Add("tag", &Node::tag);
    fields.Add("layer", &Node::layer);
    fields.Property("active", &Node::IsActiveSelf, &Node::SetActive);
    // This is the raw offset from the anchors, not LocalPosition(), so setting it doesn't depend
    // on the parent's rectangle.
    fields.Property("position", &Node::_position, [](Node& node, Vec3 position) {
        node._position = position;
        node.Invalidate();
    });
    fields.Property(
        "rotation", [](Node& node) { return EulerAngles{node.LocalEuler()}; },
        [](Node& node, EulerAngles angles) { node.SetLocalEuler(angles.degrees); });
    fields.Property("scale", &Node::LocalScale, &Node::SetLocalScale);
    fields.Property("size", &Node::SizeDelta, &Node::SetSizeDelta);
    fields.Property("pivot", &Node::Pivot, &Node::SetPivot);
    fields.Property(
        "anchor", [](Node& node) { return Anchors{Vec4(node._anchorMin, node._anchorMax)}; },
        [](Node& node, Anchors anchors) {
            const Vec4 corners = anchors.minAndMax;
            node.SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
        });
    fields.Check([](Node& node) {
        if (node.layer < 0 || node.layer > 31)
            throw std::out_of_range("the layer must be 0..31");
    });
}

Node::Node(std::string name) : _name(std::move(name)) {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
}

int Node::LiveCount() {
    return liveNodes;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    return Plant(std::unique_ptr<Node>(new Node(std::move(name))), parent);
}

Ref<Node> Node::Plant(std::unique_ptr<Node> tree, const Ref<Node>& parent) {
    // A destroyed parent throws; only a Ref that was never set means "no parent".
    Node& holder = parent.GetOwner() == Owner() ? Scenes::Active().Holder() : *parent;
    // Linked first and woken second, so that Awake and OnEnable already see the whole subtree in
    // its final place.
    const Ref<Node> planted = holder.Attach(std::move(tree));
    planted->RefreshActivity();
    return planted;
}

// Works in two passes. CopyTree makes the nodes and components and records each original with its
// copy; only then does CopyFields copy component fields, so that a link to something later in the
// tree finds its copy too. Plant comes last, so that components wake with the copied values.
Ref<Node> Node::Clone(Ref<Node> parent) const {
    CloneMap clones;
    auto copy = CopyTree(clones);
    CopyFields(clones);
    copy->_name += "(Clone)";
    return Plant(std::move(copy), parent);
}

std::unique_ptr<Node> Node::CopyTree(CloneMap& clones) const {
    std::unique_ptr<Node> copy(new Node(_name));
    clones[this] = copy.get();
    TypeOf<Node>().Copy(copy.get(), this, clones);
    // Copied as a quaternion, because the "rotation" field goes through Euler angles and may not
    // give back exactly the same value.
    copy->_rotation = _rotation;
    // Doomed components get no entry in the map. CopyFields has to skip the same ones, or its
    // clones.at() throws.
    for (const auto& component : _components)
        if (!component->_doomed)
            clones[component.get()] = &copy->Attach(*component->_type);
    for (const auto& child : _children)
        if (!child->_doomed)
            copy->Attach(child->CopyTree(clones));
    return copy;
}

void Node::CopyFields(const CloneMap& clones) const {
    for (const auto& original : _components) {
        if (original->_doomed)
            continue;
        auto* copy = static_cast<Component*>(clones.at(original.get()));
        copy->_enabled = original->_enabled;
        // A dynamic_cast to void* gives the start of the whole object, which can differ from its
        // Component part when a class has several bases.
        copy->_type->Copy(dynamic_cast<void*>(copy), dynamic_cast<const void*>(original.get()), clones);
        copy->OnCloned(*original, clones);
    }
    for (const auto& child : _children)
        if (!child->_doomed)
            child->CopyFields(clones);
}

std::string Node::Path() const {
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

// Compares names from the end, without building the path. For "Middle" under "Plates", the tail
// "Plates/Middle" shrinks to "Plates/" and the parent gets "Plates", which matches. The tail
// "s/Middle" hands the parent "s" and fails, so only whole names count.
bool Node::PathEndsWith(std::string_view tail) const {
    if (!tail.ends_with(_name))
        return false;
    tail.remove_suffix(_name.size());
    return tail.empty() || (tail.ends_with('/') && Parent() && _parent->PathEndsWith(tail.substr(0, tail.size() - 1)));
}

// Under an inactive ancestor the switch is only remembered: nothing changes in the hierarchy, so
// no component is called.
void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active)
        RefreshActivity();
}

// Settles the flags of the whole subtree before the first callback runs. The sort is stable, so
// components of equal order keep tree order, parents first. Callbacks may change the tree, which
// is why the loop walks a separate list.
void Node::RefreshActivity() {
    std::vector<Component*> changed;
    PropagateActivity(changed);
    std::ranges::stable_sort(changed, {}, &Component::ExecutionOrder);
    for (Component* component : changed)
        component->Refresh();
}

void Node::PropagateActivity(std::vector<Component*>& changed) {
    // The holder counts as active without a parent because it has a scene; a detached tree has
    // neither and stays inactive.
    const bool active = _active && !_dying && (_scene || (_parent && _parent->_activeInHierarchy));
    // A child's state depends on its own switch and this flag, so when the flag stays the same the
    // subtree needs no visit.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
        changed.push_back(component.get());
    for (const auto& child : _children)
        child->PropagateActivity(changed);
}

// Only this node is flagged, and repeated calls queue it once. Descendants learn of it through
// IsDoomed, which climbs the parents.
void Node::Destroy() {
    if (!std::exchange(_doomed, true))
        Global<World>().Doom(*this);
}

void Node::DestroyAfter(float seconds) {
    Timers::After(seconds, {this, &Node::Destroy});
}

void Node::DestroyNow() {
    Global<World>().Destroy(*this);
}

bool Node::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void Node::KeepAcrossScenes() {
    Node& top = *Root();
    // Does nothing when the node is already among the survivors, which also keeps its place in the
    // order there.
    if (Node& survivors = Global<World>().Survivors().Holder(); top._parent != &survivors && !top._dying)
        survivors.Attach(top.Detach());
}

Scene& Node::GetScene() const {
    if (!_scene && !_parent)
        throw std::logic_error("'" + _name + "' is in no scene");
    return _scene ? *_scene : _parent->GetScene();
}

// Hides the holder: a top node has a _parent, but reports none.
Ref<Node> Node::Parent() const {
    return _parent && !_parent->_scene ? _parent : nullptr;
}

Ref<Node> Node::Root() const {
    return Parent() ? _parent->Root() : const_cast<Node*>(this);
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node& holder = parent.GetOwner() == Owner() ? GetScene().Holder() : *parent;
    if (&holder == _parent || _dying)
        return;
    // Must come before Detach, or the subtree would end up owning itself, cut off from the scene.
    if (holder.IsWithin(*this))
        throw std::logic_error(fmt::format("'{}' can't become a child of its own descendant", Path()));
    // Read before the move, while the old parent still determines the world pose.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    holder.Attach(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a holder scaled by 2 becomes a local 3.
        SetLocalScale(Unscale(scale, holder.WorldScale()));
    }
    // The flag is compared only now, after the move, so going from one active parent to another
    // disables and enables nothing.
    RefreshActivity();
}

Node& Node::Attach(std::unique_ptr<Node> child) {
    child->_parent = this;
    child->Invalidate();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The caller receives ownership, and dropping the result destroys the node. The
// pointer is moved out before erase, which would otherwise delete the node.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : _children)
        if (!child->_doomed)
            children.emplace_back(child.get());
    return children;
}

int Node::ChildCount() const {
    return static_cast<int>(std::ranges::count(_children, false, &Node::_doomed));
}

Ref<Node> Node::Child(int index) const {
    int remaining = index;
    // Only live children use up the count: in [A, doomed B, C], index 1 gives C. A negative index
    // never reaches 0 and ends in the throw.
    for (const auto& child : _children)
        if (!child->_doomed && remaining-- == 0)
            return child.get();
    throw std::out_of_range(fmt::format("'{}' has no child {}", Path(), index));
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_doomed || child->_name != path.substr(0, slash))
            continue;
        // When the rest of the path isn't found here, the loop goes on to the next sibling of the
        // same name.
        if (const auto found = slash == path.npos ? Ref(child.get()) : child->Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    return static_cast<int>(std::ranges::count(siblings.begin(), self, false, &Node::_doomed));
}

// Counts places among the other siblings, since the node is taken out first: moving A to 2 in [A,
// B, C] walks past B and C and gives [B, C, A]. Doomed siblings are passed without counting, to
// agree with Child and SiblingIndex. An index that is too large means last, a negative one first.
void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    Node* parent = _parent;
    auto self = Detach();
    auto place = parent->_children.begin();
    for (; place != parent->_children.end() && index > 0; ++place)
        index -= !(*place)->_doomed;
    _parent = parent;
    parent->_children.insert(place, std::move(self));
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& Node::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    component.Refresh();
    return component;
}

// The node and type are set after create() returns, so a constructor can't use them. Nothing wakes
// until Refresh.
Component& Node::Attach(const TypeInfo& type) {
    if (!type.create || !type.toComponent)
        throw std::logic_error(type.name + " is not a component that can be made");
    Component& component = *_components.emplace_back(type.toComponent(type.create()));
    component._node = this;
    component._type = &type;
    return component;
}

bool Node::Visit(Reach reach, Inactive inactive, const Visitor& visitor) const {
    // A search in children visits the starting node's own components even if it is inactive; below
    // it, each child's own switch decides. A search in parents passes over the components of
    // inactive nodes but keeps climbing.
    if (inactive == Inactive::Include || reach == Reach::Children || _activeInHierarchy)
        for (const auto& component : _components)
            if (!component->_doomed && visitor(*component))
                return true;
    if (reach == Reach::Parents)
        return _parent && _parent->Visit(reach, inactive, visitor);
    if (reach == Reach::Children)
        for (const auto& child : _children)
            if (!child->_doomed && (child->_active || inactive == Inactive::Include) &&
                child->Visit(reach, inactive, visitor))
                return true;
    return false;
}

Vec3 Node::LocalPosition() const {
    return _position + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    _position = position - Vec3(AnchorPoint(), 0);
    Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
    // Unit length matters: SetRotation and InverseTransformPoint use the conjugate as the inverse.
    _rotation = glm::normalize(rotation);
    Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Invalidate();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Node::SetRotation(Quat rotation) {
    // Takes the parent's turn off first: a world turn of 90 degrees under a parent turned by 30
    // about the same axis leaves 60.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = glm::angleAxis(glm::radians(degrees), Normalized(axis));
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

const Mat4& Node::LocalToWorld() const {
    if (_stale)
        Resolve();
    return _localToWorld;
}

// Undone node by node, because a matrix with a flattened axis has no inverse.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes Resolve's steps in reverse: the offset, then the rotation, then the scale.
    return Unscale(glm::conjugate(_rotation) * (inParent - LocalPosition()), _scale);
}

const Rect& Node::GetRect() const {
    if (_stale)
        Resolve();
    return _rect;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition())
        return;
    _position = Vec3(position, _position.z);
    Invalidate();
}

void Node::SetSizeDelta(Vec2 size) {
    if (std::exchange(_sizeDelta, size) != size)
        Invalidate();
}

void Node::SetSize(Vec2 size) {
    // Solves Resolve's size formula for the delta: to be 150 wide with anchors 0 to 1 in a parent
    // 200 wide, it stores -50. A later change of the parent's size changes this one too.
    SetSizeDelta(size - (_parent ? _parent->GetRect().size * (_anchorMax - _anchorMin) : Vec2(0)));
}

// A stale node has only stale descendants, so the walk can stop at the first.
void Node::Invalidate() {
    if (std::exchange(_stale, true))
        return;
    for (const auto& child : _children)
        child->Invalidate();
}

// Reading the parent's rectangle and matrix resolves the parent first, so a fresh node has only
// fresh ancestors. Invalidate relies on that when it stops early.
void Node::Resolve() const {
    const Vec2 size = _sizeDelta + (_parent ? _parent->GetRect().size * (_anchorMax - _anchorMin) : Vec2(0));
    // The pivot lies at the origin: a size of 100 by 50 with pivot (.5, .5) starts at (-50, -25).
    _rect = {-_pivot * size, size};
    Mat4 local = glm::mat4_cast(_rotation);
    // Scaling the columns of the rotation applies the scale before the turn.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= _scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _stale = false;
}

Vec2 Node::AnchorPoint() const {
    if (!_parent)
        return Vec2(0);
    const Rect& outer = _parent->GetRect();
    // The pivot picks the point between the two anchors. In a parent 200 by 100 with its minimum
    // at (-100, -50), both anchors at (1, 1) give (100, 50).
    return outer.min + outer.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

}

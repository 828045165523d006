/*
 * Builds trees of nodes from content documents in two stages. PlanOf flattens a document, its
 * included templates and its overrides into a Plan, and caches it. BuildNode then makes the nodes
 * and components from that plan, and Build fills the components' fields last, when every node that
 * a link may name exists. Instantiate plants such a tree in the running world, while Prototype
 * keeps one unplanted tree for each document.
 */
#include "platform/scene/TreeBuilder.h"

#include "platform/core/Global.h"
#include "platform/data/Content.h"
#include "platform/data/Shipped.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace Platform {

namespace {

using Plan = TreeBuilder::Plan;

// Shared by all builds. The maps keep their entries in place as they grow, which PlanOf and
// Prototype need: both hold references into them while nested calls add more.
struct Library {
    std::map<std::string, Plan> plans;
    std::set<std::string> inProgress;
    std::map<std::string, std::unique_ptr<Node>> prototypes;
};

const Plan& PlanOf(const std::string& document, const Value& askedBy = {});

// "Plate#2" is a second child or component called "Plate".
std::string NameOf(const std::string& key) {
    // Without a '#', find gives npos and the whole key is the name.
    return key.substr(0, key.find('#'));
}

bool AsksRemoval(const Value& value) {
    return value.IsScalar() && value.ScalarText() == "remove";
}

// Lays one more layer over the component with this key. A new one goes to the end, so components
// keep the order in which they were first mentioned; a null value leaves an existing one as it
// was.
void ApplyComponent(Plan& plan, const std::string& key, const Value& value) {
    auto part = std::ranges::find(plan.components, key, &Plan::Part::key);
    if (AsksRemoval(value)) {
        if (part == plan.components.end())
            value.Fail(fmt::format("there is no {} to remove", key), FaultKind::UnknownName);
        plan.components.erase(part);
        return;
    }
    if (part == plan.components.end())
        part = plan.components.insert(part, {key, value, {}});
    else if (!value.IsNull())
        part->fields.Merge(value);
    // The switch is kept apart from the fields, since BuildNode applies it through SetEnabled
    // before any field is read. A later layer that doesn't mention it leaves the earlier choice
    // standing.
    if (const Value* enabled = value.IsNull() ? nullptr : value.Find("enabled")) {
        part->enabled = enabled->AsBool();
        part->fields.Remove("enabled");
    }
}

void Apply(Plan& plan, const Value& value);

// A path reaches into the children that an included template brought.
void ApplyChild(Plan& plan, std::string_view path, const Value& value) {
    // "Body/Lid" finds the child "Body" and applies the value to "Lid" beneath it; a path without
    // a slash is the key itself.
    const size_t slash = path.find('/');
    const std::string key(path.substr(0, slash));
    auto child = std::ranges::find(plan.children, key, &Plan::key);
    if (child == plan.children.end()) {
        // Only the last step of a path may make a new child. A longer path or a removal needs one
        // that is already there.
        if (slash != path.npos || AsksRemoval(value))
            value.Fail(fmt::format("there is no child '{}'", key), FaultKind::UnknownName);
        child = plan.children.emplace(child);
        child->key = key;
    }
    if (slash != path.npos)
        ApplyChild(*child, path.substr(slash + 1), value);
    else if (AsksRemoval(value))
        plan.children.erase(child);
    else
        Apply(*child, value);
}

void Apply(Plan& plan, const Value& value) {
    if (value.IsNull())
        return;
    // The include must come before the other members, because it replaces the whole plan, and they
    // are laid over it. The node keeps the key that the including file gave it, and the template's
    // own "name" is dropped so that it can't override that key.
    if (const Value* included = value.Find("template")) {
        std::string key = plan.key;
        plan = PlanOf("templates/" + included->AsText(), *included);
        plan.key = std::move(key);
        plan.properties.Remove("name");
    }
    for (const auto& [key, member] : value.Members()) {
        if (key == "children") {
            // A capital first letter marks a component, and other keys are the node's properties.
            // "template" was dealt with above, and "needs" is read by Build.
            for (const auto& [path, child] : member.Members())
                ApplyChild(plan, path, child);
        } else if (key[0] >= 'A' && key[0] <= 'Z') {
            ApplyComponent(plan, key, member);
        } else if (key != "template" && key != "needs") {
            plan.properties.Set(key, member);
        }
    }
}

const Plan& PlanOf(const std::string& document, const Value& askedBy) {
    auto& library = Global<Library>();
    if (const auto found = library.plans.find(document); found != library.plans.end())
        return found->second;
    const Value& value = Content::Document(document, askedBy);
    // When A includes B and B includes A, the second request for A finds its mark still set and
    // fails here instead of recursing without end.
    if (!library.inProgress.insert(document).second)
        askedBy.Fail(fmt::format("{} includes itself", document));
    Plan plan;
    // "templates/ui/button" gives the key "button". Without a slash, npos + 1 wraps to 0 and the
    // whole name is taken.
    plan.key = document.substr(document.rfind('/') + 1);
    try {
        Apply(plan, value);
    } catch (...) {
        // Without this, a later attempt at the same document would be taken for a cycle.
        library.inProgress.erase(document);
        throw;
    }
    library.inProgress.erase(document);
    // Added after Apply, since an include at the root would overwrite it. The included file's
    // source came along with its plan, so the node then counts as the root of both files.
    plan.sources.push_back(value.Source());
    return library.plans.emplace(document, std::move(plan)).first->second;
}

// Searches on below a match as well, because FindLink has to know whether a second node fits. The
// starting node itself is not tested.
void CollectByTail(Node& node, std::string_view tail, std::vector<Node*>& found) {
    for (const auto& child : node.ChildNodes()) {
        if (child->PathEndsWith(tail))
            found.push_back(child.get());
        CollectByTail(*child, tail, found);
    }
}

}

std::unique_ptr<Node> TreeBuilder::Build(const std::string& document) {
    TreeBuilder builder;
    std::unique_ptr<Node> root;
    try {
        root = builder.BuildNode(PlanOf(document));
        for (const auto& [component, part] : builder._unfilled) {
            Node& node = component->GetNode();
            const Reading reading{DataFormat::Content, [&](const Value& link, std::string_view path) -> Node& {
                                      return builder.FindLink(node, link, path);
                                  }};
            // The cast to void* gives the address of the complete object, whichever base the
            // Component pointer refers to.
            component->GetType().Read(dynamic_cast<void*>(component), part->fields, reading);
        }
        // What the file says it can't do without; a file cut short still parses, but lacks some of it.
        if (const Value* needs = Content::Document(document).Find("needs"))
            for (const Value& path : needs->Items())
                if (!root->Find(path.AsText()))
                    path.Fail(
                        fmt::format("there is no {}, which the file needs: it may have been cut short", path.AsText()),
                        FaultKind::CutShort);
    } catch (const ContentError& fault) {
        // A link into an included file that was emptied fails in the file that is whole.
        Shipped::RaiseDamageBehind(fault);
        throw;
    }
    // A file that differs from the one shipped, though nothing above found fault with it, before any of it wakes.
    Shipped::RaiseDamage();
    return root;
}

Ref<Node> TreeBuilder::Instantiate(const std::string& document, const Ref<Node>& parent,
                                   const std::optional<Pose>& pose) {
    auto tree = Build(document);
    tree->_name += "(Clone)";
    // Held inactive until it stands where it should.
    const bool active = std::exchange(tree->_active, false);
    const Ref<Node> node = Node::Plant(std::move(tree), parent);
    if (pose) {
        node->SetPosition(pose->position);
        node->SetRotation(pose->rotation);
    }
    // Brings back the root's own setting, so a template whose root is described as inactive stays
    // inactive.
    node->SetActive(active);
    return node;
}

Node& TreeBuilder::Prototype(const std::string& document) {
    // If Build throws, the entry stays null and the next call tries again.
    auto& prototype = Global<Library>().prototypes[document];
    if (!prototype)
        prototype = Build(document);
    return *prototype;
}

std::unique_ptr<Node> TreeBuilder::BuildNode(const Plan& plan) {
    std::unique_ptr<Node> node(new Node(NameOf(plan.key)));
    TypeOf<Node>().Read(node.get(), plan.properties, {});
    // Remembers which nodes are roots of files, for FindLink. The plan pointers stay good because
    // the plans sit in the Library.
    if (!plan.sources.empty())
        _roots[node.get()] = &plan;
    for (const Plan::Part& part : plan.components) {
        const TypeInfo& type = Types::Find(NameOf(part.key), part.fields);
        if (!type.toComponent || !type.create)
            part.fields.Fail(fmt::format("{} is not a component that can be made", type.name));
        Component& component = node->Attach(type);
        if (part.enabled)
            component.SetEnabled(*part.enabled);
        _unfilled.push_back({&component, &part});
    }
    for (const Plan& child : plan.children)
        node->Attach(BuildNode(child));
    return node;
}

// A path that starts with '.' is walked from the node that holds the link; others are searched for
// within the file in which the link is written.
Node& TreeBuilder::FindLink(Node& from, const Value& link, std::string_view path) const {
    const auto fail = [&](std::string_view problem) {
        link.Fail(fmt::format("the link '{}' {}", path, problem), FaultKind::UnknownName);
    };

    if (path.starts_with('.')) {
        Ref<Node> node = from;
        for (std::string_view rest = path; node && !rest.empty();) {
            // For "../Lid" the steps are ".." and then "Lid". The last step has no slash after it,
            // hence the min.
            const std::string_view step = rest.substr(0, rest.find('/'));
            rest.remove_prefix(std::min(step.size() + 1, rest.size()));
            node = step == "." ? node : step == ".." ? node->Parent() : node->Find(step);
        }
        if (!node)
            fail("leads nowhere");
        return *node;
    }

    const auto isRootOfLink = [&](const Node* node) {
        const auto root = _roots.find(node);
        return root != _roots.end() && std::ranges::count(root->second->sources, link.Source());
    };
    // Climbs to the nearest root of the link's own file, so an override written in an outer file
    // can reach nodes outside the included template. If no root matches, the top of the tree is
    // the scope.
    Node* scope = &from;
    while (scope->_parent && !isRootOfLink(scope))
        scope = scope->_parent;
    if (path == "/")
        return *scope;
    if (const auto exact = scope->Find(path))
        return *exact;

    // An exact path from the scope has won already. A tail may match at any depth, but it must
    // match just one node.
    std::vector<Node*> found;
    CollectByTail(*scope, path, found);
    if (found.empty())
        fail("leads nowhere");
    if (found.size() > 1)
        fail(fmt::format("could be {} or {}", found[0]->Path(), found[1]->Path()));
    return *found[0];
}

}

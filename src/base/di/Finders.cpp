/*
 * Finds scene nodes by path, and throws a ContainerException when there is no match. MaskFinder
 * looks for the first name throughout the loaded scenes, then goes down one level of children for
 * each further name; given a starting node, it only goes down. DefaultFinder leaves the search to
 * the platform and adds the exception.
 */
#include "base/di/Finders.h"

#include "base/di/Dependency.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace VendraDI::Finders {

namespace {

[[noreturn]] void ThrowNotFound(std::string_view what) {
    throw ContainerException(fmt::format("Can't find game object \"{}\"", what));
}

// "/Room/Lamp" gives Room and Lamp, while "Room//Lamp" and "Room/" hold an empty name and are
// refused. The results are views into the path, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    for (const auto name :
         std::views::split(path.substr(path.starts_with(MaskFinder::PathSeparator) ? 1 : 0), MaskFinder::PathSeparator))
        names.emplace_back(name.begin(), name.end());
    if (names.empty() || std::ranges::count(names, std::string_view()))
        throw ContainerException(fmt::format("Invalid path: {}", path));
    // Only Descend understands the mask; FindStart compares plain names. The rule also holds for a
    // search from a given node, which shares this function.
    if (names.front() == MaskFinder::AnyActiveMask)
        throw ContainerException(fmt::format("Path can't start with symbol \"{}\"!", MaskFinder::AnyActiveMask));
    return names;
}

Node* FindInTree(Node& node, std::string_view name) {
    // A doomed node with the right name ends the search of its own branch, children included, but
    // the caller goes on to the next one.
    if (node.Name() == name)
        return node.IsDoomed() ? nullptr : &node;
    for (const auto& child : node.ChildNodes())
        if (Node* found = FindInTree(*child, name))
            return found;
    return nullptr;
}

// Skips an inactive top node with all that is below it, though inactive nodes deeper down can be
// found. With topOnly the top node itself must bear the name.
Ref<Node> FindStart(std::string_view name, bool topOnly) {
    for (const auto& scene : Scenes::All())
        for (const Ref<Node>& top : scene->TopNodes())
            if (top->IsActiveSelf() && (!topOnly || top->Name() == name))
                if (Node* found = FindInTree(*top, name))
                    return found;
    ThrowNotFound(fmt::format("{}{}", topOnly ? "/" : "", name));
}

Ref<Node> Descend(Ref<Node> node, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        const auto children = node->Children();
        // The first match at each level is final. If it lacks the next name the search fails, even
        // when a later sibling of the same name has it. The mask takes the first active child,
        // while a plain name also matches an inactive one.
        const auto child = std::ranges::find_if(children, [&](const Ref<Node>& candidate) {
            return name == MaskFinder::AnyActiveMask ? candidate->IsActiveInHierarchy() : candidate->Name() == name;
        });
        if (child == children.end())
            ThrowNotFound(fmt::format("/{}/{}", node->Path(), name));
        node = *child;
    }
    return node;
}

}

Ref<Node> MaskFinder::Find(std::string_view path) const {
    const auto names = SplitPath(path);
    return Descend(FindStart(names.front(), path.starts_with(PathSeparator)), std::span(names).subspan(1));
}

Ref<Node> MaskFinder::Find(std::string_view path, Ref<Node> startingFrom) const {
    if (path.starts_with(PathSeparator))
        throw ContainerException("Remove first '/' to search from definite object");
    // Here the first name is already looked for among the children of startingFrom, not in the
    // scenes.
    return Descend(startingFrom, SplitPath(path));
}

Ref<Node> DefaultFinder::Find(std::string_view path) const {
    if (Ref<Node> found = Scenes::FindNode(path))
        return found;
    ThrowNotFound(path);
}

}

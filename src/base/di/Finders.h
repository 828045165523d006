#pragma once

#include "platform/Platform.h"

namespace VendraDI::Finders {

class IGameObjectFinder {
public:
    virtual ~IGameObjectFinder() = default;
    // Never empty: a failure is a ContainerException.
    virtual Ref<Node> Find(std::string_view path) const = 0;
};

// Follows paths such as "Panel", "/Root/Panel" and "Pages/*/Title". The first name may be any node, active or not,
// under an active top node; after a leading "/" it must be that top node. "*" is the first active child.
class MaskFinder : public IGameObjectFinder {
public:
    static constexpr char PathSeparator = '/';
    static constexpr std::string_view AnyActiveMask = "*";

    Ref<Node> Find(std::string_view path) const override;
    // The whole path leads down from that node.
    Ref<Node> Find(std::string_view path, Ref<Node> startingFrom) const;
};

// The engine's own search among active nodes.
class DefaultFinder : public IGameObjectFinder {
public:
    Ref<Node> Find(std::string_view path) const override;
};

}

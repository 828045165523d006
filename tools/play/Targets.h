#pragma once

#include "platform/Platform.h"

// What a player sees and can reach in the running game. Places are screen pixels from the bottom left.
namespace Play::Targets {

// The nodes whose path ends with these names, in the order of the scenes. "(Clone)" may be left out, "Food*" stands for
// any name that begins so, "**" for any names in between, and a closing "[2]" picks one of the matches, counted from 0.
std::vector<Ref<Node>> Find(std::string_view name, Inactive inactive = Inactive::Skip);
// The shortest name that finds just this node.
std::string NameOf(const Node& node);

// From the 1080 x 1920 pixels in which the canvas is laid out, and back.
Vec2 FromCanvas(Vec2 point);
Vec2 ToCanvas(Vec2 screenPoint);

// Around its rectangle on a canvas, or its colliders in the world; a mere point when it has neither.
Platform::Rect ScreenRect(const Node& node);
// Why the node can't be seen, or nothing when it can. It doesn't matter what is drawn over it.
std::optional<std::string> WhyHidden(const Node& node);
// Whether it takes pointer events or has a collider.
bool IsTouchable(const Node& node);

struct Reach {
    // Where a finger gets to the node: its middle if possible.
    std::optional<Vec2> place;
    // Or why there is no such place.
    std::string obstacle;
};
Reach ReachOf(const Node& node);

struct Reachable {
    Ref<Node> node;
    Vec2 place;
};
std::vector<Reachable> AllReachable();

// The texts on and below the node's active part.
std::vector<std::string> TextsOf(const Node& node);

// Lists for people to read, a line each.
std::string DescribeReachable();
std::string DescribeTree(const Node& node, int depth);

}

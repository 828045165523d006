#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Turns a scene or template document into nodes. Internal to the engine; docs/content.md describes the format.
class TreeBuilder {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    // The whole tree, with every field and link set and nothing awake.
    static std::unique_ptr<Node> Build(const std::string& document);
    static Ref<Node> Instantiate(const std::string& document, const Ref<Node>& parent, const std::optional<Pose>& pose);
    static Node& Prototype(const std::string& document);

    // A node's description, with its includes and overrides applied.
    struct Plan {
        struct Part {
            std::string key;
            Value fields;
            std::optional<bool> enabled;
        };

        std::string key;
        Value properties = Value::Map();
        std::vector<Part> components;
        std::vector<Plan> children;
        // The files whose root this node is. A link is looked up within the root of the file that it is written in.
        std::vector<std::string_view> sources;
    };

private:
    struct Unfilled {
        Component* component;
        const Plan::Part* part;
    };

    std::unique_ptr<Node> BuildNode(const Plan& plan);
    Node& FindLink(Node& from, const Value& link, std::string_view path) const;

    std::vector<Unfilled> _unfilled;
    std::unordered_map<const Node*, const Plan*> _roots;
};

}

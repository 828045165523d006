#pragma once

#include "platform/data/Fields.h"

namespace Platform {

struct GraphData;

// A file of content/animators/: clips, and the state machines that play them. Cheap to copy; may be empty.
// In content it is written as its name there ("cub"), or in place. See docs/animation.md.
class AnimatorGraph {
public:
    AnimatorGraph() = default;
    // Throws when the file is missing or wrong.
    explicit AnimatorGraph(const std::string& name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AnimatorGraph&) const = default;
    const GraphData* operator->() const { return _data.get(); }

private:
    friend struct Serial<AnimatorGraph>;
    std::shared_ptr<const GraphData> _data;
};

template <> struct Serial<AnimatorGraph> {
    static void Read(AnimatorGraph& target, const Value& value, const Reading& reading);
};

}

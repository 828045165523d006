#pragma once

#include "platform/animation/Curve.h"

namespace Platform {

// Keyframes for some properties of a tree of nodes. docs/animation.md describes how they are written.
struct Clip {
    // The keys of one property. Whether its curves or its steps apply depends on the type of the field it drives.
    struct Track {
        struct Step {
            float time;
            // Absent: the property is left at rest.
            std::optional<Value> value;
        };

        // An index into ClipSet::Targets.
        size_t target = 0;
        // One for each axis, empty for those left alone. Zero at rest: a scale is stored less one.
        std::array<Curve, 4> curves;
        // How far the curves replace what lies beneath them, 0..1.
        Curve presence;
        std::vector<Step> steps;
    };

    std::string name;
    // Seconds, above zero.
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;

    // Where in the clip one is after playing that many lengths of it.
    float SecondsAt(float normalizedTime) const;
};

// The clips of one animator file, and the properties that they drive.
class ClipSet {
public:
    struct Target {
        enum class Kind { Position, Rotation, Scale, Field };

        Kind kind = Kind::Field;
        // Empty for the animated node itself.
        std::string node;
        // Empty for the node's own fields, or the first component that has the field.
        std::string component;
        std::string field;
        // The first track that names it, to blame.
        Value place;
    };

    ClipSet() = default;
    // Reads the file's "clips", and makes those of its "include" available by name.
    explicit ClipSet(const Value& file);

    const std::vector<Clip>& Clips() const { return _clips; }
    const std::vector<Target>& Targets() const { return _targets; }

    bool Knows(const std::string& name) const { return _sources.contains(name); }
    // The index of the clip that the value names, or of a new one with this name that it describes.
    size_t Add(const Value& clip, const std::string& name);
    // Whether a key of a map belongs to a clip.
    static bool IsClipKey(std::string_view key);

private:
    struct Draft;

    void Gather(const Value& file, int depth);
    const Value& Source(const Value& nameOrClip) const;
    Draft ReadDraft(const Value& clip, int depth) const;
    void ReadPoses(Draft& draft, const Value& poses, int depth) const;
    size_t Compile(const Value& clip, const std::string& name);
    size_t TargetIndex(Target target);

    std::map<std::string, Value> _sources;
    std::map<std::string, size_t> _compiled;
    std::vector<Clip> _clips;
    std::vector<Target> _targets;
};

namespace Detail {
// The items of a list, or the one value that stands for such a list.
std::vector<Value> OneOrMany(const Value& value);
std::vector<std::string> SplitText(std::string_view text, char separator);
// A number that is written as the key of this member.
float NumberInKey(const std::string& key, const Value& member);
}

}

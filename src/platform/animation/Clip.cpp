/*
 * Turns the clip maps of an animator document into what a player samples: a curve for each driven
 * axis, plus the written steps. Gather collects clip sources by name, through includes. Compile
 * has ReadDraft flatten one clip, recursing into the clips it uses and its poses, then passes each
 * draft track through TrackName and CompileTrack. Tracks and names refer to targets and clips by
 * index, so those two lists may only grow.
 */
#include "platform/animation/Clip.h"

#include "platform/data/Content.h"
#include "platform/data/Numbers.h"

#include <algorithm>
#include <fmt/core.h>

namespace Platform {

namespace {

using Kind = ClipSet::Target::Kind;
using Step = Clip::Track::Step;

// Shared by includes, used clips and poses. Depths 0 to 16 pass, so a cycle ends in a reported
// failure instead of endless recursion.
constexpr int DeepestInclusion = 16;

// One property before its numbers are read. Its keys rise in time, an absent value means rest, and
// an absent shape is filled in later from the clip's ease.
struct DraftTrack {
    Value place;
    std::optional<Curve::Shape> shape;
    std::vector<Step> keys;
};

bool IsRest(const Value& value) {
    return value.IsScalar() && value.ScalarText() == "rest";
}

float TimeInKey(const std::string& key, const Value& member) {
    const float time = Detail::NumberInKey(key, member);
    if (time < 0)
        member.Fail("a time can't be negative");
    return time;
}

DraftTrack ReadTrack(const Value& track) {
    DraftTrack draft;
    draft.place = track;
    // Times are compared in the order they come and are not sorted, so 0.5 followed by 0.2 fails,
    // and so does a repeated time.
    const auto add = [&](float time, const Value& value) {
        if (!draft.keys.empty() && time <= draft.keys.back().time)
            value.Fail("the times of a track must rise");
        draft.keys.push_back({time, IsRest(value) ? std::nullopt : std::optional(value)});
    };
    if (!track.IsMap())
        add(0, track);
    else
        for (const auto& [key, value] : track.Members())
            if (key == "ease")
                ReadValue(draft.shape, value);
            else
                add(TimeInKey(key, value), value);
    // A map with nothing but "ease" ends here; later steps read the first and last key unchecked.
    if (draft.keys.empty())
        track.Fail("a track needs a key");
    return draft;
}

// "Head.Sprite.color.a": the node, perhaps a component, the field, perhaps an axis.
struct TrackName {
    ClipSet::Target target;
    std::optional<size_t> axis;
    bool mirrored = false;

    TrackName(const std::string& name, const Value& place) {
        auto parts = Detail::SplitText(name, '.');
        mirrored = parts[0].starts_with('-');
        target.node = parts[0].substr(mirrored);
        target.place = place;
        if (const size_t letter = std::string_view("xyzwrgba").find(parts.back());
            parts.back().size() == 1 && letter != std::string::npos) {
            // The letters are two runs of four, so r is 4 % 4 = 0 like x, and a is 7 % 4 = 3 like
            // w. "Head.y" leaves one part and becomes axis 1 of the position.
            axis = letter % 4;
            parts.pop_back();
            if (parts.size() == 1)
                parts.emplace_back("position");
        }
        if (parts.size() > 3)
            place.Fail(fmt::format("expected Node.field or Node.Component.field, found '{}'", name));
        target.field = parts.back();
        if (parts.size() == 3)
            target.component = parts[1];
        else if (target.field == "position")
            target.kind = Kind::Position;
        else if (target.field == "rotation")
            target.kind = Kind::Rotation;
        else if (target.field == "scale")
            target.kind = Kind::Scale;
    }
};

using Axes = std::array<std::optional<float>, 4>;

// The numbers that a key gives to each axis; none for a picture, a switch or a text.
Axes NumbersOf(const Value& value, const TrackName& name) {
    const Kind kind = name.target.kind;
    Axes axes;
    if (value.IsList() && !name.axis) {
        const auto& items = value.Items();
        if (items.size() < 2 || items.size() > (kind == Kind::Field ? 4u : 3u))
            value.Fail("expected [x, y] or [x, y, z]");
        for (size_t i = 0; i < items.size(); ++i)
            axes[i] = items[i].AsFloat();
    } else if (name.axis) {
        axes[*name.axis] = value.AsFloat();
    } else if (kind == Kind::Position) {
        value.Fail("expected [x, y]; for one axis write Node.x or Node.y");
    } else if (kind == Kind::Rotation) {
        axes[2] = value.AsFloat();
    } else if (kind == Kind::Scale) {
        axes[0] = axes[1] = axes[2] = value.AsFloat();
    } else if (value.IsScalar()) {
        // Digits without a # are read as a number, which fills all four axes. Other text leaves
        // them absent, and the track works through its steps.
        if (const auto color = Color::FromHex(value.ScalarText()); color && value.ScalarText().starts_with('#'))
            axes = {color->r, color->g, color->b, color->a};
        else
            axes.fill(ParseNumber<float>(value.ScalarText()));
    }

    for (size_t i = 0; i < axes.size(); ++i) {
        // A scale of 1.5 is kept as 0.5, so zero means no change.
        if (axes[i] && kind == Kind::Scale)
            *axes[i] -= 1;
        // Mirroring flips x positions and turns about y and z: a z rotation of 30 becomes -30.
        if (axes[i] && name.mirrored && ((kind == Kind::Position && i == 0) || (kind == Kind::Rotation && i > 0)))
            *axes[i] *= -1;
    }
    return axes;
}

Clip::Track CompileTrack(const DraftTrack& draft, const TrackName& name, const Clip& clip) {
    Clip::Track track;
    track.steps = draft.keys;

    std::vector<Step> keys = draft.keys;
    // A track that starts late eases in from rest. This must precede the closing key, which copies
    // the front: a single key at 0.5 in a loop of 2 seconds gives rest at 0, the key at 0.5 and
    // rest at 2.
    if (keys.front().time > 0)
        keys.insert(keys.begin(), {0, std::nullopt});
    if (clip.loop && keys.back().time < clip.length)
        keys.push_back({clip.length, keys.front().value});

    std::array<std::vector<Curve::Key>, 4> numbers;
    std::array<bool, 4> used{};
    std::vector<Curve::Key> presence;
    for (const auto& [time, value] : keys) {
        const Axes axes = value ? NumbersOf(*value, name) : Axes();
        for (size_t i = 0; i < axes.size(); ++i) {
            // A rest key is 0 both here and in presence, so easing towards it uncovers what lies
            // beneath.
            numbers[i].push_back({time, axes[i].value_or(0)});
            used[i] |= axes[i].has_value();
        }
        presence.push_back({time, value ? 1.0f : 0.0f});
    }

    const Curve::Shape shape = draft.shape.value_or(Curve::Shape::smooth);
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (!used[i])
            continue;
        track.curves[i] = Curve(std::move(numbers[i]), shape);
        // The constructor leaves the ends of a smooth curve flat, which would make a loop slow
        // down at its seam.
        if (clip.loop && shape == Curve::Shape::smooth)
            track.curves[i].JoinEnds();
    }
    track.presence = Curve(std::move(presence), shape);
    return track;
}

}

std::vector<Value> Detail::OneOrMany(const Value& value) {
    return value.IsList() ? value.Items() : std::vector{value};
}

// Empty parts are kept, and there is at least one: ".x" gives "" and "x", which means the animated
// node itself.
std::vector<std::string> Detail::SplitText(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text)
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back() += letter;
    return parts;
}

float Detail::NumberInKey(const std::string& key, const Value& member) {
    const auto number = ParseNumber<float>(key);
    if (!number || !std::isfinite(*number))
        member.Fail(fmt::format("expected a number, found '{}'", key), FaultKind::NotANumber);
    return *number;
}

// After 2.25 lengths, a clip of 2 seconds is at 0.5 if it loops and at 2 if it doesn't.
float Clip::SecondsAt(float normalizedTime) const {
    return (loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime)) * length;
}

// A clip with all that it uses merged in, and one node to a track.
struct ClipSet::Draft {
    std::map<std::string, DraftTrack> tracks;
    std::optional<float> length;
    bool loop = false;
};

ClipSet::ClipSet(const Value& file) {
    // An empty clip, which a pose can name to leave everything at rest. Being added before Gather,
    // it gives way to a clip of that name in the document.
    _sources["rest"] = Value::Map();
    // Every source has to be known before the first Compile, since a clip may use one that is
    // written after it.
    Gather(file, 0);
    if (const Value* clips = file.Find("clips"))
        for (const auto& [name, clip] : clips->Members())
            _compiled[name] = Compile(clip, name);
}

bool ClipSet::IsClipKey(std::string_view key) {
    return key.find('.') != key.npos || key == "length" || key == "loop" || key == "ease" || key == "use" ||
           key == "poses";
}

// A map is compiled anew at each call, while a name is compiled once and its index remembered.
// Included clips get an index of their own only when they are named here.
size_t ClipSet::Add(const Value& clip, const std::string& name) {
    if (clip.IsMap())
        return Compile(clip, name);
    if (!_compiled.contains(clip.AsText()))
        _compiled[clip.AsText()] = Compile(clip, clip.AsText());
    return _compiled[clip.AsText()];
}

void ClipSet::Gather(const Value& file, int depth) {
    if (depth > DeepestInclusion)
        file.Fail("this file includes itself");
    // Includes go first, so the document's own clips replace those of the same name.
    if (const Value* included = file.Find("include"))
        for (const Value& name : Detail::OneOrMany(*included))
            Gather(Content::Document("animators/" + name.AsText(), name), depth + 1);
    if (const Value* clips = file.Find("clips"))
        for (const auto& [name, clip] : clips->Members())
            _sources[name] = clip;
}

const Value& ClipSet::Source(const Value& nameOrClip) const {
    if (nameOrClip.IsMap())
        return nameOrClip;
    const auto found = _sources.find(nameOrClip.AsText());
    if (found == _sources.end())
        nameOrClip.Fail(fmt::format("there is no clip '{}'", nameOrClip.AsText()), FaultKind::UnknownName);
    return found->second;
}

ClipSet::Draft ClipSet::ReadDraft(const Value& nameOrClip, int depth) const {
    if (depth > DeepestInclusion)
        nameOrClip.Fail("this clip uses itself");
    const Value& clip = Source(nameOrClip);

    Draft draft;
    if (const Value* used = clip.Find("use")) {
        for (const Value& name : Detail::OneOrMany(*used)) {
            Draft part = ReadDraft(name, depth + 1);
            // merge keeps what part already has, so later clips in the list win and earlier ones
            // fill the gaps. An absent length compares below any number, so max keeps the one that
            // is set.
            part.tracks.merge(draft.tracks);
            draft = {std::move(part.tracks), std::max(draft.length, part.length), draft.loop || part.loop};
        }
    }
    // Poses replace used tracks, and the clip's own tracks below replace both.
    if (const Value* poses = clip.Find("poses"))
        ReadPoses(draft, *poses, depth);

    std::optional<Curve::Shape> shape;
    for (const auto& [key, value] : clip.Members()) {
        // The first dot ends the node part, which can name several nodes: "Left|Right.rotation" is
        // stored as "Left.rotation" and "Right.rotation".
        const size_t dot = key.find('.');
        if (!IsClipKey(key))
            value.Fail(fmt::format("unknown key '{}'; expected Node.field, length, loop, ease, use or poses", key));
        else if (key == "length" && !((draft.length = value.AsFloat()) > 0))
            value.Fail("the length must be above zero");
        else if (key == "loop")
            draft.loop = value.AsBool();
        else if (key == "ease")
            ReadValue(shape, value);
        else if (dot != key.npos)
            for (const std::string& node : Detail::SplitText(key.substr(0, dot), '|'))
                draft.tracks[node + key.substr(dot)] = ReadTrack(value);
    }
    // Waits for the whole map, so "ease" may stand anywhere in it. Tracks that got a shape from a
    // used clip keep theirs.
    for (auto& [name, track] : draft.tracks)
        if (!track.shape)
            track.shape = shape;
    return draft;
}

// Every property that one of the poses has gets a key at each of their times: at rest where a pose lacks it.
void ClipSet::ReadPoses(Draft& draft, const Value& poses, int depth) const {
    std::vector<Step> atRest;
    for (const auto& [time, pose] : poses.Members()) {
        atRest.push_back({TimeInKey(time, pose), std::nullopt});
        if (atRest.size() > 1 && atRest.back().time <= atRest[atRest.size() - 2].time)
            pose.Fail("the times of the poses must rise");
    }

    std::map<std::string, DraftTrack> tracks;
    for (size_t i = 0; i < atRest.size(); ++i) {
        for (const Value& pose : Detail::OneOrMany(poses.Members()[i].value)) {
            for (const auto& [name, track] : ReadDraft(pose, depth + 1).tracks) {
                if (track.keys.size() > 1)
                    pose.Fail(fmt::format("a pose must hold still, but its {} moves", name));
                // The first pose with a property starts its track as a copy of atRest. With poses
                // at 0, 1 and 2 and an Arm.rotation of 30 in the middle one, the keys become rest,
                // 30, rest. The shape stays absent, so the ease of the clip that lists the poses
                // applies.
                tracks.try_emplace(name, DraftTrack{track.place, {}, atRest}).first->second.keys[i].value =
                    track.keys[0].value;
            }
        }
    }
    tracks.merge(draft.tracks);
    draft.tracks = std::move(tracks);
}

size_t ClipSet::Compile(const Value& source, const std::string& name) {
    const Draft draft = ReadDraft(source, 0);
    float lastKey = 0;
    for (const auto& [trackName, track] : draft.tracks)
        lastKey = std::max(lastKey, track.keys.back().time);

    // CompileTrack closes loops at this length, so it is settled first. Without a written one it
    // is the last key's time, or 1 if all keys are at 0, because players divide by it.
    Clip clip{name, draft.length.value_or(lastKey > 0 ? lastKey : 1), draft.loop, {}};
    for (const auto& [text, track] : draft.tracks) {
        const TrackName trackName(text, track.place);
        clip.tracks.push_back(CompileTrack(track, trackName, clip));
        clip.tracks.back().target = TargetIndex(trackName.target);
    }
    _clips.push_back(std::move(clip));
    return _clips.size() - 1;
}

// Tracks for different axes of one property, or from different clips, get the same index and so
// meet in one binding of the Poser.
size_t ClipSet::TargetIndex(Target target) {
    for (size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i].node == target.node && _targets[i].field == target.field &&
            _targets[i].component == target.component)
            return i;
    _targets.push_back(std::move(target));
    return _targets.size() - 1;
}

}

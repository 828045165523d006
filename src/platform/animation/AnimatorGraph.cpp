/*
 * Turns the content text of an animator graph into the flat tables that GraphData holds.
 * Parameters are read first, because rules refer to them by index, and then each layer is read in
 * three passes: states, ways out, ways in. Nested machines don't survive as such: their states lie
 * in one list per layer, and a machine is just a range of that list while the layer is read. Rules
 * become transitions whose targets are indexes into it. Graphs read by name are kept in a shared
 * table, so later reads of that name get the same data, while graphs written in place are built
 * for each read.
 */
#include "platform/animation/AnimatorGraph.h"

#include "platform/animation/Animator.h"
#include "platform/animation/GraphData.h"
#include "platform/core/Global.h"
#include "platform/data/Content.h"

#include <algorithm>
#include <deque>
#include <fmt/core.h>

namespace Platform {

namespace {

using Detail::OneOrMany;
using Parameter = GraphData::Parameter;
using State = GraphData::State;
using Test = GraphData::Condition::Test;
using Transition = GraphData::Transition;

constexpr float DefaultFade = 0.15f;

// A null pointer in here means that the name was asked for but its graph didn't load.
struct LoadedGraphs {
    std::map<std::string, std::shared_ptr<const GraphData>> byName;
};

// Called at each level with the outer level's result, so the nearest "fade" wins: file, then
// layer, then machine, then state. A "fade" inside a rule beats them all.
float FadeOf(const Value& map, float otherwise) {
    const Value* fade = map.Find("fade");
    return fade ? fade->AsFloat() : otherwise;
}

// Clip keys are ruled out first, so a capitalised clip key stays with the clip. The cast is needed
// because isupper is undefined for negative chars, which non-ASCII text can give.
bool IsBehaviourKey(const std::string& key) {
    return !ClipSet::IsClipKey(key) && std::isupper(static_cast<unsigned char>(key[0]));
}

// A map gives names with initial values; a single name or a list starts them at 0. The comparison
// with Bool relies on the order of the enum: types up to Bool read their initial value as a bool,
// stored as 0 or 1, and later ones as a number.
void ReadParameters(GraphData& graph, const Value* given, Parameter::Type type) {
    const auto add = [&](const std::string& name, float initial, const Value& place) {
        // The list is shared by all four types, so a trigger and a float can't have the same name
        // either.
        if (std::ranges::count(graph.parameters, name, &Parameter::name))
            place.Fail(fmt::format("the parameter '{}' is given twice", name));
        graph.parameters.push_back({name, Animator::StringToHash(name), type, initial});
    };
    if (given && given->IsMap())
        for (const auto& [name, initial] : given->Members())
            add(name, type <= Parameter::Type::Bool ? initial.AsBool() : initial.AsFloat(), initial);
    else if (given)
        for (const Value& name : OneOrMany(*given))
            add(name.AsText(), 0, name);
}

// Does all its work in the constructor and is then thrown away. It holds a reference into
// graph.layers, so one reader must finish before the next layer is added.
class LayerReader {
public:
    LayerReader(GraphData& graph, const std::string& name, const Value& layer, float fade)
        : _graph(graph), _layer(graph.layers.emplace_back()) {
        _layer.name = name;
        if (const Value* overrides = layer.Find("override"))
            _layer.overrides = overrides->AsBool();
        // All states and entries must exist before any rule is read, since a rule may name a state
        // that is written further down.
        ReadStates(layer.At("states"), "", "", FadeOf(layer, fade));
        // Inner entries come first, so a state's own ways out are tried before those of its machine.
        for (const Entry& entry : _entries)
            ReadWaysOut(entry);
        for (const Entry& entry : _entries)
            ReadWaysIn(entry);
    }

private:
    // A state, or a machine with the states first..end in it.
    struct Entry {
        std::string path;
        Value source;
        size_t first, end;
        float fade;
    };

    // Flattens depth first. With Idle, Move holding Walk and Run, then Jump, the states are Idle
    // 0, Walk 1, Run 2 and Jump 3, and the entries come in the order Idle 0..1, Move.Walk 1..2,
    // Move.Run 2..3, Move 1..3, Jump 3..4.
    void ReadStates(const Value& states, const std::string& prefix, const std::string& outerTag, float outerFade) {
        // This also holds for inner machines, so each entry covers at least one state. That lets
        // entry.first serve as a target and states[0] be used without a check.
        if (states.Members().empty())
            states.Fail("expected at least one state");
        for (const auto& [name, given] : states.Members()) {
            Value source = given;
            // Brings the short forms to a map: "Walk: x" is read as a clip of x, and a name with
            // nothing after it as an empty map, for which ReadState tries the clip of the state's
            // own name.
            if (!given.IsMap()) {
                source = Value::Map();
                if (!given.IsNull())
                    source.Set("clip", given);
            }
            const size_t first = _layer.states.size();
            const std::string tag = source.Find("tag") ? source.At("tag").AsText() : outerTag;
            const float fade = FadeOf(source, outerFade);
            if (const Value* inner = source.Find("states")) {
                source.AllowOnly({"states", "tag", "fade", "to", "on", "while", "from"});
                ReadStates(*inner, prefix + name + ".", tag, fade);
            } else {
                State& state = _layer.states.emplace_back();
                state.path = prefix + name;
                state.tag = tag;
                state.shortNameHash = Animator::StringToHash(name);
                // The path itself lacks the layer, but this hash includes it: "Move.Walk" is
                // hashed as "Base Layer.Move.Walk".
                state.fullPathHash = Animator::StringToHash(_layer.name + "." + state.path);
                state.tagHash = Animator::StringToHash(tag);
                ReadState(state, name, source);
            }
            // Added after the recursion, which is what puts inner entries before their machine.
            // The source is moved away here, so nothing may use it afterwards.
            _entries.push_back({prefix + name, std::move(source), first, _layer.states.size(), fade});
        }
    }

    // Sorts the keys into three groups: clip keys make up a clip of the state's own, capitalised
    // keys are behaviours, and what is left must be among the known words. Keys are removed from a
    // second value because the source is being looped over.
    void ReadState(State& state, const std::string& name, const Value& source) {
        Value clip = Value::Map();
        Value rest = source;
        for (const auto& [key, value] : source.Members()) {
            if (ClipSet::IsClipKey(key))
                clip.Set(key, value);
            else if (IsBehaviourKey(key))
                state.behaviours.push_back(ReadBehaviour(key, value));
            else
                continue;
            rest.Remove(key);
        }
        rest.AllowOnly({"clip", "blend", "clips", "speed", "clears", "tag", "fade", "to", "on", "while", "from"});

        const Value* named = source.Find("clip");
        const bool hasOwnKeys = !clip.Members().empty();
        if (named && hasOwnKeys)
            named->Fail("to add to a clip, write 'use' in place of 'clip'");
        if (source.Find("blend") || source.Find("clips")) {
            if (named || hasOwnKeys)
                source.Fail("a blend has its 'clips' and no clip of its own");
            ReadBlend(state, name, source);
        } else if (!named && !hasOwnKeys && _graph.clips.Knows(name)) {
            // A state that says nothing about its clip plays the one of its own name, if the graph
            // knows it.
            state.motions.push_back({_graph.clips.Add(Value(name), name)});
        } else {
            state.motions.push_back({_graph.clips.Add(named ? *named : clip, name)});
        }

        if (const Value* speed = source.Find("speed")) {
            // The first character decides: a letter means the name of a parameter, anything else,
            // such as "-1" or ".5", a number.
            if (std::isalpha(static_cast<unsigned char>(speed->ScalarText()[0])))
                state.speedParameter = FindParameter(speed->AsText(), *speed);
            else
                state.speed = speed->AsFloat();
        }
        if (const Value* clears = source.Find("clears"))
            for (const Value& flag : OneOrMany(*clears))
                state.clears.push_back(FindParameter(flag.AsText(), flag));
    }

    // Each key of "clips" is a place, with one number per parameter: "0 1" for two parameters
    // gives (0, 1), and "2" for one gives (2, 0).
    void ReadBlend(State& state, const std::string& name, const Value& source) {
        for (const Value& parameter : OneOrMany(source.At("blend")))
            state.blendParameters.push_back(FindParameter(parameter.AsText(), parameter));
        for (const auto& [key, clip] : source.At("clips").Members()) {
            const auto numbers = Detail::SplitText(key, ' ');
            if (numbers.size() != state.blendParameters.size() || numbers.size() > 2)
                clip.Fail("expected a place with one number for each of the blend's one or two parameters");
            Vec2 position(0);
            for (size_t axis = 0; axis < numbers.size(); ++axis)
                position[static_cast<int>(axis)] = Detail::NumberInKey(numbers[axis], clip);
            // Compares places, not keys, so "1" and "1.0" clash although the map holds both.
            if (std::ranges::count(state.motions, position, &GraphData::Motion::position))
                clip.Fail("two clips of a blend are at one place");
            state.motions.push_back({_graph.clips.Add(clip, name + " " + key), position});
        }
        if (state.motions.empty())
            source.Fail("a blend needs a clip");
    }

    size_t ReadBehaviour(const std::string& typeName, const Value& fields) {
        const TypeInfo& type = Types::Find(typeName, fields);
        if (!type.IsA(TypeOf<StateBehaviour>()))
            fields.Fail(fmt::format("{} is not a state behaviour", type.name));
        _graph.behaviours.push_back({&type, fields.IsNull() ? Value::Map() : fields});
        // Reads the fields into an object that is dropped at once, so that a wrong field is
        // reported when the graph loads and not when an animator first makes the behaviour.
        type.Read(type.Create(fields).get(), _graph.behaviours.back().fields, {});
        return _graph.behaviours.size() - 1;
    }

    // Adds the transitions that leave an entry, from "to", "while" and "on". A plain "to: Idle"
    // means "to Idle at the end". The fade comes from the target unless the rule gives one.
    void ReadWaysOut(const Entry& entry) {
        const Value* to = entry.source.Find("to");
        if (to && to->IsMap())
            for (const auto& [name, rule] : to->Members())
                AddTo(entry, ReadRule(rule, FindEntry(name, entry, rule)));
        else if (to)
            AddTo(entry, ReadRule("end", FindEntry(to->AsText(), entry, *to)));

        if (const Value* flag = entry.source.Find("while")) {
            const auto waysIn = ReadRule(*flag, entry);
            if (waysIn.size() > 1 || waysIn[0].exitTime)
                flag->Fail("'while' takes only conditions joined by 'and'");
            // "while A and B" must end as soon as either fails, so each condition is turned round
            // and gets a transition of its own: one for not A, one for not B. Alternatives or an
            // end time couldn't be split like this, hence the check above. They lead to state 0
            // with the entry's own fade; a fade in the rule counts only on the way in.
            for (GraphData::Condition condition : waysIn[0].conditions) {
                condition.negated = !condition.negated;
                AddTo(entry, {{0, {condition}, std::nullopt, entry.fade}});
            }
        } else if (entry.source.Find("on")) {
            // A state entered by "on" without any way out goes back to state 0 when it has played
            // once. The test for empty works because ways in are added later: another state's
            // "from" doesn't count as a way out.
            for (size_t i = entry.first; i < entry.end; ++i)
                if (_layer.states[i].transitions.empty())
                    _layer.states[i].transitions.push_back({0, {}, 1.0f, entry.fade});
        }
    }

    // Adds the transitions that lead into an entry. If both "on" and "while" are given, "on"
    // starts it and "while" only ends it.
    void ReadWaysIn(const Entry& entry) {
        const Value* from = entry.source.Find("from");
        const Value* on = entry.source.Find("on");
        const Value* rule = on ? on : entry.source.Find("while");
        if (!rule && from)
            from->Fail("'from' needs 'on' or 'while'");
        if (!rule)
            return;

        const auto ways = ReadRule(*rule, entry);
        // Without "from", "on" can start from any state, but "while" only from the layer's first
        // state.
        if (!from)
            return Append(on ? _layer.fromAnyState : _layer.states[0].transitions, ways);
        for (const Value& name : OneOrMany(*from)) {
            // A tag wins over a state of the same name, and then stands for all states of the
            // layer that carry it.
            const bool isTag = std::ranges::count(_layer.states, name.AsText(), &State::tag);
            const Entry* origin = isTag ? nullptr : &FindEntry(name.AsText(), entry, name);
            for (size_t i = 0; i < _layer.states.size(); ++i) {
                const bool meant =
                    origin ? i >= origin->first && i < origin->end : _layer.states[i].tag == name.AsText();
                // Leaves out the entry's own states, so that a machine isn't started again from
                // within when its origin covers them too.
                if (meant && (i < entry.first || i >= entry.end))
                    Append(_layer.states[i].transitions, ways);
            }
        }
    }

    // "Tap or end and not Tired and Age > 2 fade 0.3": one transition for each alternative.
    std::vector<Transition> ReadRule(const Value& rule, const Entry& to) const {
        // The example above gives two transitions: one if Tap is not 0, and one at time 1 if Tired
        // is 0 and Age is above 2. Both fade for 0.3. Empty words are dropped, so doubled spaces
        // do no harm.
        std::deque<std::string> words;
        for (std::string& word : Detail::SplitText(rule.AsText(), ' '))
            if (!word.empty())
                words.push_back(std::move(word));
        const auto take = [&] {
            if (words.empty())
                rule.Fail(fmt::format("'{}' is unfinished", rule.AsText()));
            std::string word = std::move(words.front());
            words.pop_front();
            return word;
        };
        // Takes the next word only if it matches. The last comparison is there for the call to
        // take(), and holds whenever it is reached.
        const auto skip = [&](std::string_view word) { return !words.empty() && words[0] == word && take() == word; };
        const auto number = [&] { return Detail::NumberInKey(take(), rule); };

        std::vector<Transition> ways;
        do {
            Transition& way = ways.emplace_back();
            do {
                if (skip("end")) {
                    way.exitTime = 1;
                } else if (skip("at")) {
                    way.exitTime = number();
                } else {
                    const bool negated = skip("not");
                    const size_t parameter = FindParameter(take(), rule);
                    // "not" turns the whole comparison round: "not Age > 2" holds for 2 and below.
                    if (const bool less = skip("<"); less || skip(">"))
                        way.conditions.push_back({parameter, less ? Test::Less : Test::Greater, number(), negated});
                    else if (skip("="))
                        way.conditions.push_back({parameter, Test::Equal, number(), negated});
                    else
                        way.conditions.push_back({parameter, Test::Equal, 0, !negated});
                }
            } while (skip("and"));
        } while (skip("or"));

        const float fade = skip("fade") ? number() : to.fade;
        if (!words.empty())
            rule.Fail(fmt::format("expected 'and', 'or', 'fade', '<', '>' or '=', found '{}'", words[0]));
        for (Transition& way : ways) {
            // Entering a machine means entering its first state.
            way.to = to.first;
            way.fade = fade;
        }
        return ways;
    }

    // Looks among the siblings first, then further out.
    const Entry& FindEntry(const std::string& name, const Entry& near, const Value& place) const {
        // Cuts the last part off the path in each round. Near "Move.Walk", the name "Run" is
        // looked up as "Move.Run" and then as "Run". When no dot is left, rfind gives npos, and
        // adding 1 wraps to 0, so the whole scope is erased and the loop ends after that lookup.
        for (std::string scope = near.path; !scope.empty();) {
            scope.pop_back();
            scope.erase(scope.rfind('.') + 1);
            if (const auto found = std::ranges::find(_entries, scope + name, &Entry::path); found != _entries.end())
                return *found;
        }
        place.Fail(fmt::format("there is no state '{}' in {}", name, _layer.name), FaultKind::UnknownName);
    }

    // The index stays right because parameters are only ever appended, and all of them before the
    // first layer.
    size_t FindParameter(const std::string& name, const Value& place) const {
        const auto found = std::ranges::find(_graph.parameters, name, &Parameter::name);
        if (found == _graph.parameters.end())
            place.Fail(fmt::format("'{}' is not among the triggers, bools, ints or floats", name),
                       FaultKind::UnknownName);
        return found - _graph.parameters.begin();
    }

    static void Append(std::vector<Transition>& list, const std::vector<Transition>& ways) {
        list.insert(list.end(), ways.begin(), ways.end());
    }

    // A machine's way out is copied to each state in it, behind those the state already has.
    void AddTo(const Entry& entry, const std::vector<Transition>& ways) {
        for (size_t i = entry.first; i < entry.end; ++i)
            Append(_layer.states[i].transitions, ways);
    }

    GraphData& _graph;
    GraphData::Layer& _layer;
    std::vector<Entry> _entries;
};

}

// The layer made from the file's own "states" comes first. It can't have an "override", as that
// word is only allowed inside "layers".
GraphData::GraphData(const Value& file) : clips(file) {
    file.AllowOnly({"include", "clips", "triggers", "bools", "ints", "floats", "fade", "states", "layers"});
    ReadParameters(*this, file.Find("triggers"), Parameter::Type::Trigger);
    ReadParameters(*this, file.Find("bools"), Parameter::Type::Bool);
    ReadParameters(*this, file.Find("ints"), Parameter::Type::Int);
    ReadParameters(*this, file.Find("floats"), Parameter::Type::Float);

    const float fade = FadeOf(file, DefaultFade);
    if (file.Find("states"))
        LayerReader(*this, "Base Layer", file, fade);
    if (const Value* more = file.Find("layers")) {
        for (const auto& [name, layer] : more->Members()) {
            layer.AllowOnly({"states", "fade", "override"});
            LayerReader(*this, name, layer, fade);
        }
    }
}

AnimatorGraph::AnimatorGraph(const std::string& name) {
    ReadValue(*this, Value(name));
}

// Null empties the target. A graph written in place gets data of its own, so it doesn't equal
// another one with the same text, while two graphs read by the same name do compare equal.
void Serial<AnimatorGraph>::Read(AnimatorGraph& target, const Value& value, const Reading&) {
    if (!value.IsScalar()) {
        target._data = value.IsNull() ? nullptr : std::make_shared<GraphData>(value);
        return;
    }
    // This adds an empty slot before loading. If loading throws, the slot stays null and the
    // target is unchanged, so the next read of that name tries again.
    auto& loaded = Global<LoadedGraphs>().byName[value.AsText()];
    if (!loaded)
        loaded = std::make_shared<GraphData>(Content::Document("animators/" + value.AsText(), value));
    target._data = loaded;
}

}

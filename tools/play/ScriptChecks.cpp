/*
 * Compiles what a script can expect, and works out the values it compares with. A check is read
 * once and may be asked many times, as wait-until and until do, so it looks at the game afresh
 * each time and returns a Finding with both the verdict and what was seen. An unmet expectation is
 * a Finding, which "not" can turn round; a Failure is for lines that can't be judged, and passes
 * through "not".
 */
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/data/Numbers.h"
#include "platform/device/Notifications.h"
#include "platform/device/Prompts.h"
#include "play/Driver.h"
#include "play/SavedData.h"
#include "play/Script.h"
#include "play/Targets.h"

#include <algorithm>

namespace Play {

using namespace Platform;

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The last few, quoted.
std::string Listed(const std::vector<std::string>& texts) {
    constexpr size_t Most = 20, Longest = 120;
    std::string list = texts.size() > Most ? "..." : "";
    // Of 25 texts it shows the last 20, starting at index 5, with "..." in front. The start can't
    // go below zero, as no more than the size is subtracted.
    for (size_t at = texts.size() - std::min(texts.size(), Most); at < texts.size(); ++at)
        list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", texts[at].substr(0, Longest));
    return list.empty() ? "none" : list;
}

bool AreEqual(const Value& first, const Value& second) {
    // Numbers are compared by value, so 1 equals 1.0 although they are written differently.
    if (first.GetKind() == Value::Kind::Number && second.GetKind() == Value::Kind::Number)
        return ParseNumber<long double>(first.ScalarText()) == ParseNumber<long double>(second.ScalarText());
    // The two forms of a list count as equal: {"$type": "T", "$values": [1, 2]} equals [1, 2].
    // Items are compared by these same rules, and anything else by its JSON.
    const auto *firstItems = SavedData::ItemsOf(first), *secondItems = SavedData::ItemsOf(second);
    if (firstItems && secondItems)
        return std::ranges::equal(*firstItems, *secondItems, AreEqual);
    return first.ToJson() == second.ToJson();
}

// A map in `part` needs to give only some of the members.
bool Matches(const Value& whole, const Value& part) {
    // {"Id": 3} matches {"Id": 3, "Count": 2}, at any depth of maps, and an empty map matches any
    // map. Inside a list there is no such leeway: lists must be equal item by item.
    if (!whole.IsMap() || !part.IsMap())
        return AreEqual(whole, part);
    return std::ranges::all_of(part.Members(), [&](const Value::Member& member) {
        return whole.Find(member.key) && Matches(whole.At(member.key), member.value);
    });
}

// What "contains" means depends on what is searched. A list needs one item that matches, a map
// needs the given members or a key of that name, and a plain value needs the part within its text,
// so 125 contains 2.
bool Holds(const Value& whole, const Value& part) {
    if (const auto* items = SavedData::ItemsOf(whole))
        return std::ranges::any_of(*items, [&](const Value& item) { return Matches(item, part); });
    if (whole.IsMap())
        return part.IsMap() ? Matches(whole, part) : whole.Find(part.ScalarText()) != nullptr;
    return whole.IsScalar() && Contains(whole.ScalarText(), part.ScalarText());
}

// Texts are ordered by their letters, which serves for dates.
std::partial_ordering Order(const Value& first, const Value& second) {
    // Two texts go by their characters: "2026-01-09" comes before "2026-01-10", but "10" also
    // comes before "9". Otherwise both are taken as numbers, and with a NaN none of the four
    // orderings holds.
    if (first.GetKind() == Value::Kind::Text && second.GetKind() == Value::Kind::Text)
        return first.AsText() <=> second.AsText();
    return first.AsDouble() <=> second.AsDouble();
}

std::vector<std::string> StatesPlaying(const Node& node, const std::string& wanted, bool& found) {
    std::vector<std::string> paths;
    for (const Ref<Animator>& animator : node.GetComponentsInChildren<Animator>())
        for (int layer = 0; layer < animator->LayerCount(); ++layer) {
            paths.push_back(animator->CurrentStatePath(layer));
            // The next state counts too, so an animation holds as soon as the transition to it
            // begins. The paths list just the current states. As found is only ever set, the
            // caller must start it at false.
            for (const auto& state : {animator->GetCurrentStateInfo(layer), animator->GetNextStateInfo(layer)})
                found |= state.IsName(wanted) || state.IsTag(wanted);
        }
    return paths;
}

}

Script::Check Script::CompileCheck(Words& words) {
    const std::string kind = words.Next("something to expect");
    // Only the verdict is turned round, while the text still tells what was seen. The inner check
    // keeps its own demand for a running game, so "not visible" fails after a quit instead of
    // holding.
    if (kind == "not")
        return [check = CompileCheck(words)] {
            const auto [holds, found] = check();
            return Finding{!holds, found};
        };
    // Must come before the demand for a running game below, which would throw just when this is
    // meant to hold.
    if (kind == "quit")
        return [this] {
            return Finding{!_driver.IsRunning(), _driver.IsRunning() ? "the game runs" : "the game has quit"};
        };
    // These read what the driver has recorded, so they can be asked after the game has quit as
    // well.
    if (Check check = CompileRecordCheck(kind, words))
        return check;
    Check check;
    if (!(check = CompileSceneCheck(kind, words)) && !(check = CompileDataCheck(kind, words)))
        throw Failure(fmt::format("'{}' is nothing to expect; docs/playthroughs.md lists what is", kind));
    // Wraps the scene and data checks in one place, so that they needn't ask for a running game
    // themselves.
    return [this, check] {
        _driver.RequireRunning();
        return check();
    };
}

Script::Check Script::CompileSceneCheck(const std::string& kind, Words& words) {
    static const std::set<std::string> Kinds = {"visible", "hidden", "reachable", "count", "text", "animation"};
    if (!Kinds.contains(kind))
        return {};
    const std::string name = words.Next("a target");
    if (kind == "visible" || kind == "hidden")
        return [=, this] {
            const auto why = _driver.WhyHidden(name);
            // A reason means hidden and no reason means visible, so one comparison serves both
            // kinds. The node is looked up for its path only when it has no reason to be hidden.
            return Finding{why.has_value() == (kind == "hidden"),
                           why ? *why : _driver.Find(name)->Path() + " is visible"};
        };
    if (kind == "reachable")
        return [=, this] {
            const auto why = _driver.WhyUnreachable(name);
            return Finding{!why, why.value_or("a finger can reach " + name)};
        };
    if (kind == "count")
        return [name, compare = CompileComparison(words)] {
            const auto isVisible = [](const Ref<Node>& node) { return !Targets::WhyHidden(*node); };
            // Hidden nodes aren't counted, and no match at all is simply 0, so "count Button == 0"
            // can hold.
            return compare(static_cast<int>(std::ranges::count_if(Targets::Find(name), isVisible)));
        };

    // Only a text may be matched in part. A state must be given by its full name or tag.
    const bool partly = kind == "text" && words.Accept("contains");
    const std::string wanted = words.Next(kind == "text" ? "a text" : "a state");
    return [=, this]() -> Finding {
        // A missing target is a Finding and no Failure. That lets wait-until go on until the
        // target appears, and makes "not text" hold while it is absent.
        if (Targets::Find(name).empty())
            return {false, *_driver.WhyHidden(name)};
        const Ref<Node> node = _driver.Find(name);
        if (kind == "animation") {
            bool found = false;
            const auto paths = StatesPlaying(*node, wanted, found);
            return {found, node->Path() + " plays " + Listed(paths)};
        }
        const auto texts = Targets::TextsOf(*node);
        const auto fits = [&](const std::string& text) { return partly ? Contains(text, wanted) : text == wanted; };
        return {std::ranges::any_of(texts, fits), "the texts of " + node->Path() + " are " + Listed(texts)};
    };
}

Script::Check Script::CompileRecordCheck(const std::string& kind, Words& words) {
    if (kind == "sound")
        return [this, name = words.Next("a sound")] {
            const auto& sounds = _driver.record.sounds;
            // The whole name must match, and one playing anywhere in the record is enough.
            return Finding{std::ranges::count(sounds, name) > 0, "the sounds so far are " + Listed(sounds)};
        };
    if (kind != "log" && kind != "url")
        return {};
    return [this, kind, part = words.Next("a text")]() -> Finding {
        const auto& texts = kind == "log" ? _driver.record.log : _driver.record.urls;
        const auto found = std::ranges::find_if(texts, [&](const auto& text) { return Contains(text, part); });
        if (found != texts.end())
            return {true, "there is " + *found};
        // The log isn't listed on failure as the addresses are.
        return {false, kind == "log" ? "no line of the log holds that" : "the addresses opened are " + Listed(texts)};
    };
}

Script::Check Script::CompileDataCheck(const std::string& kind, Words& words) {
    if (kind == "state") {
        const std::string path = words.Next("a path");
        return [path, compare = CompileComparison(words)] {
            const Value state = SavedData::LiveState();
            // Without a state the check just doesn't hold, so it can be waited for. A path that
            // the state lacks throws instead, under "not" too.
            return state.IsNull() ? Finding{false, "no game state is loaded"} : compare(SavedData::At(state, path));
        };
    }
    if (kind == "pref") {
        const std::string key = words.Next("a key");
        // A missing key is compared as an empty Value and doesn't fail the line by itself.
        return
            [key, compare = CompileComparison(words)] { return compare(SavedData::Preference(key).value_or(Value())); };
    }
    if (kind == "notifications")
        return [compare = CompileComparison(words)] {
            return compare(static_cast<int>(Notifications::Scheduled().size()));
        };

    static const std::set<std::string> Kinds = {"scene", "playlist", "alert", "notification"};
    if (!Kinds.contains(kind))
        return {};
    // One of the four sources fills the list, depending on the kind, and the others are skipped.
    // It is filled when the check is asked, since scenes and alerts come and go.
    return [kind, wanted = words.Next("a name or a text")] {
        std::vector<std::string> texts;
        if (kind == "scene")
            for (const Ref<Scene>& scene : Scenes::All())
                texts.push_back(scene->Name());
        if (kind == "playlist")
            for (const auto& controller : Scenes::FindComponents<PlaylistController>())
                texts.push_back(controller->CurrentPlaylist());
        // Title and message are joined, so the wanted part may come from either: "Sale: Ends
        // today" holds both "Sale" and "today".
        if (const Alert* alert = Alerts::Showing(); alert && kind == "alert")
            texts.push_back(alert->title + ": " + alert->message);
        if (kind == "notification")
            for (const LocalNotification& notification : Notifications::Scheduled())
                texts.push_back(notification.title + ": " + notification.text);
        // Scenes and playlists go by their exact names.
        const bool partly = kind == "alert" || kind == "notification";
        const auto fits = [&](const std::string& text) { return partly ? Contains(text, wanted) : text == wanted; };
        return Finding{std::ranges::any_of(texts, fits), "found " + Listed(texts)};
    };
}

Script::Comparison Script::CompileComparison(Words& words) {
    using Test = bool (*)(const Value&, const Value&);
    static const std::map<std::string, Test> Operators = {
        {"==", AreEqual},
        {"!=", [](const Value& a, const Value& b) { return !AreEqual(a, b); }},
        {"<", [](const Value& a, const Value& b) { return Order(a, b) < 0; }},
        {"<=", [](const Value& a, const Value& b) { return Order(a, b) <= 0; }},
        {">", [](const Value& a, const Value& b) { return Order(a, b) > 0; }},
        {">=", [](const Value& a, const Value& b) { return Order(a, b) >= 0; }},
        {"contains", Holds}};
    // The operator is looked up while reading, so a wrong one fails early. The iterator stays
    // valid, as the map is static and never changes.
    const auto test = Operators.find(words.Next("an operator"));
    if (test == Operators.end())
        throw Failure("expected one of == != < <= > >= contains");
    return [this, test, text = words.Rest("a value")](const Value& actual) {
        constexpr size_t Longest = 2000;
        // Worked out at each comparison, so "$name" follows what is remembered by then. It also
        // means that JSON which can't be parsed is noticed when the line runs, not when it is
        // read.
        const Value wanted = Evaluate(text);
        return Finding{test->second(actual, wanted), fmt::format("found {}, to compare with {}",
                                                                 actual.ToJson().substr(0, Longest), wanted.ToJson())};
    };
}

Value Script::Evaluate(const std::string& text) const {
    // A value that starts with a letter is text as a whole, spaces included, apart from the three
    // JSON words. One that starts otherwise, such as "3 coins", must be quoted to be valid JSON.
    // The cast is needed because isalpha isn't defined for negative characters.
    if (std::isalpha(static_cast<unsigned char>(text[0])) && text != "true" && text != "false" && text != "null")
        return text;
    if (!text.starts_with('$'))
        return Value::ParseJson(text, "the value");
    Words words(text);
    // The first word is "$gold", and substr drops the dollar sign.
    const auto found = _remembered.find(words.Next("a name").substr(1));
    if (found == _remembered.end())
        throw Failure("nothing is remembered under that name");
    if (words.AtEnd())
        return found->second;
    // With 10 remembered, "$gold - 3" gives 10 + -1 * 3, which is 7, and "$gold + 5" gives 15. The
    // plus is skipped if it is there.
    const int sign = words.Accept("-") ? -1 : 1;
    words.Accept("+");
    return found->second.AsDouble() + sign * words.Number("a number");
}

}

/*
 * Turns script lines into closures and then runs them in order. Each line's verb is offered to a
 * row of Compile methods until one returns a step, and the blocks under if, repeat and until are
 * compiled the same way, so the whole script has been read before its first step runs. Words are
 * taken while reading, whereas the game, the saved state and remembered values are looked at when
 * a step runs. The steps share the driver and the remembered values through the Script, which must
 * therefore outlive them.
 */
#include "play/Script.h"

#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/device/App.h"
#include "platform/device/Prompts.h"
#include "platform/render/Screen.h"
#include "play/Driver.h"
#include "play/Monkey.h"
#include "play/SavedData.h"
#include "play/Targets.h"

namespace Play {

using namespace Platform;

namespace {

constexpr int MostRounds = 200;

// A failure that already names its line.
struct LineFailure : Failure {
    using Failure::Failure;
};

// Runs the work and puts the line's title in front of any failure. One that already names a line
// passes through unchanged, so a failing tap inside a repeat is reported under the tap's line and
// not under the repeat's as well.
template <class F> auto Blaming(const std::string& line, const F& work) {
    try {
        return work();
    } catch (const LineFailure&) {
        throw;
    } catch (const std::exception& problem) {
        throw LineFailure(line + "\n" + problem.what());
    }
}

// The empty E picks the table, whose name tells the reader of a failure what kind of word was
// expected.
template <NamedEnum E> E ReadEnum(Words& words) {
    const EnumTable& table = EnumTableOf(E{});
    E member{};
    ReadValue(member, Value(words.Next("a " + table.name)));
    return member;
}

bool ReadSwitch(Words& words) {
    const bool on = words.Accept("on");
    if (!on && !words.Accept("off"))
        throw Failure("expected on or off");
    return on;
}

// From "a.b" and "1" to "{a: {b: 1}}". A path of "." is the whole document.
std::string Nest(std::string_view path, const std::string& yaml) {
    if (path.empty() || path == ".")
        return yaml;
    // With no dot left, dot is the length of the path and inner comes out empty, which ends the
    // recursion. Both limits are needed: for "b" the first gives 1, and the second keeps 2 from
    // going past the end, where substr would throw. The name is quoted so that YAML takes it as
    // text whatever it looks like.
    const size_t dot = std::min(path.find('.'), path.size());
    const std::string_view inner = path.substr(std::min(dot + 1, path.size()));
    return fmt::format("{{\"{}\": {}}}", path.substr(0, dot), Nest(inner, yaml));
}

}

void Script::Run(const std::string& text, const std::string& name, const std::filesystem::path& folder) {
    // Everything is read first, so that a slip on the last line doesn't cost a whole run.
    Compile(ParseScript(text, name, folder))();
}

Script::Step Script::Compile(const std::vector<Line>& lines) {
    std::vector<Step> steps;
    for (const Line& line : lines) {
        const std::string title = line.place + ": " + line.text;
        // The initializer of step runs now, while the script is read, so a line that can't be
        // understood is blamed before anything is played. What it returns is kept for later,
        // together with the title.
        steps.push_back([this, title, step = Blaming(title, [&] { return Compile(line); })] {
            if (trace)
                fmt::print(stderr, "> {}\n", title);
            Blaming(title, [&] {
                step();
                // Errors are checked after each line, so they are blamed on the line that has just
                // run instead of on some later one. Lines in a block are checked one by one in the
                // same way, before the line that holds them.
                _driver.CheckErrors();
            });
        });
    }
    // An empty list still gives a step that can be called and does nothing. An empty Step would
    // mean something else, an unknown verb.
    return [steps] {
        for (const Step& step : steps)
            step();
    };
}

Script::Step Script::Compile(const Line& line) {
    Words words(line.text);
    const std::string verb = words.Next("a verb");
    Step step;
    // An empty Step means that the verb belongs to another method. The methods share one Words, so
    // each must turn a foreign verb down before it takes a word, or the next would miss it.
    if (!(step = CompileGiven(verb, words, line)) && !(step = CompileTime(verb, words)) &&
        !(step = CompileInput(verb, words, line)) && !(step = CompileDevice(verb, words)) &&
        !(step = CompileLook(verb, words)) && !(step = CompileLogic(verb, words, line)) &&
        !(step = CompileServe(verb, words)))
        throw Failure(fmt::format("there is no line '{}'; docs/playthroughs.md lists them all", verb));
    // Words left over are a failure while reading. A method that takes optional words needn't
    // check for extra ones itself.
    words.RequireEnd();
    return step;
}

Script::Step Script::CompileGiven(const std::string& verb, Words& words, const Line& line) {
    // The value is worked out when the line runs, so "$name" stands for what is remembered at that
    // moment. The edit itself is handed to the driver and names its own line, so that a failure
    // still points here if the driver carries it out during another line.
    if (verb == "given" || verb == "given-pref" || verb == "given-device-pref") {
        const std::string name = words.Next(verb == "given" ? "a path" : "a key");
        const std::string text = words.Rest("a value");
        return [=, this] {
            _driver.Given([=, value = Evaluate(text)] {
                Blaming(line.place + ": " + line.text, [&] {
                    if (verb == "given")
                        SavedData::EditStoredState(name, value);
                    else if (verb == "given-pref")
                        SavedData::SetLocalPreference(name, value);
                    else
                        SavedData::SetDevicePreference(name, value);
                });
            });
        };
    }

    Step setUp;
    if (verb == "given-setting" || verb == "given-content") {
        // A setting is content of one fixed document, so the document's name is the only
        // difference between the two verbs. The path is read into its own variable first because
        // the value takes the rest of the line.
        const std::string document = verb == "given-setting" ? "config/settings" : words.Next("a document");
        const std::string path = words.Next("a path");
        setUp = [document, yaml = Nest(path, words.Rest("a value"))] { Content::Override(document, yaml); };
    } else if (verb == "given-document") {
        const std::string document = words.Next("a document");
        // The file is read along with the script, so a missing one fails before the game starts,
        // and changing it during the run has no effect. Its name is relative to the script's
        // folder.
        setUp = [document, yaml = Files::Read(line.folder / words.Next("a file"), MostFileBytes)] {
            Content::Provide(document, yaml);
        };
    } else {
        return {};
    }
    return [=, this] {
        // Asked when the line runs, since whether the game is up depends on the lines before it.
        // The set-up is registered with the driver here and not carried out by this step.
        if (_driver.IsRunning())
            throw Failure("content can be changed only while the game is not running");
        _driver.OnEveryStart([=] { Blaming(line.place + ": " + line.text, setUp); });
    };
}

Script::Step Script::CompileTime(const std::string& verb, Words& words) {
    static const std::map<std::string, void (Driver::*)()> Plain = {{"start", &Driver::Start},
                                                                    {"quit", &Driver::Quit},
                                                                    {"kill", &Driver::Kill},
                                                                    {"pause", &Driver::Pause},
                                                                    {"resume", &Driver::Resume}};
    // The table holds the verbs that take no words. A new one of that kind needs no more than an
    // entry with a Driver method that has no arguments.
    if (const auto found = Plain.find(verb); found != Plain.end())
        return std::bind_front(found->second, &_driver);
    if (verb == "restart")
        return std::bind_front(&Driver::Restart, &_driver, words.NumberOr(0));
    if (verb == "away" || verb == "wait")
        return std::bind_front(verb == "away" ? &Driver::Away : &Driver::Wait, &_driver, words.Number("seconds"));
    if (verb == "wait-for" || verb == "wait-gone") {
        const std::string name = words.Next("a target");
        // The time is optional. "wait-for Shop 5" gives up to 5 seconds, and "wait-for Shop" falls
        // back on the driver's Patience.
        const double seconds = words.NumberOr(Driver::Patience);
        if (verb == "wait-for")
            return std::bind_front(&Driver::WaitFor, &_driver, name, seconds);
        return std::bind_front(&Driver::WaitGone, &_driver, name, seconds);
    }
    if (verb == "real-time")
        return [this, on = ReadSwitch(words)] { _driver.options.realTime = on; };
    return {};
}

Script::Step Script::CompileInput(const std::string& verb, Words& words, const Line& line) {
    if (verb == "back")
        return std::bind_front(&Driver::Back, &_driver);
    if (verb == "type")
        return std::bind_front(&Driver::Type, &_driver, words.Next("a text"));
    if (verb == "speak")
        return std::bind_front(&Driver::Speak, &_driver, line.folder / words.Next("a file"));
    if (verb == "monkey")
        return [this, seconds = words.Number("seconds")] { RunMonkey(_driver, seconds); };
    if (verb == "release")
        return std::bind_front(&Driver::Release, &_driver, 0);

    static const std::set<std::string> Gestures = {"tap",   "hold",  "rub",  "drag",    "swipe",
                                                   "wheel", "press", "move", "rub-over"};
    // Asked before the target is read, because device, look and logic verbs still have to pass
    // through here with their words untouched.
    if (!Gestures.contains(verb))
        return {};
    const Target target = words.Next("a target");
    if (verb == "tap")
        return std::bind_front(&Driver::Tap, &_driver, target);
    if (verb == "hold" || verb == "rub")
        return std::bind_front(verb == "hold" ? &Driver::Hold : &Driver::Rub, &_driver, target,
                               words.Number("seconds"));
    if (verb == "drag") {
        const Target to = words.Next("a second target");
        return std::bind_front(&Driver::Drag, &_driver, target, to, words.NumberOr(0.5));
    }
    if (verb == "swipe") {
        // Braces fix the order, DX before DY. As arguments of a plain call the two reads could
        // happen either way round and swap the numbers. The same holds for the acceleration and
        // the size of the device.
        const Vec2 offset{words.Number("DX"), words.Number("DY")};
        return std::bind_front(&Driver::Swipe, &_driver, target, offset, words.NumberOr(0.2));
    }
    if (verb == "wheel")
        return std::bind_front(&Driver::Wheel, &_driver, target, static_cast<int>(words.Number("clicks")));
    if (verb == "press")
        return std::bind_front(&Driver::Press, &_driver, target, 0);
    if (verb == "move")
        return std::bind_front(&Driver::MoveTo, &_driver, target, words.NumberOr(0.5), 0);
    // What is left is rub-over. A verb added to Gestures without a branch above would end up here
    // and be played as one.
    return std::bind_front(&Driver::RubAround, &_driver, target, words.Number("seconds"), 0);
}

Script::Step Script::CompileDevice(const std::string& verb, Words& words) {
    if (verb == "press-alert")
        return [this] {
            // An alert must be up, or the line fails. The monkey, by contrast, presses on each
            // turn without asking.
            _driver.RequireRunning();
            if (!Alerts::Showing())
                throw Failure("no alert is showing");
            Alerts::Press();
            _driver.Step(2);
        };
    if (verb != "device")
        return {};

    const std::string part = words.Next("a part of the device");
    // The clock belongs to the driver, so the step changes it directly and needs no set-up. The
    // change is also added up in whole seconds: advancing by 90.6 adds 91 to manualChangeSeconds.
    if (part == "clock")
        return [this, seconds = words.Number("seconds")] {
            _driver.clock.Advance(seconds);
            _driver.clock.manualChangeSeconds += std::llround(seconds);
        };
    if (part == "zone")
        return [this, hours = words.Number("hours")] { _driver.clock.zoneOffset = TimeSpan::FromHours(hours); };

    // The parts below fill setUp, and the driver gets it through OnEveryStart when the line runs.
    // Their words are read now, so a misspelt language or orientation fails before the game
    // starts.
    Step setUp;
    if (part == "language") {
        setUp = [language = ReadEnum<SystemLanguage>(words)] { SystemInfo::Current().language = language; };
    } else if (part == "network") {
        setUp = [on = ReadSwitch(words)] { SystemInfo::Current().internetReachable = on; };
    } else if (part == "browser") {
        setUp = [this, on = ReadSwitch(words)] { _driver.browser = on; };
    } else if (part == "acceleration") {
        const Vec3 acceleration{words.Number("X"), words.Number("Y"), words.Number("Z")};
        setUp = [=] { SystemInfo::Current().acceleration = acceleration; };
    } else if (part == "orientation") {
        setUp = [turned = ReadEnum<ScreenOrientation>(words)] { Orientation::Current().Set(turned); };
    } else if (part == "size") {
        const glm::ivec2 size{words.Number("a width"), words.Number("a height")};
        setUp = [=] { Screen::SetSize(size.x, size.y); };
    } else if (part == "link") {
        setUp = std::bind_front(App::ActivateDeepLink, words.Next("an address"));
    } else if (part == "permission") {
        const std::string permission = words.Next("a permission");
        std::vector<PermissionAnswer> answers;
        // Takes all the words that are left, in order, as the answers to one permission. Another
        // permission needs a line of its own.
        while (!words.AtEnd())
            answers.push_back(ReadEnum<PermissionAnswer>(words));
        setUp = std::bind_front(Permissions::Script, permission, answers);
    } else {
        // Thrown instead of returning nothing, since "device" is this method's own verb and the
        // general message about unknown lines would mislead.
        throw Failure(
            "expected clock, zone, language, network, browser, acceleration, orientation, size, link or permission");
    }
    return std::bind_front(&Driver::OnEveryStart, &_driver, setUp);
}

Script::Step Script::CompileLook(const std::string& verb, Words& words) {
    // The path goes to standard output, while the trace goes to the error stream, so a caller can
    // collect the shots.
    if (verb == "shot")
        return [this, file = words.Next("a file")] { fmt::print("{}\n", _driver.Shot(file).string()); };

    std::function<std::string()> describe;
    if (verb == "targets") {
        describe = Targets::DescribeReachable;
    } else if (verb == "state") {
        describe = [path = words.AtEnd() ? "" : words.Next("a path")] {
            return SavedData::At(SavedData::LiveState(), path).ToJson(true) + "\n";
        };
    } else if (verb == "tree") {
        const std::string name = words.AtEnd() ? "/*" : words.Next("a target");
        describe = [this, name, depth = static_cast<int>(words.NumberOr(100))] {
            std::string text;
            // Inactive nodes are included, so that a hidden window can be examined too.
            for (const Ref<Node>& node : Targets::Find(name, Inactive::Include))
                text += Targets::DescribeTree(*node, depth);
            // Reached with no text when no node matches, active or not. The dereference relies on
            // WhyHidden having a reason for such a name.
            return text.empty() ? *_driver.WhyHidden(name) + "\n" : text;
        };
    } else {
        return {};
    }
    // Each describe ends its own text with a line break where it needs one, as nothing is added
    // here.
    return [this, describe] {
        _driver.RequireRunning();
        fmt::print("{}", describe());
    };
}

Script::Step Script::CompileLogic(const std::string& verb, Words& words, const Line& line) {
    // The one verb that acts while the script is read. The step it returns does nothing but must
    // not be empty, or the verb would pass for unknown.
    if (verb == "allow-error") {
        // It holds for the whole script, wherever it stands.
        _driver.AllowError(words.Next("a text"));
        return [] {};
    }
    if (verb == "lap")
        return [this, name = words.Next("a name")] {
            _driver.RequireRunning();
            _driver.statistics.BeginLap(name);
        };
    if (verb == "forget")
        return std::bind_front(&Driver::Forget, &_driver);
    if (verb == "remember") {
        const std::string name = words.Next("a name");
        return [this, name, path = words.Next("a path")] {
            _driver.RequireRunning();
            // Keeps the value as it is now, so that a later line can compare with it. Remembering
            // under the same name again replaces it.
            _remembered[name] = SavedData::At(SavedData::LiveState(), path);
        };
    }
    if (verb == "expect")
        return [check = CompileCheck(words)] {
            if (const auto [holds, found] = check(); !holds)
                throw Failure(found);
        };
    if (verb == "wait-until")
        return [this, check = CompileCheck(words)] {
            // The check is made once more for the message, so that it tells what was found at the
            // end of the wait.
            if (!_driver.TryWaitUntil([&] { return check().holds; }, Driver::Patience))
                throw Failure(fmt::format("after {} s, {}", Driver::Patience, check().found));
        };
    // The body is compiled whether or not the check will hold, so a slip in a block that never
    // runs is still found.
    if (verb == "if")
        return [check = CompileCheck(words), body = Compile(line.body)] {
            if (check().holds)
                body();
        };
    if (verb == "repeat")
        return [count = words.Number("a count"), body = Compile(line.body)] {
            for (int round = 0; round < count; ++round)
                body();
        };
    if (verb == "until")
        return [check = CompileCheck(words), body = Compile(line.body)] {
            // The check comes first, so the body may not run at all. After 200 rounds it is
            // checked a last time, and the line fails if it still doesn't hold.
            for (int round = 0; !check().holds; ++round) {
                if (round == MostRounds)
                    throw Failure(fmt::format("after {} rounds, {}", MostRounds, check().found));
                body();
            }
        };
    return {};
}

}

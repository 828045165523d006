#pragma once

#include "platform/data/Value.h"
#include "play/Line.h"

#include <functional>
#include <map>

namespace Services {
class AccountServices;
}

namespace Play {

class Driver;

// Carries out the lines of docs/playthroughs.md on a driver. A line that doesn't hold throws a Failure that names it.
class Script {
public:
    explicit Script(Driver& driver) : _driver(driver) {}

    // `name` is what failures call the text, and `folder` is where the files that it names are.
    void Run(const std::string& text, const std::string& name, const std::filesystem::path& folder);

    // Prints each line before it is carried out.
    bool trace = false;

private:
    struct Served;
    // Whether an expectation holds, and what was found either way.
    struct Finding {
        bool holds;
        std::string found;
    };
    // A line that has been read and is yet to be carried out.
    using Step = std::function<void()>;
    using Check = std::function<Finding()>;
    using Comparison = std::function<Finding(const Platform::Value&)>;

    Step Compile(const std::vector<Line>& lines);
    Step Compile(const Line& line);
    // Each of these gives nothing for a verb that is not its own.
    Step CompileGiven(const std::string& verb, Words& words, const Line& line);
    Step CompileServe(const std::string& verb, Words& words);
    Step CompileTime(const std::string& verb, Words& words);
    Step CompileInput(const std::string& verb, Words& words, const Line& line);
    Step CompileDevice(const std::string& verb, Words& words);
    Step CompileLook(const std::string& verb, Words& words);
    Step CompileLogic(const std::string& verb, Words& words, const Line& line);

    Check CompileCheck(Words& words);
    Check CompileSceneCheck(const std::string& kind, Words& words);
    Check CompileRecordCheck(const std::string& kind, Words& words);
    Check CompileDataCheck(const std::string& kind, Words& words);
    Comparison CompileComparison(Words& words);
    // Throws a Failure when no script line has started it.
    Services::AccountServices& Account() const;
    // JSON, a bare word, or "$name", "$name + 5" or "$name - 5" for something remembered.
    Platform::Value Evaluate(const std::string& text) const;

    Driver& _driver;
    std::map<std::string, Platform::Value> _remembered;
    std::shared_ptr<Served> _served;
};

}

#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Platform {

// Opens addresses in the desktop's browser through its opener, and tells App::UrlNotOpened of each that it couldn't
// open: where the opener is missing, or ends with a failure soon after it started, as one that finds no browser does
// ("xdg-open: no method available"). An opener that goes on, as one that runs the browser itself, is left to run, and
// lives on after the game, as the browser does.
class Browser {
public:
    // An opener that ends within this long of its start has the last word on whether the address opened.
    static constexpr double TellingSeconds = 10;

    // The opener is found on PATH; it is given the address as its one argument, with no shell in between.
    explicit Browser(std::string opener = "xdg-open") : _opener(std::move(opener)) {}

    void Open(const std::string& url);
    // Takes in the openers that have ended, and tells of those that failed. Call it often; it never waits.
    void Watch();

private:
    struct Opening {
        pid_t process;
        std::string url;
        double started;
    };

    std::string _opener;
    std::vector<Opening> _openings;
};

}

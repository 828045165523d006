#include "platform/desktop/Browser.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/App.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Platform {

void Browser::Open(const std::string& url) {
    std::string opener = _opener, address = url;
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t process = 0;
    // Unlike fork, this runs none of the game's handlers for a copy of itself, which would end the browser with it.
    if (const int failure = posix_spawnp(&process, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Can't open the browser: {} can't be started ({})", _opener, std::strerror(failure));
        App::UrlNotOpened().RaiseGuarded(url);
        return;
    }
    _openings.push_back({process, url, Time::RealNow()});
}

void Browser::Watch() {
    std::vector<std::string> failed;
    std::erase_if(_openings, [&](const Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.process, &status, WNOHANG);
        if (ended == 0)
            return false;
        // Below zero, it is no child to wait for any longer, and whether it failed is not known.
        if (ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
            Time::RealNow() - opening.started > TellingSeconds)
            return true;
        Log::Warning("Can't open the browser: {} ended with {} {}", _opener, WIFEXITED(status) ? "status" : "signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        failed.push_back(opening.url);
        return true;
    });
    for (const std::string& url : failed)
        App::UrlNotOpened().RaiseGuarded(url);
}

}

#include "platform/desktop/Signals.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <csignal>
#include <cstring>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace Platform::Signals {

namespace {

constexpr int Ending[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int Stray[] = {SIGUSR1, SIGUSR2};

volatile std::sig_atomic_t ending = 0;
volatile std::sig_atomic_t stray[std::size(Stray)] = {};
pid_t game = 0;

void OnEnding(int number) {
    ending = number;
}

// Unlike SIG_IGN, a handler doesn't pass on to the programs that the game starts, such as the browser.
void OnBrokenPipe(int) {}

void OnStray(int number) {
    for (size_t at = 0; at < std::size(Stray); ++at)
        if (Stray[at] == number)
            stray[at] = 1;
}

void SetHandler(int number, void (*handler)(int)) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    action.sa_handler = handler;
    sigaction(number, &action, nullptr);
}

// SDL shows its message boxes from a copy of the game that it forks and doesn't start anew. That copy would live on
// as an orphan when the game ends, holding the data folder's lock, and would take the game's signals for its own.
void OnForked() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the line above.
    if (getppid() != game)
        _exit(EXIT_FAILURE);
    for (const int number : Ending)
        SetHandler(number, SIG_DFL);
    for (const int number : Stray)
        SetHandler(number, SIG_DFL);
}

}

void Handle() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const int number : Ending)
        SetHandler(number, OnEnding);
    for (const int number : Stray)
        SetHandler(number, OnStray);
    SetHandler(SIGPIPE, OnBrokenPipe);
    if (!game) {
        game = getpid();
        pthread_atfork(nullptr, nullptr, OnForked);
    }
}

int TakeEnding() {
    const int number = ending;
    ending = 0;
    return number;
}

void LogStray() {
    for (size_t at = 0; at < std::size(Stray); ++at)
        if (stray[at]) {
            stray[at] = 0;
            Log::Warning("{} came, which means nothing to the game: it plays on", NameOf(Stray[at]));
        }
}

void Release() {
    for (const int number : Ending)
        SetHandler(number, SIG_DFL);
}

std::string NameOf(int number) {
    if (const char* name = sigabbrev_np(number))
        return fmt::format("SIG{}", name);
    return fmt::format("signal {}", number);
}

}

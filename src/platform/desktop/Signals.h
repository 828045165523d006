#pragma once

#include <string>

// The signals that a desktop program meets. SIGTERM and SIGINT, SIGHUP (a closed terminal, a log-out) and SIGQUIT end
// the game in order, as closing its window does. SIGUSR1 and SIGUSR2 mean nothing to it: they are logged, and it plays
// on. SIGPIPE is ignored, since a write to a closed connection fails with EPIPE all the same. A copy of the game that a
// library forks, as SDL does for a message box, dies with the game.
namespace Platform::Signals {

// Before SDL starts, which would otherwise handle only SIGINT and SIGTERM, and let the rest kill the game unsaved.
void Handle();
// The ending signal that came since the last call, or 0.
int TakeEnding();
// Logs the signals that came since the last call and mean nothing.
void LogStray();
// Lets an ending signal end the process at once, for when nothing is left to save.
void Release();
// As "SIGHUP".
std::string NameOf(int number);

}

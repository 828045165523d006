/*
 * Registers the types before the desktop host starts, and hands it Launch to call.
 */
#include "app/GameTypes.h"
#include "app/Launch.h"
#include "platform/desktop/DesktopHost.h"

int main() {
    Tofkin::RegisterGameTypes();
    return Platform::RunOnDesktop("tofkin", "Tofkin", Tofkin::Launch);
}

#pragma once

#include "platform/desktop/Browser.h"
#include "platform/events/Object.h"

#include <string_view>

namespace Platform {

class Window;

// The locale that the desktop's messages are in, as its environment names it; empty if none is named.
std::string_view MessagesLocale();

// Joins the running engine's device to the desktop around its window: the title and icon, the facts about the
// computer, the browser, message boxes and notifications.
class DesktopShell : public Object {
public:
    explicit DesktopShell(Window& window);
    ~DesktopShell() override;

    // Returns when the user has answered them all.
    void ShowAlerts();
    void ShowDueNotifications();
    // Learns which addresses the browser couldn't open; it never waits.
    void WatchTheBrowser() { _browser.Watch(); }

private:
    void SetIcon();

    Window& _window;
    Browser _browser;
};

}

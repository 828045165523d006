/*
 * Connects the device side of the engine to the desktop. Construction sets the window's title and
 * icon, fills the shared SystemInfo and routes opened addresses to the browser; it needs a current
 * engine, whose options locate the icon, and a current OpenGL context for the graphics facts.
 * After that, each call to ShowAlerts or ShowDueNotifications takes what the game has waiting and
 * shows it.
 */
#include "platform/desktop/DesktopShell.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Shipped.h"
#include "platform/desktop/Window.h"
#include "platform/device/App.h"
#include "platform/device/Notifications.h"
#include "platform/device/Prompts.h"
#include "platform/device/SystemInfo.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <libnotify/notify.h>
#include <sys/utsname.h>

namespace Platform {

std::string_view MessagesLocale() {
    // An empty variable counts as unset: with LANGUAGE empty and LANG=ru_RU.UTF-8, the latter is
    // returned. The view points into the environment itself, so changing that variable can leave
    // it dangling.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

namespace {

std::filesystem::path IconFile() {
    return Engine::Current().GetOptions().shareFolder / "icon.png";
}

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "Unknown";
}

void DescribeComputer(SystemInfo& info) {
    info.locale = MessagesLocale();
    info.language = LanguageOfLocale(info.locale);
    if (utsname system; uname(&system) == 0) {
        info.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        info.processorType = system.machine;
    }
    info.processorCount = SDL_GetCPUCount();
    info.memoryMegabytes = SDL_GetSystemRAM();
    // When the display reports no density, dotsPerInch keeps the value it had.
    if (float dots = 0; SDL_GetDisplayDPI(0, &dots, nullptr, nullptr) == 0 && dots > 0)
        info.dotsPerInch = dots;
    info.graphicsName = GlText(GL_RENDERER);
    info.graphicsVendor = GlText(GL_VENDOR);
    info.graphicsVersion = GlText(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);
}

}

DesktopShell::DesktopShell(Window& window) : _window(window) {
    window.SetTitle(App::Name());
    SetIcon();
    DescribeComputer(SystemInfo::Current());
    App::UrlOpened().Add(this, [this](const std::string& url) { _browser.Open(url); });
}

DesktopShell::~DesktopShell() {
    // ShowDueNotifications starts libnotify on first need, so there may be nothing to shut down.
    if (notify_is_initted())
        notify_uninit();
}

void DesktopShell::SetIcon() {
    Shipped::Check(IconFile());
    if (SDL_Surface* icon = IMG_Load(IconFile().c_str())) {
        SDL_SetWindowIcon(_window.Handle(), icon);
        // SDL keeps its own copy of the icon.
        SDL_FreeSurface(icon);
    }
}

void DesktopShell::ShowAlerts() {
    while (const Alert* alert = Alerts::Showing()) {
        const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, alert->button.c_str()};
        const SDL_MessageBoxData box{
            SDL_MESSAGEBOX_INFORMATION, _window.Handle(), alert->title.c_str(), alert->message.c_str(), 1, &button};
        // An alert that can't be shown counts as answered, so that the game goes on.
        if (int pressed = 0; SDL_ShowMessageBox(&box, &pressed) != 0)
            Log::Warning("Can't show the alert '{}': {}", alert->message, SDL_GetError());
        // The box borrows the alert's strings, so this waits until it has closed. Which button was
        // pressed is not looked at: closing the box counts as an answer too.
        Alerts::Press();
    }
}

void DesktopShell::ShowDueNotifications() {
    for (const LocalNotification& due : Notifications::TakeDue()) {
        if (!notify_is_initted())
            notify_init(App::Name().c_str());
        NotifyNotification* shown = notify_notification_new(due.title.c_str(), due.text.c_str(), IconFile().c_str());
        if (!notify_notification_show(shown, nullptr))
            Log::Warning("The desktop didn't show the notification '{}'", due.text);
        // Drops only our reference; the desktop goes on showing the notification.
        g_object_unref(shown);
    }
}

}

#pragma once

#include "platform/events/Event.h"

#include <filesystem>
#include <functional>
#include <string>

// The program as the device knows it. Its identity is the "app" section of config/settings.
namespace Platform::App {

const std::string& Name();
// "com.example.game".
const std::string& Identifier();
const std::string& Version();
const std::string& FirstScene();

// Where downloads and other loose files of the player go: files/ in the data folder, made if it is missing and can be.
std::filesystem::path FilesFolder();

// Leaves in order after this frame.
void Quit();

// Opens an http or https address in the user's browser, once the gate lets it, and then runs `then`. Anything else is
// refused with a warning, and false.
bool OpenUrl(const std::string& url, Action then = {});
// Raised for each address that is opened; the desktop host does the opening.
Event<std::string>& UrlOpened();
// Raised by the host for an address that the computer couldn't open, as where it has no browser, so that the game can
// say so.
Event<std::string>& UrlNotOpened();

// Stands between every address that OpenUrl accepts and the browser. It is handed the address and the opening, and
// runs the opening at most once: when whoever it asks agrees. Without a gate an address opens at once.
using Gate = std::function<void(const std::string& url, Action open)>;
void SetGate(Gate gate);

// The deep link that last opened the app, or empty.
const std::string& LaunchUrl();
Event<std::string>& DeepLinkActivated();
// For the host: the app was opened through this link.
void ActivateDeepLink(const std::string& url);

}

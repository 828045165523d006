#pragma once

#include "platform/events/Event.h"

#include <filesystem>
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

// Opens an http or https address in the user's browser. Anything else is refused with a warning.
bool OpenUrl(const std::string& url);
// Raised for each address that OpenUrl accepts; the desktop host does the opening.
Event<std::string>& UrlOpened();

// The deep link that last opened the app, or empty.
const std::string& LaunchUrl();
Event<std::string>& DeepLinkActivated();
// For the host: the app was opened through this link.
void ActivateDeepLink(const std::string& url);

}

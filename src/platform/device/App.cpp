/*
 * Answers for the game's identity, its files folder, quitting and its links. The identity comes
 * from the content settings, while the link events, the gate and the launch address share one
 * Global Links. An address to open passes IsWebAddress, then the gate if one is set, and then goes
 * to the listeners of UrlOpened.
 */
#include "platform/device/App.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Content.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Platform::App {

namespace {

struct Identity {
    static void Describe(Fields<Identity>& fields) {
        fields.Add("name", &Identity::name).Required();
        fields.Add("identifier", &Identity::identifier).Required();
        fields.Add("version", &Identity::version).Required();
        fields.Add("firstScene", &Identity::firstScene).Required();
    }

    std::string name, identifier, version, firstScene;
};

struct Links {
    Event<std::string> opened;
    Event<std::string> notOpened;
    Event<std::string> activated;
    std::string launchUrl;
    Gate gate;
};

const Identity& GetIdentity() {
    return *Content::Load<Identity>("config/settings#app");
}

bool IsWebAddress(std::string url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7F; }))
        return false;
    std::ranges::transform(url, url.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.starts_with("http://") || url.starts_with("https://");
}

}

const std::string& Name() {
    return GetIdentity().name;
}

const std::string& Identifier() {
    return GetIdentity().identifier;
}

const std::string& Version() {
    return GetIdentity().version;
}

const std::string& FirstScene() {
    return GetIdentity().firstScene;
}

std::filesystem::path FilesFolder() {
    const auto folder = Engine::Current().GetOptions().dataFolder / "files";
    // In a data folder that can't be written, reading finds nothing, and each write fails where it is made.
    std::error_code unwritable;
    std::filesystem::create_directories(folder, unwritable);
    return folder;
}

void Quit() {
    Engine::Current().RequestQuit();
}

bool OpenUrl(const std::string& url, Action then) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening '{}': only http and https addresses are opened", url);
        return false;
    }
    // Copies of the opening share one flag through the pointer, so a gate that runs it twice, even
    // from different copies, opens the address once. `then` runs after the event is raised.
    const Action open = Action::Unowned([url, then, opened = std::make_shared<bool>(false)] {
        if (std::exchange(*opened, true))
            return;
        UrlOpened().RaiseGuarded(url);
        then();
    });
    if (const Gate& gate = Global<Links>().gate)
        gate(url, open);
    else
        open();
    // True means that the address was accepted: a gate may still hold it back or never open it.
    return true;
}

void SetGate(Gate gate) {
    Global<Links>().gate = std::move(gate);
}

Event<std::string>& UrlOpened() {
    return Global<Links>().opened;
}

Event<std::string>& UrlNotOpened() {
    return Global<Links>().notOpened;
}

const std::string& LaunchUrl() {
    return Global<Links>().launchUrl;
}

Event<std::string>& DeepLinkActivated() {
    return Global<Links>().activated;
}

void ActivateDeepLink(const std::string& url) {
    // Stored before the event is raised, so a listener that asks LaunchUrl gets this link.
    Global<Links>().launchUrl = url;
    DeepLinkActivated().RaiseGuarded(url);
}

}

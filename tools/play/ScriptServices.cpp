#include "platform/data/Content.h"
#include "play/Driver.h"
#include "play/Script.h"
#include "serve/PromoServices.h"

namespace Play {

// The loopback services that a script has asked for. They outlast restarts of the game.
struct Script::Served {
    Services::TemporaryFolder folder;
    Services::Certificate certificate{folder.path};
    std::optional<Services::PromoServices> promo;
};

Script::Step Script::CompileServe(const std::string& verb, Words& words) {
    if (verb != "serve")
        return {};
    if (!words.Accept("promo"))
        throw Failure("expected 'promo'");
    const std::string answer = words.AtEnd() ? "" : words.Next("an answer");
    const std::string json = answer.empty() ? "" : words.Rest("JSON");
    return [=, this] {
        if (!_served)
            _served = std::make_shared<Served>();
        if (!_served->promo) {
            if (_driver.IsRunning())
                throw Failure("a service can be started only while the game is not running");
            const std::string settings = _served->promo.emplace(_served->certificate).SettingsYaml();
            _driver.OnEveryStart([=] { Platform::Content::Override("config/settings", settings); });
        }
        if (!answer.empty())
            _served->promo->Change(answer, json);
    };
}

}

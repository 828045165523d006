#pragma once

#include "platform/data/Content.h"
#include "platform/device/Analytics.h"
#include "serve/PromoServices.h"
#include "support/PlayTest.h"

// Plays a first scene that holds only the advertising packages and a popup button, against the loopback services.
class PromoTest : public PlayTest {
protected:
    PromoTest() {
        OnEveryStart([this] {
            using namespace Platform::Content;
            Override("config/settings", services.SettingsYaml());
            Override("config/settings", "app: {firstScene: Booth}");
            Provide("scenes/Empty", "children: {}");
            Provide("scenes/Booth", R"(
children:
  Promo: {template: promo/boot}
  Game:
    Canvas: {}
    children:
      MoreGames:
        anchor: bottom
        position: [0, 100]
        size: [120, 120]
        Image: {}
        Button: {}
        PopupButtonListener: {}
        BannerClearance: {_margin: 30}
)");
            Platform::Analytics::Reported().Add(this, [this](const std::string& name, const std::string& json) {
                events.push_back(name + " " + json);
            });
        });
    }

    // Merges YAML into the boot template's children, from the next start on.
    void Author(const std::string& yaml) {
        OnEveryStart([=] { Platform::Content::Override("templates/promo/boot", "children: " + yaml); });
    }

    void RunToEnd(const Routine& routine, double seconds = 10) {
        const RoutineHandle running = routine.Start(this);
        WaitUntil(
            "the routine's end", [&] { return !running; }, seconds);
    }

    bool Shows(const std::string& name) const { return !WhyHidden(name); }

    // Passes when the node comes into view that many seconds from now, and not before.
    testing::AssertionResult ComesAfter(const std::string& name, double seconds) {
        const double begin = Time::RealNow();
        if (!TryWaitUntil([&] { return Shows(name); }, seconds + 0.25))
            return testing::AssertionFailure() << name << " didn't come";
        const double waited = Time::RealNow() - begin;
        return testing::AssertionResult(waited > seconds - 0.25) << name << " came after " << waited << " s";
    }

    int CountEvents(const std::string& beginning) const {
        return static_cast<int>(std::ranges::count_if(events, [&](auto& one) { return one.starts_with(beginning); }));
    }

    Services::TemporaryFolder certificateFolder;
    Services::PromoServices services{Services::Certificate(certificateFolder.path)};
    // "name json".
    std::vector<std::string> events;
};

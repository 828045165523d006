/*
 * Chooses what the logo screen shows and keeps the hint changing while it is up. Init picks a
 * picture and a hint from the configuration, stores their indices in the preferences and starts a
 * timer that calls SetHint for the next one. The stored indices are also the memory of what to
 * avoid, both between two hints and between two starts.
 */
#include "ui/loading/StartLogoController.h"

#include "base/generic/RandomExtensions.h"
#include "base/state/LocalPlayerPrefs.h"
#include "core/config/ConfigProvider.h"
#include "core/config/StartLogoConfig.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"

namespace Tofkin {

namespace {

using namespace ::Config::TofkinConfig::StartLogo;
using Qel::State::LocalPlayerPrefs;

// The preferences that hold the indices of what was shown last.
constexpr std::string_view PictureKey = "StartLog";
constexpr std::string_view HintKey = "HintKey";

// Takes the first entry marked First, whether or not it is Active. Without one it falls back to
// index 0, so the list mustn't be empty: the caller's at() would throw.
template <class Entry> int ChooseFirst(const std::vector<Entry>& entries) {
    const auto first = std::ranges::find_if(entries, &Entry::First);
    return first == entries.end() ? 0 : static_cast<int>(first - entries.begin());
}

// With nothing else to choose from, the previous one stays.
template <class Entry> int ChooseAnother(const std::vector<Entry>& entries, std::string_view key) {
    const int stored = LocalPlayerPrefs::GetInt(key);
    // An index stored for a longer list may no longer exist: 7 with four entries is treated as 0.
    const int previous = stored >= 0 && stored < std::ssize(entries) ? stored : 0;
    std::vector<int> others;
    for (int i = 0; i < std::ssize(entries); ++i)
        if (entries[i].Active && i != previous)
            others.push_back(i);
    // With four entries, 2 shown last and 1 inactive, the choice is between 0 and 3. The previous
    // entry comes back when no other is active, even if it is inactive itself.
    return others.empty() ? previous : Qel::Generic::Extensions::RandomElement(others);
}

}

void StartLogoView::Describe(Fields<StartLogoView>& fields) {
    fields.Add("Image", &StartLogoView::Image).Required();
    fields.Add("Hint", &StartLogoView::Hint).Required();
    fields.Add("Slider", &StartLogoView::Slider).Required();
}

void StartLogoController::Init(Ref<StartLogoView> logoView) {
    // Clears first, so that the bar of an earlier logo screen isn't left subscribed beside the new
    // one.
    Progress.Clear();
    Progress.Subscribe(logoView->Slider, &Platform::Slider::SetValue);

    const StartLogoConfig& config = *ConfigProviderProxy->ConfigProvider().StartLogoConfig;
    // Must be read before SetPrefs, which creates the key. The picture's key decides for the hint
    // as well.
    const bool firstStart = !LocalPlayerPrefs::HasKey(PictureKey);
    const int sprite = firstStart ? ChooseFirst(config.Sprites) : ChooseAnother(config.Sprites, PictureKey);
    const int hint = firstStart ? ChooseFirst(config.Hints) : ChooseAnother(config.Hints, HintKey);
    SetPrefs(sprite, hint);
    logoView->Image->picture = config.Sprites.at(sprite).Sprite;
    logoView->Hint->text = config.Hints.at(hint).LocalizedText();
    // The timer holds the view and is bound to it by Until, so the hints stop changing when the
    // view goes.
    Timers::Every(config.TimeInterval, {this, [this, logoView] { logoView->Hint->text = SetHint().LocalizedText(); }})
        .Until(logoView);
}

const StartLogoHint& StartLogoController::SetHint() {
    const auto& hints = ConfigProviderProxy->ConfigProvider().StartLogoConfig->Hints;
    const int hint = ChooseAnother(hints, HintKey);
    SetPrefsHint(hint);
    // Refers into the configuration, so it isn't to be kept beyond it.
    return hints.at(hint);
}

void StartLogoController::SetPrefs(int spriteIndex, int hintIndex) {
    LocalPlayerPrefs::SetInt(PictureKey, spriteIndex);
    SetPrefsHint(hintIndex);
}

void StartLogoController::SetPrefsHint(int hintIndex) {
    LocalPlayerPrefs::SetInt(HintKey, hintIndex);
}

}

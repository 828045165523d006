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

template <class Entry> const Entry& Remember(const std::vector<Entry>& entries, std::string_view key, int index) {
    LocalPlayerPrefs::SetInt(key, index);
    return entries.at(index);
}

template <class Entry> const Entry& ChooseFirst(const std::vector<Entry>& entries, std::string_view key) {
    const auto first = std::ranges::find_if(entries, &Entry::First);
    return Remember(entries, key, first == entries.end() ? 0 : static_cast<int>(first - entries.begin()));
}

// With nothing else to choose from, the previous one stays.
template <class Entry> const Entry& ChooseAnother(const std::vector<Entry>& entries, std::string_view key) {
    const int stored = LocalPlayerPrefs::GetInt(key);
    const int previous = stored >= 0 && stored < std::ssize(entries) ? stored : 0;
    std::vector<int> others;
    for (int i = 0; i < std::ssize(entries); ++i)
        if (entries[i].Active && i != previous)
            others.push_back(i);
    return Remember(entries, key, others.empty() ? previous : Qel::Generic::Extensions::RandomElement(others));
}

}

void StartLogoView::Describe(Fields<StartLogoView>& fields) {
    fields.Add("Image", &StartLogoView::Image).Required();
    fields.Add("Hint", &StartLogoView::Hint).Required();
    fields.Add("Slider", &StartLogoView::Slider).Required();
}

void StartLogoController::Init(Ref<StartLogoView> logoView) {
    Progress.Clear();
    Progress.Subscribe(logoView->Slider, &Platform::Slider::SetValue);

    const StartLogoConfig& config = *ConfigProviderProxy->ConfigProvider().StartLogoConfig;
    const bool firstStart = !LocalPlayerPrefs::HasKey(PictureKey);
    logoView->Image->picture =
        (firstStart ? ChooseFirst(config.Sprites, PictureKey) : ChooseAnother(config.Sprites, PictureKey)).Sprite;
    logoView->Hint->text = (firstStart ? ChooseFirst(config.Hints, HintKey) : SetHint()).LocalizedText();
    Timers::Every(config.TimeInterval, {this, [this, logoView] { logoView->Hint->text = SetHint().LocalizedText(); }})
        .Until(logoView);
}

const StartLogoHint& StartLogoController::SetHint() {
    return ChooseAnother(ConfigProviderProxy->ConfigProvider().StartLogoConfig->Hints, HintKey);
}

}

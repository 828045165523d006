#pragma once

#include "platform/Platform.h"
#include "platform/data/Localization.h"
#include "platform/render/Picture.h"

namespace VendraUi::Localization {

// Chooses the language from the device's settings, afresh at every start.
class LocalizationInitializer : public Component {
public:
    // The table's name for the device's language, which the table may still lack. The codes are as in "pt_BR".
    static std::string Choose(const std::string& systemLanguage, std::string_view language, std::string_view country);
    // Sets the table to the device's language; also for what is shown before this component wakes.
    static void SelectDeviceLanguage();

    // Before any label is filled.
    int ExecutionOrder() const override { return -20000; }

private:
    void Awake() override;
};

// Fills the text on its node each time it is enabled. Without a key it leaves the text alone.
class UiTextLocalizer : public Component {
public:
    static void Describe(Fields<UiTextLocalizer>& fields);

    const std::string& Key() const { return _localizedKey; }
    // Shows only after UpdateText.
    void SetKey(std::string key) { _localizedKey = std::move(key); }
    void UpdateText();
    std::string CurrentText() const;

private:
    void OnEnable() override { UpdateText(); }

    TextKey _localizedKey;
    // After the label's own text and a blank.
    bool _append = false;
    std::optional<std::string> _originalText;
};

// Fills the text on its node from a pattern, with a value in place of each "{p}".
class UiTextCodeLocalizer : public Component {
public:
    static void Describe(Fields<UiTextCodeLocalizer>& fields);

    void Localize(std::string value);
    void UpdateText() { Localize(_value); }

private:
    TextKey _localizedKey;
    std::string _value;
};

// Gives the image on its node the picture that the text table names for the language.
class UiImageLocalizer : public Component {
public:
    static void Describe(Fields<UiImageLocalizer>& fields);

private:
    void Start() override;

    TextKey _key;
    std::vector<Platform::Picture> _sprites;
};

}

namespace Tofkin::LocalizationHelpers {

// Marks a view or record that owns text keys.
class ILocalized {
public:
    std::string Localize(std::string_view key) const { return Platform::Localization::Get(key); }
};

}

namespace Tofkin {
using LocalizationHelpers::ILocalized;
using VendraUi::Localization::UiTextCodeLocalizer;
using VendraUi::Localization::UiTextLocalizer;
}

/*
 * Picks the text table's language from the device, and puts the table's entries on labels and
 * images. The language has to be set first, since nothing here refills a label when it changes.
 * Text labels look their key up again when enabled or told to, patterns when they are given a
 * value, and images once, at their start.
 */
#include "ui/Localizers.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/device/SystemInfo.h"

namespace VendraUi::Localization {

namespace Table = Platform::Localization;

std::string LocalizationInitializer::Choose(const std::string& systemLanguage, std::string_view language,
                                            std::string_view country) {
    // Goes by the codes whatever the system language is; the two tests below also need it to be
    // "Unknown".
    if (country == "PH" && language == "fil")
        return "Filipino";
    if (systemLanguage == "Unknown" && country == "IN" && language == "hi")
        return "Hindi";
    if (systemLanguage == "Unknown" && country == "MY" && language == "ms")
        return "Malay";
    if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified")
        return "Chinese (Simplified)";
    // Portuguese is kept for Brazil: "pt_PT" gives English.
    if (systemLanguage == "Portuguese" && country != "BR")
        return "English";
    return systemLanguage;
}

void LocalizationInitializer::Awake() {
    SelectDeviceLanguage();
}

void LocalizationInitializer::SelectDeviceLanguage() {
    const Platform::SystemInfo& device = Platform::SystemInfo::Current();
    // "pt_BR.UTF-8" becomes "pt_BR", and from that come "pt" and "BR".
    const std::string locale = device.locale.substr(0, device.locale.find_first_of(".@"));
    const std::string language = locale.substr(0, locale.find('_'));
    // For a bare "en" the start would be 3, past the end, and substr would throw; the minimum
    // makes it 2 and the country empty.
    const std::string country = locale.substr(std::min(language.size() + 1, locale.size()));
    Log::Info("Current system language is {}", EnumName(device.language));
    Log::Info("Country: {}", country);
    Log::Info("Language: {}", language);
    Table::SetLanguage(Choose(EnumName(device.language), language, country));
}

void UiTextLocalizer::Describe(Fields<UiTextLocalizer>& fields) {
    fields.Add("_localizedKey", &UiTextLocalizer::_localizedKey);
    fields.Add("_append", &UiTextLocalizer::_append);
}

void UiTextLocalizer::UpdateText() {
    const size_t first = _localizedKey.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return;
    const std::string key = _localizedKey.substr(first, _localizedKey.find_last_not_of(" \t\r\n") + 1 - first);
    std::string& text = GetComponent<Platform::Text>()->text;
    // Kept from the first fill, so that appending again doesn't pile up: "Level" becomes "Level X"
    // each time, not "Level X X".
    if (!_originalText)
        _originalText = text;
    text = _append ? *_originalText + " " + Table::Get(key) : Table::Get(key);
}

std::string UiTextLocalizer::CurrentText() const {
    return GetComponent<Platform::Text>()->text;
}

void UiTextCodeLocalizer::Describe(Fields<UiTextCodeLocalizer>& fields) {
    fields.Add("_localizedKey", &UiTextCodeLocalizer::_localizedKey).Required();
}

void UiTextCodeLocalizer::Localize(std::string value) {
    _value = std::move(value);
    GetComponent<Platform::Text>()->text = Table::Fill(Table::Get(_localizedKey), _value);
}

void UiImageLocalizer::Describe(Fields<UiImageLocalizer>& fields) {
    fields.Add("_key", &UiImageLocalizer::_key).Required();
    fields.Add("_sprites", &UiImageLocalizer::_sprites);
}

void UiImageLocalizer::Start() {
    const auto found = std::ranges::find(_sprites, Table::Get(_key), &Platform::Picture::Name);
    // Without a picture of that name the image is emptied, not left as it was.
    GetComponent<Platform::Image>()->picture = found == _sprites.end() ? Platform::Picture() : *found;
}

}

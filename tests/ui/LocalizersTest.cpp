/*
 * Covers how the game picks a language, puts localized text into labels and replaces its table of
 * strings. Most tests build small nodes from YAML, let their components act on the static
 * Localization, and read back the Text or the chosen language. Because the table and language are
 * shared state, the last test uses Restart to see what a new start would load.
 */
#include "ui/Localizers.h"

#include "app/GameTypes.h"
#include "platform/canvas/Text.h"
#include "platform/data/Files.h"
#include "platform/device/SystemInfo.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

using namespace Tofkin;
using testing::ElementsAre;
using testing::HasSubstr;

struct LocalizersTest : EngineTest {
    LocalizersTest() { RegisterGameTypes(); }
};

TEST_F(LocalizersTest, ChoosesTheLanguageFromTheDevice) {
    using enum Platform::SystemLanguage;
    // A header without rows is enough here, since the choice depends on which language columns
    // exist.
    Localization::LoadCsv("KEY,English,Russian,Hindi,Filipino,Portuguese,Chinese (Simplified)");
    // The locale can decide where the language doesn't: English with fil_PH gives Filipino, and
    // Unknown with hi_IN gives Hindi. Portuguese is taken for pt_BR but not for pt_PT, and a
    // language without a column, such as German, ends in English.
    const std::tuple<Platform::SystemLanguage, const char*, const char*> cases[]{
        {Russian, "ru_RU.UTF-8", "Russian"},
        {Unknown, "hi_IN", "Hindi"},
        {Unknown, "ms_MY", "English"},
        {English, "fil_PH", "Filipino"},
        {Portuguese, "pt_BR.UTF-8", "Portuguese"},
        {Portuguese, "pt_PT", "English"},
        {Chinese, "zh", "Chinese (Simplified)"},
        {German, "", "English"}};
    for (const auto& [language, locale, chosen] : cases) {
        Platform::SystemInfo::Current().language = language;
        Platform::SystemInfo::Current().locale = locale;
        // Each new initializer makes the choice again from the device values set just above.
        Build("LocalizationInitializer: {}");
        EXPECT_EQ(Localization::Language(), chosen) << locale;
    }
}

TEST_F(LocalizersTest, AppendsOnceAndFillsPatterns) {
    const auto label = Build("{Text: {text: '1.'}, UiTextLocalizer: {_localizedKey: SETTINGS_MUSIC, _append: true}}");
    // Enabling the label again repeats its localization, which must not give "1. MusicMusic".
    label->SetActive(false);
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<Platform::Text>()->text, "1. Music");

    const auto pattern = Build("{Text: {}, UiTextCodeLocalizer: {_localizedKey: SETTINGS_VERSION}}");
    // The argument has braces of its own, which must come out as they are instead of being filled
    // like a pattern. UpdateText is given no argument, so the component has to remember this one
    // across the language change.
    pattern->GetComponent<UiTextCodeLocalizer>()->Localize("{p}2");
    Localization::SetLanguage("Russian");
    pattern->GetComponent<UiTextCodeLocalizer>()->UpdateText();
    EXPECT_EQ(pattern->GetComponent<Platform::Text>()->text, "Версия {p}2");
}

TEST_F(LocalizersTest, AnUnknownKeyIsAnErrorOnlyInContent) {
    EXPECT_EQ(Localization::Get("NO_SUCH"), "NO_SUCH");
    EXPECT_THAT(ErrorOf([&] { Build("Text: {}\nUiTextLocalizer: {_localizedKey: NO_SUCH}"); }),
                testing::AllOf(HasSubstr(":2"), HasSubstr("NO_SUCH")));
}

TEST_F(LocalizersTest, AStoredTableTakesOverAtTheNextStart) {
    EXPECT_EQ(Localization::Get("SETTINGS_MUSIC"), "Music");
    Localization::UpdateLocalizationFile("KEY,English\nSETTINGS_MUSIC,Tunes");
    // A file that isn't a table is refused with an error and must not overwrite the good one
    // stored before it, which the restart below proves by reading "Tunes".
    Localization::UpdateLocalizationFile("<html>");
    EXPECT_THAT(TakeErrors(), ElementsAre("Wrong CSV file"));
    // Storing a table leaves the one in memory alone, so texts don't change in the middle of a
    // session.
    EXPECT_EQ(Localization::Get("SETTINGS_MUSIC"), "Music");
    Restart();
    EXPECT_EQ(Localization::Get("SETTINGS_MUSIC"), "Tunes");

    // An empty one doesn't fall back, but neither does it keep content from loading.
    WriteFile(Localization::PathToPersistentFile(), "");
    Restart();
    EXPECT_EQ(
        Build("{Text: {}, UiTextLocalizer: {_localizedKey: SETTINGS_MUSIC}}")->GetComponent<Platform::Text>()->text,
        "SETTINGS_MUSIC");
}

/*
 * Looks up the package's texts in a table with a column for each language, and keeps the texts on
 * screen in step with the chosen one. GlimraLocalization picks the language and hands it to
 * SetLang, whose event makes each awake LocalizedPhrase translate itself again. A phrase that
 * wakes before the choice is made shows English first and is then corrected.
 */
#include "account/remote/GlimraLocalization.h"

#include "platform/canvas/Text.h"
#include "platform/data/Content.h"
#include "platform/data/Localization.h"
#include "platform/data/Preferences.h"

#include <algorithm>

namespace Solvex::Glimra {

using Platform::SystemLanguage;

namespace {

constexpr const char* PhraseFile = "text/Account.csv";

struct PhraseTable {
    // Without the file the table is a lone "KEY" header, so rows.front() still exists and Get ends
    // in its DataError.
    std::vector<std::vector<std::string>> rows =
        Localization::ParseCsv(Platform::Content::ReadText(PhraseFile).value_or("KEY"), PhraseFile);
    std::string language = "English";
    Event<> changed;
};

}

std::string Phrases::Get(const std::string& translationName) {
    const PhraseTable& table = Global<PhraseTable>();
    // With a header of KEY,English,Russian, "Russian" gives column 2. A language that isn't there
    // gives 3, which the size check below rejects for rows as long as the header.
    const size_t column = std::ranges::find(table.rows.front(), table.language) - table.rows.front().begin();
    for (const auto& row : table.rows)
        if (column < row.size() && row.front() == translationName)
            return row[column];
    throw Platform::DataError(fmt::format("{} has no {} for '{}'", PhraseFile, table.language, translationName));
}

void Phrases::SetLang(std::string language) {
    Global<PhraseTable>().language = std::move(language);
    Global<PhraseTable>().changed.Raise();
}

void LocalizedPhrase::Describe(Fields<LocalizedPhrase>& fields) {
    fields.Add("TranslationName", &LocalizedPhrase::TranslationName);
    // Get throws for an unknown name, so a wrong one fails at this check and not when the text
    // wakes.
    fields.Check([](const LocalizedPhrase& phrase) {
        if (!phrase.TranslationName.empty())
            Phrases::Get(phrase.TranslationName);
    });
}

void LocalizedPhrase::Awake() {
    Global<PhraseTable>().changed.Add(this, &LocalizedPhrase::Translate);
    Translate();
}

void LocalizedPhrase::Translate() {
    if (!TranslationName.empty())
        GetComponent<Platform::Text>()->text = Phrases::Get(TranslationName);
}

void GlimraLocalization::Awake() {
    GetNode().KeepAcrossScenes();
    Instance = this;
    const std::string name =
        Platform::Preferences::GetString(SavedGameSystemLang, EnumName(Platform::SystemInfo::Current().language));
    // Goes through ChangeLang, not SetCurrentLang, so a language taken from the device isn't
    // stored as a choice. A name that doesn't parse ends in English.
    ChangeLang(Platform::ParseEnum<SystemLanguage>(name).value_or(SystemLanguage::Unknown));
}

void GlimraLocalization::SetCurrentLang(SystemLanguage lang) {
    ChangeLang(lang);
    Platform::Preferences::SetString(SavedGameSystemLang, EnumName(lang));
}

void GlimraLocalization::ChangeLang(SystemLanguage lang) {
    Phrases::SetLang(lang == SystemLanguage::Russian ? "Russian" : "English");
}

}

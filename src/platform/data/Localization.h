#pragma once

#include "platform/data/Fields.h"
#include "platform/events/Event.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The texts that the child sees, by key, from content/text/Localization.csv: a column of keys, then one column for
// each language, named in the first row. The table is loaded on first use; a stored replacement, if there is one and it
// can be read, takes its place.
namespace Platform::Localization {

// In the current language. An unknown key comes back unchanged.
std::string Get(std::string_view key);
bool Has(std::string_view key);
// The pattern with the value in place of each "{p}".
std::string Fill(std::string pattern, std::string_view value);

const std::vector<std::string>& KnownLanguages();
// Remembered in the device's preferences; "English" until one is chosen. One that the table lacks reads as its first.
std::string Language();
void SelectLanguage(const std::string& language);
// Selects it, or English when the table lacks it, and raises ChangeLanguage. Labels on screen stay as they are.
void SetLanguage(const std::string& language);
Event<>& ChangeLanguage();

std::filesystem::path PathToPersistentFile();
// Stores a replacement table for the next start. A failure is logged and leaves the stored one as it was.
void UpdateLocalizationFile(std::string_view newFile);

// Replaces the table, unless it is broken.
void LoadCsv(std::string_view csv, std::string_view source = "CSV");
// Rows of fields. A field in double quotes may hold commas, line breaks and doubled quotes. A quote left open, text
// after a closing one, or a row of more cells than the first is a DataError that names the source and line.
std::vector<std::vector<std::string>> ParseCsv(std::string_view csv, std::string_view source = "CSV");

}

namespace Platform {

// A field that names a text. In content, a key that the shipped table lacks is an error; an empty one is not.
struct TextKey : std::string {
    using std::string::operator=;
};

template <> struct Serial<TextKey> { static void Read(TextKey& target, const Value& value, const Reading& reading); };

}

namespace Localization = Platform::Localization;
using Platform::TextKey;

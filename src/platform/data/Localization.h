#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts that the child sees, by key, from content/text/Localization.csv: a column of keys, then one column for
// each language, named in the first row. The table is loaded on first use.
namespace Platform::Localization {

// In the current language. An unknown key comes back unchanged.
std::string Get(std::string_view key);
bool Has(std::string_view key);

const std::vector<std::string>& KnownLanguages();
// Remembered in the device's preferences; "English" until one is chosen. One that the table lacks reads as its first.
std::string Language();
void SelectLanguage(const std::string& language);

// Replaces the table.
void LoadCsv(std::string_view csv);
// Rows of fields. A field in double quotes may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> ParseCsv(std::string_view csv);

}

namespace Localization = Platform::Localization;

/*
 * Looks up texts by key in the language that Preferences holds, from one table shared through
 * Global. The first lookup fills that table from the stored CSV file or, where that fails or is
 * missing, from the shipped one; later lookups reuse it. UpdateLocalizationFile changes only the
 * file on disk: the table in memory stays as it is until LoadCsv runs. Keys read from content are
 * checked against the shipped table, whichever one is loaded.
 */
#include "platform/data/Localization.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/data/Preferences.h"
#include "platform/device/App.h"

#include <algorithm>
#include <map>
#include <set>

namespace Platform::Localization {

namespace {

// Each entry of `texts` has as many cells as `languages`, in the same order, so an index found in
// one is good in the other. LoadCsv keeps this so, and Get relies on it.
struct Table {
    bool loaded = false;
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
};

struct LanguageChanged : Event<> {};

constexpr std::string_view ShippedFile = "text/Localization.csv";
// The shipped table holds some 20 kB.
constexpr size_t MostStoredBytes = size_t(4) << 20;

std::string ShippedCsv() {
    return Content::ReadText(ShippedFile).value_or("");
}

// Content is checked against these, so that a poor replacement table can't keep the game from loading.
struct ShippedKeys : std::set<std::string> {
    ShippedKeys() {
        for (const auto& row : ParseCsv(ShippedCsv(), ShippedFile))
            insert(row.front());
    }
};

const Table& LoadedTable() {
    if (Global<Table>().loaded)
        return Global<Table>();
    // Whatever keeps the downloaded table from being read, the shipped one serves.
    const auto stored = PathToPersistentFile();
    try {
        if (const auto text = Files::ReadStored(stored, MostStoredBytes)) {
            Log::Info("[Localization] Найден файл локализации {}", stored.string());
            // LoadCsv parses before it touches the table, so an exception from parsing leaves
            // nothing half loaded behind for the shipped table to mix with.
            LoadCsv(*text, stored.string());
            return Global<Table>();
        }
        Log::Info("[Localization] Серверный файл локализации {} не найден. Использую вшитый в ресурсы.",
                  stored.string());
    } catch (const std::exception& problem) {
        Log::Warning("The stored table of texts is set aside for the shipped one: {}", problem.what());
    }
    // Outside the try: an exception over the shipped table reaches the caller, as there is nothing
    // further to fall back on.
    LoadCsv(ShippedCsv(), ShippedFile);
    return Global<Table>();
}

}

std::string Get(std::string_view key) {
    const Table& table = LoadedTable();
    const auto row = table.texts.find(key);
    if (row == table.texts.end())
        return std::string(key);
    // A language that the table lacks reads the first language column. With languages English,
    // Russian and the row "Play", "Играть", Russian gives index 1, and an unknown one gives index
    // 0.
    const auto language = std::ranges::find(table.languages, Language());
    return row->second[language == table.languages.end() ? 0 : language - table.languages.begin()];
}

bool Has(std::string_view key) {
    return LoadedTable().texts.contains(key);
}

const std::vector<std::string>& KnownLanguages() {
    return LoadedTable().languages;
}

std::string Language() {
    return Preferences::HasKey("Language") ? Preferences::GetString("Language") : "English";
}

void SelectLanguage(const std::string& language) {
    Preferences::SetString("Language", language);
}

void SetLanguage(const std::string& language) {
    // The preference is written before the event is raised, so a handler that calls Get already
    // sees the new language.
    SelectLanguage(std::ranges::count(KnownLanguages(), language) ? language : "English");
    ChangeLanguage().Raise();
}

Event<>& ChangeLanguage() {
    return Global<LanguageChanged>();
}

// The search resumes after the inserted value, so a value that itself holds "{p}" is not filled
// again and the loop ends. "{p}/{p}" with "10" becomes "10/{p}", then goes on from 2 and gives
// "10/10".
std::string Fill(std::string pattern, std::string_view value) {
    for (size_t at = 0; (at = pattern.find("{p}", at)) != std::string::npos; at += value.size())
        pattern.replace(at, 3, value);
    return pattern;
}

std::filesystem::path PathToPersistentFile() {
    return App::FilesFolder() / "ServerLocalization/Localization.txt";
}

static void CreateDirectoryForPersistentFile() {
    std::filesystem::create_directories(PathToPersistentFile().parent_path());
}

void UpdateLocalizationFile(std::string_view newFile) {
    try {
        const auto stored = PathToPersistentFile();
        if (!std::filesystem::exists(stored)) {
            Log::Warning("Old file doesn't exist");
            CreateDirectoryForPersistentFile();
        }
        // Parsed in full before the write, so that a table without a key column and at least one
        // language never replaces the stored one.
        if (const auto rows = ParseCsv(newFile, "the new table of texts"); rows.empty() || rows[0].size() < 2)
            return Log::Error("Wrong CSV file");
        Files::Replace(stored, newFile, MostStoredBytes);
        Log::Info("Successful update localization file");
    } catch (const std::exception&) {
        Log::Error("Can not update persistent localization file!");
    }
}

void LoadCsv(std::string_view csv, std::string_view source) {
    const auto rows = ParseCsv(csv, source);
    Table& table = Global<Table>() = {.loaded = true};
    if (rows.empty() || rows[0].size() < 2)
        return;
    table.languages.assign(rows[0].begin() + 1, rows[0].end());
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        std::vector<std::string> texts(row->begin() + 1, row->end());
        // A row may be shorter than the header: under "key,English,Russian", the row "play,Play"
        // becomes "Play" and an empty text.
        texts.resize(table.languages.size());
        // emplace leaves an existing entry alone, so the first row of a repeated key wins.
        table.texts.emplace(row->front(), std::move(texts));
    }
}

// Walks the text once, character by character, adding to the last cell of `row`. That row has at
// least one cell at all times, so callers may take front() of any row returned.
std::vector<std::vector<std::string>> ParseCsv(std::string_view csv, std::string_view source) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row(1);
    int line = 1;
    int rowLine = 1;
    int quoteLine = 0;
    const auto fail = [&](int at, std::string_view problem, FaultKind kind = FaultKind::Malformed) {
        Value place;
        place.SetPlace(source, at);
        place.Fail(problem, kind);
    };
    const auto endRow = [&] {
        // A lone empty cell is a blank line and is dropped.
        if (row.size() > 1 || !row[0].empty()) {
            // A row may leave languages out, but a comma outside quotes splits a text.
            if (!rows.empty() && row.size() > rows.front().size())
                fail(rowLine, fmt::format("expected at most {} cells, as in the first row, but found {}",
                                          rows.front().size(), row.size()));
            rows.push_back(row);
        }
        row.assign(1, "");
        rowLine = line;
    };
    bool quoted = false;
    bool closed = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        // A cell in quotes ends at its closing quote.
        if (closed && c != ',' && c != '\n' && c != '\r')
            fail(quoteLine, "the quote that opens a cell here closes before the cell ends", FaultKind::BrokenQuote);
        closed = false;
        // A doubled quote inside quotes stands for one, and the extra step of `i` skips its twin.
        // A quote that comes after other text in an unquoted cell is plain text.
        if (quoted && csv.substr(i, 2) == "\"\"")
            row.back() += csv[i++];
        else if (c == '"' && (quoted || row.back().empty())) {
            closed = quoted;
            quoted = !quoted;
            quoteLine = quoted ? line : quoteLine;
        } else if (!quoted && c == ',')
            row.emplace_back();
        else if (!quoted && c == '\n') {
            // Counted before endRow, which takes `line` as the start of the next row.
            ++line;
            endRow();
        } else if (c != '\r') {
            // A line break inside quotes belongs to the text, yet still counts, so that later
            // faults name the right line.
            line += c == '\n';
            row.back() += c;
        }
    }
    if (quoted)
        fail(quoteLine, "the quote that opens a cell here is never closed", FaultKind::BrokenQuote);
    // Ends a last row that has no line break; after a final line break this adds nothing.
    endRow();
    return rows;
}

}

namespace Platform {

void Serial<TextKey>::Read(TextKey& target, const Value& value, const Reading& reading) {
    ReadValue<std::string>(target, value, reading);
    // An empty key means no text and passes unchecked.
    if (!target.empty() && !Global<Localization::ShippedKeys>().contains(target))
        value.Fail(fmt::format("text/Localization.csv has no key \"{}\"", std::string_view(target)),
                   FaultKind::UnknownName);
}

}

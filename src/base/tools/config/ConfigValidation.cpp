/*
 * Splits text into table rows, throws on failed assertions and words the messages that place an
 * error in a table. Format takes its address from Row and Column, and ConfigValidationException
 * calls it while being built, so the table must still be alive then.
 */
#include "base/tools/config/ConfigValidation.h"

#include "base/extensions/Splitting.h"

namespace Qel::Generic {

std::vector<Cells> CsvUtils::LoadTable(std::unique_ptr<std::istream> reader) {
    std::vector<Cells> rows;
    for (const std::string& line : Extensions::ReadLines(*reader))
        rows.push_back(Extensions::Split(line, {&CsvSeparator, 1}));
    return rows;
}

void Assert::Is(bool condition, std::string_view message, std::source_location at) {
    if (!condition)
        throw std::logic_error(
            fmt::format("ASSERT{}{} (at {}:{})", message.empty() ? "" : " : ", message, at.file_name(), at.line()));
}

namespace Config {

std::string ConfigValidationMessage::Format(const IConfigTable& table, int row, int column,
                                            std::optional<std::string_view> message) {
    std::string text = "Table " + table.ReadableName();
    if (row >= 0)
        text += column >= 0 ? fmt::format(" cell [{}, {}]", Row(row), Column(column)) : " row " + Row(row);
    // ConfigTable's GetString throws for a missing cell, and building that exception would come
    // back here, so without this test a bad address would recurse endlessly.
    if (table.CheckCell(row, column))
        text += fmt::format(" value '{}'", table.GetString(row, column));
    return text.append(" : ").append(message.value_or("Validation failed"));
}

std::string ConfigValidationMessage::Row(int row) {
    return std::to_string(row + 2LL);
}

// The letters have no zero, hence the - 1: 25 gives Z, and 27 gives Column(0) + B, which is AB.
std::string ConfigValidationMessage::Column(int column) {
    constexpr int Letters = Alphabet.size();
    return column < 0 ? "" : Column(column / Letters - 1) + Alphabet[column % Letters];
}

// The base is built before the members, so Format reads the message before it is moved away.
ConfigValidationException::ConfigValidationException(const IConfigTable& table, int row, int column,
                                                     std::string message)
    : std::runtime_error(ConfigValidationMessage::Format(table, row, column, message)), Table(&table), Row(row),
      Column(column), ShortMessage(std::move(message)) {}

}

}

#pragma once

#include "platform/Platform.h"

#include <istream>
#include <source_location>

namespace Qel::Generic {

using Cells = std::vector<std::string>;

namespace CsvUtils {

constexpr char CsvSeparator = ';';

// A row for each line. Nothing is quoted or trimmed, and empty cells stay.
std::vector<Cells> LoadTable(std::unique_ptr<std::istream> reader);

}

namespace Assert {

// Throws std::logic_error, naming the caller's file and line.
void Is(bool condition, std::string_view message = {}, std::source_location at = std::source_location::current());

}

}

namespace Qel::Generic::Config {

// Rows and columns count from 0, and row 0 is the first below the header.
class IConfigTable {
public:
    virtual ~IConfigTable() = default;

    virtual std::string Type() const = 0;
    virtual std::string ReadableName() const = 0;
    virtual std::vector<Cells> Rows() const = 0;
    virtual const Cells& Header() const = 0;
    virtual const std::vector<std::string>& SourceFiles() const = 0;

    // The first row is the header.
    virtual void LoadData(std::vector<Cells> rows, std::vector<std::string> sourceFiles = {}) = 0;
    virtual bool Validate() = 0;
    virtual void Process() = 0;
    virtual void DropData() = 0;

    virtual int GetInt(int row, int column) const = 0;
    virtual float GetFloat(int row, int column) const = 0;
    virtual const std::string& GetString(int row, int column) const = 0;
    // Whether there is such a cell.
    virtual bool CheckCell(int row, int column) const = 0;

    // With the row, the column and the message.
    Event<const IConfigTable*, int, int, std::string> ValidationFailed;
};

class INamedConfigTable {
public:
    virtual ~INamedConfigTable() = default;
    virtual std::string Name() const = 0;
};

class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual void Configure(const std::vector<IConfigTable*>& tables) = 0;
};

// A set of tables, found by their class.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual IConfigTable* GetTable(const std::type_info& type) = 0;
    virtual IConfigTable* GetTable(const std::type_info& type, std::string_view name) = 0;
    virtual void LoadAll() = 0;
    virtual bool ValidateAll(const std::function<void(const std::string&)>& onError) = 0;
    virtual IConfigTable* LoadTable(const std::type_info& type, std::istream& reader) = 0;
};

// Names a place as the spreadsheet does.
namespace ConfigValidationMessage {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// "Table items.csv cell [2, AB] value 'x' : Bad". A row or column of -1 stands for none.
std::string Format(const IConfigTable& table, int row, int column, std::optional<std::string_view> message);
std::string Row(int row);
std::string Column(int column);
// Logs have no colours, so it only appends.
inline std::string& Colorify(std::string& builder, std::string_view text) {
    return builder.append(text);
}

}

// Its what() is the whole addressed message, which stays good when the table is gone.
struct ConfigValidationException : std::runtime_error {
    ConfigValidationException(const IConfigTable& table, int row, int column, std::string message);

    const IConfigTable* Table;
    int Row;
    int Column;
    std::string ShortMessage;
};

}

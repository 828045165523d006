#pragma once

#include "base/generic/Collections.h"
#include "base/generic/Ranges.h"
#include "base/generic/StringID.h"
#include "base/tools/config/ConfigValidation.h"

#include <set>

namespace Qel::Generic::Config {

// Specialise it as true for an enum whose members a cell may join with "|".
template <class E> constexpr bool IsFlagsEnum = false;

// The base of a table that is kept in a spreadsheet and exported with ";" between its cells. A subclass names its
// required columns, checks its cells in Validate and reads them in Process.
class ConfigTable : public IConfigTable {
public:
    // From a spreadsheet's column letter and row number to an index.
    static constexpr int CI(char letter) { return letter - 'A'; }
    static constexpr int RI(int row) { return row - 2; }

    std::string Type() const final { return Platform::TypeName(typeid(*this)); }
    std::string ReadableName() const final;
    std::vector<Cells> Rows() const final { return _table; }
    const Cells& Header() const final { return _header; }
    const std::vector<std::string>& SourceFiles() const final { return _sourceFiles; }
    virtual std::string ToString() const;

    void LoadData(std::vector<Cells> rows, std::vector<std::string> sourceFiles = {}) override;
    // Throws a ConfigValidationException for the first missing column.
    bool Validate() override;
    void Process() override {}
    // Afterwards every cell is out of range, though the counts stay.
    void DropData() final;

    bool CheckCell(int row, int column) const final;
    bool CellIsEmpty(int row, int column) const;

    // A missing or bad cell throws a ConfigValidationException.
    const std::string& GetString(int row, int column) const final;
    int GetInt(int row, int column) const final;
    float GetFloat(int row, int column) const final;
    StringID GetID(int row, int column) const { return GetString(row, column); }
    // From a spreadsheet's day number, in which 2 is 1 January 1900.
    DateTime GetDate(int row, int column) const;
    // From a number of days, cut to whole seconds, or from "[-][days.]hours:minutes[:seconds[.fraction]]".
    TimeSpan GetTimeSpan(int row, int column) const;
    Range GetRange(int row, int column) const;
    FloatRange GetFloatRange(int row, int column) const;
    // From "name=value, name=value"; the names come back in lower case.
    MultiValueDictionary<std::string, std::string> GetKeyValueList(int row, int column) const;
    template <Platform::NamedEnum E> E GetEnum(int row, int column) const {
        return static_cast<E>(GetEnum(row, column, EnumTableOf(E{}), IsFlagsEnum<E>));
    }

    int RowsCount = 0;
    // Of the header or of the first row, whichever is longer.
    int ColumnsCount = 0;

protected:
    // A test of a cell's text or place, with the name that failures give it. A test that throws has failed.
    struct Validator {
        bool operator()(std::string_view text) const;

        std::string_view name;
        std::function<bool(std::string_view text)> test;
    };
    struct CellValidator {
        std::string_view name;
        std::function<bool(int row, int column)> test;
    };

    ConfigTable() = default;

    // ValidatePositiveInt passes zero, though ValidatePositiveFloat doesn't.
    static const Validator ValidateFilename, ValidateString, ValidateID, ValidateInt, ValidatePositiveInt,
        ValidateIntOrEmpty, ValidateFloat, ValidatePositiveFloat, ValidateFloatOrEmpty, ValidateDouble,
        ValidateDoubleOrEmpty, ValidateDecimal, ValidateBinaryInt, ValidateBool, ValidateRange, ValidateFloatRange,
        ValidateDate, ValidateTimeSpan, ValidateKeyValueList;
    // Adds a good identifier to the set, in lower case.
    static bool ValidateUniqueID(std::string_view text, std::set<std::string>& seen);
    static bool ValidateIntArray(std::string_view text, char separator);

    template <Platform::NamedEnum E> static Cells EnumStrings(std::string_view text) {
        return EnumStrings(text, IsFlagsEnum<E>);
    }
    template <Platform::NamedEnum E> static bool NamesMembers(std::string_view text) {
        return std::ranges::all_of(EnumStrings<E>(text),
                                   [](auto& part) { return Platform::ParseEnum<E>(part).has_value(); });
    }
    template <Platform::NamedEnum E> static inline const Validator ValidateEnum{"ValidateEnum", NamesMembers<E>};
    template <Platform::NamedEnum E>
    static inline const Validator ValidateEnumFromInt{
        "ValidateEnumFromInt", [](std::string_view text) { return ValidateInt(text) || NamesMembers<E>(text); }};
    template <Platform::NamedEnum E>
    static inline const Validator ValidateEnumOrEmpty{
        "ValidateEnumOrEmpty", [](std::string_view text) { return text.empty() || Platform::ParseEnum<E>(text); }};

    // Each failure raises ValidationFailed once and gives false.
    bool Validation(int row, int column, const Validator& validator);
    bool Validation(int row, int column, const CellValidator& validator);
    bool Validation(int row, int column, const std::function<bool()>& check, const std::string& message);
    bool ValidationFail(int row, int column, const std::string& message);
    void DispatchOnValidationFailedEvent(int row, int column, const std::string& message);

    // The required columns. Write them in lower case, or they match nothing.
    Cells HeaderToValidate;

private:
    static Cells EnumStrings(std::string_view text, bool flags);

    void ValidateHeader() const;
    int GetEnum(int row, int column, const Platform::EnumTable& members, bool flags) const;
    template <class Parser> auto ParseCell(int row, int column, std::string_view what, Parser parse) const;

    Cells _header;
    std::vector<Cells> _table;
    std::vector<std::string> _sourceFiles;
};

}

/*
 * Keeps a table of text cells under a header and turns single cells into typed values on request.
 * LoadData fills it; the getters then go through GetString, which checks the bounds, and report a
 * bad cell by throwing a ConfigValidationException that names its place. The Validation calls
 * instead raise ValidationFailed and return false, so a caller can go on and collect further
 * failures. Parsed values are not kept: each get parses the text again.
 */
#include "base/tools/config/ConfigTable.h"

#include "base/extensions/ReflectionUtils.h"
#include "base/extensions/Splitting.h"
#include "base/generic/MathUtils.h"
#include "platform/data/Utf8.h"

#include <regex>

namespace Qel::Generic::Config {

using namespace Extensions;
namespace Utf8 = Platform::Utf8;

namespace {

constexpr const char* OutOfRange = "Out of table range";
// From 1 January 1 to 31 December 9999, as spreadsheet day numbers.
constexpr int FirstDay = -693593, LastDay = 2958465;

// Takes off two days because spreadsheets call 1 January 1900 day 1 and count a 29 February 1900
// that never was. So 43831 is 43829 days after 1 January 1900, which is 1 January 2020.
DateTime ParseDate(std::string_view text) {
    const int day = Parse::ToInt(text);
    // Checked before the sum, so that the result can't leave the calendar.
    if (day < FirstDay || day > LastDay)
        throw std::invalid_argument(fmt::format("day {} is outside the calendar", day));
    return DateTime::FromCalendar({1900}, DateTime::Kind::Utc) + TimeSpan{(day - 2) * TimeSpan::TicksPerDay};
}

// Each unit is cut from the fraction that the larger one left, and what is below a second is
// dropped. 1.53125 days leave 12.75 hours, then 45 minutes and 0 seconds: 86400 + 43200 + 2700 =
// 132300 seconds.
TimeSpan FromDayFraction(float days) {
    const float hours = MathUtils::Fpart(days) * 24;
    const float minutes = MathUtils::Fpart(hours) * 60;
    const float seconds = MathUtils::Fpart(minutes) * 60;
    return TimeSpan::FromSeconds(std::trunc(days) * 86400.0 + std::trunc(hours) * 3600 + std::trunc(minutes) * 60 +
                                 std::trunc(seconds));
}

TimeSpan ParseTimeSpan(std::string_view text) {
    // A plain number counts as days, so "1.5" is a day and a half. Only a text that fails as a
    // number goes on to the form with colons.
    if (float days = 0; Utils::Try([&] { days = Parse::ToFloat(text); }))
        return FromDayFraction(days);
    // An optional sign, days before a point, hours up to 23, minutes, and optional seconds with up
    // to seven decimals. It is static so that the expression is built only once.
    static const std::regex form(R"(([-+])?(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d(?:\.\d{1,7})?))?)");
    const std::string trimmed = Trim(text);
    std::smatch parts;
    if (!std::regex_match(trimmed, parts, form))
        throw std::invalid_argument(fmt::format("'{}' is not a time span", text));
    // A group that took no part in the match counts as zero, which lets days and seconds be left
    // out.
    const auto number = [&](int part) { return parts[part].matched ? Parse::ToDouble(parts[part].str()) : 0; };
    // "-1.02:30" gives 1 * 24 + 2 = 26 hours, then 1590 minutes, then 95400 seconds. The sign is
    // applied last, to the whole sum.
    const double seconds = ((number(2) * 24 + number(3)) * 60 + number(4)) * 60 + number(5);
    return TimeSpan::FromSeconds(parts[1] == "-" ? -seconds : seconds);
}

// Not empty, and made of letters, digits and those others.
bool IsWord(std::string_view text, std::u32string_view others) {
    // Decoded first, so that a letter of several bytes is tested as one character.
    return !text.empty() && std::ranges::all_of(Utf8::Decode(text), [&](char32_t character) {
        return Utf8::IsLetterOrDigit(character) || others.find(character) != others.npos;
    });
}

bool IsFilename(std::string_view text) {
    // The first dot must stand four from the end, which allows one dot and an extension of three
    // letters. "icon_1.png" has it at 6 of 10 and passes; "a.b.png" has it at 1 of 7 and doesn't.
    const size_t dot = text.find('.');
    const auto isAsciiLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return dot != text.npos && dot + 4 == text.size() && IsWord(text.substr(0, dot), U"_,- \t\r\n\v\f\u00A0") &&
           std::ranges::all_of(text.substr(dot + 1), isAsciiLetter);
}

bool IsID(std::string_view text) {
    return IsWord(text, U"-_");
}

bool IsKeyValueList(std::string_view text) {
    // A text without entries passes. Only the key is tested, so "a=" passes too.
    return std::ranges::all_of(Split(text, ",", EmptyParts::Drop), [](const std::string& entry) {
        const size_t equals = entry.find('=');
        return equals != entry.npos && IsID(Trim(entry.substr(0, equals)));
    });
}

// Digits with at most a sign and a point: no exponent, no infinity.
bool IsDecimal(std::string_view text) {
    // The character test comes first and keeps out forms such as "1e5" that the number parser may
    // take.
    return text.find_first_not_of("0123456789+-. \t") == text.npos && Platform::ParseNumber<double>(text);
}

bool IsBool(std::string_view text) {
    bool value = false;
    return ReflectionUtils::TryConvertType(text, value);
}

// A parser fails by throwing, which a Validator takes for a no.
auto Parses(auto parse) {
    // The comma drops the parsed value and gives true, so a text that parses to zero still passes.
    return [parse](std::string_view text) { return parse(text), true; };
}

auto BlankOrParses(auto parse) {
    return [parse](std::string_view text) { return IsBlank(text) || Parses(parse)(text); };
}

}

// The member's name becomes the validator's name, and Validation cuts "Validate" off it for the
// message: a failing ValidateInt reads "Can't validate as Int". The variable arguments let a test
// contain commas.
#define DEFINE_VALIDATOR(name, ...) const ConfigTable::Validator ConfigTable::name = {#name, __VA_ARGS__}
DEFINE_VALIDATOR(ValidateFilename, IsFilename);
DEFINE_VALIDATOR(ValidateString, [](auto text) { return !text.empty(); });
DEFINE_VALIDATOR(ValidateID, IsID);
DEFINE_VALIDATOR(ValidateInt, Parses(Parse::ToInt));
// Zero passes here, while ValidatePositiveFloat refuses it.
DEFINE_VALIDATOR(ValidatePositiveInt, [](auto text) { return Parse::ToInt(text) >= 0; });
DEFINE_VALIDATOR(ValidateIntOrEmpty, BlankOrParses(Parse::ToInt));
DEFINE_VALIDATOR(ValidateFloat, Parses(Parse::ToFloat));
DEFINE_VALIDATOR(ValidatePositiveFloat, [](auto text) { return Parse::ToFloat(text) > 0; });
DEFINE_VALIDATOR(ValidateFloatOrEmpty, BlankOrParses(Parse::ToFloat));
DEFINE_VALIDATOR(ValidateDouble, Parses(Parse::ToDouble));
DEFINE_VALIDATOR(ValidateDoubleOrEmpty, BlankOrParses(Parse::ToDouble));
DEFINE_VALIDATOR(ValidateDecimal, IsDecimal);
DEFINE_VALIDATOR(ValidateBinaryInt, [](auto text) { return Parse::ToInt(text) == 0 || Parse::ToInt(text) == 1; });
DEFINE_VALIDATOR(ValidateBool, IsBool);
DEFINE_VALIDATOR(ValidateRange, Parses(Range::Parse));
DEFINE_VALIDATOR(ValidateFloatRange, Parses(FloatRange::Parse));
DEFINE_VALIDATOR(ValidateDate, [](auto text) { return Parse::ToInt(text) > 0; });
DEFINE_VALIDATOR(ValidateTimeSpan, Parses(ParseTimeSpan));
DEFINE_VALIDATOR(ValidateKeyValueList, IsKeyValueList);
#undef DEFINE_VALIDATOR

bool ConfigTable::Validator::operator()(std::string_view text) const {
    return Utils::TryFunc([&] { return test(text); });
}

// The caller keeps the set from one cell to the next. Ids that differ only in case count as the
// same, so "sword" fails after "Sword". A text that is no id is not added.
bool ConfigTable::ValidateUniqueID(std::string_view text, std::set<std::string>& seen) {
    return IsID(text) && seen.insert(Utf8::ToLower(text)).second;
}

// The separator is passed with its length, since a single char has no null after it to end a text.
bool ConfigTable::ValidateIntArray(std::string_view text, char separator) {
    return std::ranges::all_of(Split(text, {&separator, 1}), ValidateInt);
}

// Without flags, or without a bar in it, the text stays whole as the only part.
Cells ConfigTable::EnumStrings(std::string_view text, bool flags) {
    return flags && text.find('|') != text.npos ? Split(text, "| ", EmptyParts::Drop) : Cells{std::string(text)};
}

std::string ConfigTable::ReadableName() const {
    return ShowAsString(_sourceFiles, ", ", "", "");
}

std::string ConfigTable::ToString() const {
    std::string text;
    for (const Cells& row : _table)
        text += ShowAsString(row, " ", "", row.empty() ? "\n" : " \n");
    return text;
}

void ConfigTable::LoadData(std::vector<Cells> rows, std::vector<std::string> sourceFiles) {
    // Cleared first, so that loading no rows leaves no header of an earlier load.
    _header.clear();
    if (!rows.empty()) {
        _header = std::move(rows.front());
        // Row numbers count from here on without the header: row 0 is the first one below it.
        rows.erase(rows.begin());
    }
    _table = std::move(rows);
    _sourceFiles = std::move(sourceFiles);
    RowsCount = static_cast<int>(_table.size());
    // Only the header and the first row are measured. Other rows may be longer or shorter, so
    // CheckCell asks the row itself.
    ColumnsCount = static_cast<int>(std::max(_header.size(), _table.empty() ? 0 : _table.front().size()));
}

// Gives true or throws; a missing header is not reported through the event.
bool ConfigTable::Validate() {
    ValidateHeader();
    return true;
}

void ConfigTable::ValidateHeader() const {
    // Only the table's header is lowered for the comparison, so the names in HeaderToValidate have
    // to be in lower case. The -1s stand for no particular cell.
    for (const std::string& required : HeaderToValidate)
        if (std::ranges::find(_header, required, Utf8::ToLower) == _header.end())
            throw ConfigValidationException(
                *this, -1, -1, fmt::format("Headers are not valid! Missing value {}!", Utf8::ToUpper(required)));
}

void ConfigTable::DropData() {
    // New containers are assigned because clear would keep the memory of the old ones.
    _header = Cells();
    _table = std::vector<Cells>();
}

bool ConfigTable::CheckCell(int row, int column) const {
    // The sizes are taken as signed to compare with int, and the row is checked before it is used
    // to reach its cells.
    return row >= 0 && column >= 0 && row < std::ssize(_table) && column < std::ssize(_table[row]);
}

// A cell outside the table counts as empty, so a short row needs no filler. GetString throws for
// the same place.
bool ConfigTable::CellIsEmpty(int row, int column) const {
    return !CheckCell(row, column) || IsBlank(_table[row][column]);
}

// The reference points into the table and is good only until LoadData or DropData.
const std::string& ConfigTable::GetString(int row, int column) const {
    if (!CheckCell(row, column))
        throw ConfigValidationException(*this, row, column, OutOfRange);
    return _table[row][column];
}

// Adds the cell's place to a parser's error. It catches std::logic_error, which covers
// invalid_argument and out_of_range; other exceptions pass through. GetString stays outside the
// try, so that its own exception isn't wrapped again.
template <class Parser> auto ConfigTable::ParseCell(int row, int column, std::string_view what, Parser parse) const {
    const std::string& text = GetString(row, column);
    try {
        return parse(text);
    } catch (const std::logic_error& error) {
        throw ConfigValidationException(*this, row, column, fmt::format("Can't parse as {} : {}", what, error.what()));
    }
}

int ConfigTable::GetInt(int row, int column) const {
    return ParseCell(row, column, "Integer", Parse::ToInt);
}

float ConfigTable::GetFloat(int row, int column) const {
    return ParseCell(row, column, "Float", Parse::ToFloat);
}

DateTime ConfigTable::GetDate(int row, int column) const {
    return ParseCell(row, column, "Date", ParseDate);
}

TimeSpan ConfigTable::GetTimeSpan(int row, int column) const {
    return ParseCell(row, column, "TimeSpan", ParseTimeSpan);
}

Range ConfigTable::GetRange(int row, int column) const {
    return ParseCell(row, column, "Range", Range::Parse);
}

FloatRange ConfigTable::GetFloatRange(int row, int column) const {
    return ParseCell(row, column, "FloatRange", FloatRange::Parse);
}

// "Gold = 5, Gem=2" gives gold with 5 and gem with 2. Keys are lowered, so look them up in lower
// case; values keep theirs. An entry without an equals sign throws, and an empty cell gives no
// pairs.
MultiValueDictionary<std::string, std::string> ConfigTable::GetKeyValueList(int row, int column) const {
    MultiValueDictionary<std::string, std::string> pairs;
    for (const std::string& entry : Split(GetString(row, column), ",", EmptyParts::Drop)) {
        const Cells pieces = Split(entry, "=");
        if (pieces.size() < 2)
            throw ConfigValidationException(*this, row, column, OutOfRange);
        pairs.Add(Utf8::ToLower(Trim(pieces[0])), Trim(pieces[1]));
    }
    return pairs;
}

int ConfigTable::GetEnum(int row, int column, const Platform::EnumTable& members, bool flags) const {
    int combined = 0;
    for (const std::string& part : EnumStrings(GetString(row, column), flags)) {
        const auto value = part.find(',') == part.npos ? TryParse(members, part) : std::nullopt;
        if (!value)
            throw ConfigValidationException(*this, row, column, "Can't parse as enum " + members.name);
        // Members worth 1 and 4 combine to 5; a single part gives its own value.
        combined |= *value;
    }
    return combined;
}

bool ConfigTable::Validation(int row, int column, const Validator& validator) {
    // The cell is read only when the test runs, which is after the other overload has checked the
    // bounds.
    return Validation(row, column,
                      CellValidator{validator.name, [&](int, int) { return validator(_table[row][column]); }});
}

bool ConfigTable::Validation(int row, int column, const CellValidator& validator) {
    if (!CheckCell(row, column))
        return ValidationFail(row, column, OutOfRange);
    // A test that throws counts as failed, just as one that returns false.
    return Utils::TryFunc([&] { return validator.test(row, column); }) ||
           ValidationFail(row, column, "Can't validate as " + TrimStart(validator.name, "Validate"));
}

// Neither checks the bounds nor catches: what the check throws goes to the caller.
bool ConfigTable::Validation(int row, int column, const std::function<bool()>& check, const std::string& message) {
    return check() || ValidationFail(row, column, message);
}

// The result is false every time, so that the Validation calls can return it directly or put it
// after an "or".
bool ConfigTable::ValidationFail(int row, int column, const std::string& message) {
    DispatchOnValidationFailedEvent(row, column, message);
    return false;
}

void ConfigTable::DispatchOnValidationFailedEvent(int row, int column, const std::string& message) {
    ValidationFailed.Raise(this, row, column, message);
}

}

/*
 * Loads small semicolon-separated tables and checks how cells turn into typed values, how failures
 * are worded and where the validators draw their limits. The fixture is itself a ConfigTable, so
 * the tests call the cell readers and raise validation events as members. Tests that read cells
 * call Load first, and the name given there opens the error messages. The last test needs no table
 * and hands strings straight to the validators.
 */
#include "base/tools/config/ConfigTable.h"

#include "support/EngineTest.h"

#include <sstream>

namespace {
// One bit per value, so that Sweet | Sour can be stored as 1 | 2 = 3.
NAMED_ENUM(Taste, Sweet = 1, Sour = 2);
NAMED_ENUM(Shelf, Top, Bottom);
}
// A specialization has to stand in a scope that encloses the template's namespace, hence the break
// in the unnamed namespace. Shelf has no such mark, so a combined value is refused for it.
template <> constexpr bool Qel::Generic::Config::IsFlagsEnum<Taste> = true;

namespace {

using namespace Qel::Generic;
using namespace Qel::Generic::Config;
using testing::ElementsAre;
using testing::Pair;

// The test is the table, as the validators are for subclasses.
struct ConfigTableTest : EngineTest, ConfigTable {
    void Load(const char* text) {
        LoadData(CsvUtils::LoadTable(std::make_unique<std::istringstream>(text)), {"items.csv"});
    }
};

TEST_F(ConfigTableTest, ReadsTypedCells) {
    // The first line is the header and is not counted in RowsCount. ColumnsCount follows the
    // widest row, five cells here against two headers, and shorter rows are not padded: cell (1,
    // 4) does not exist.
    Load("a;b\r\n 42 ;1,5;45000;;\r\n0.015625;-1.5;2.03:00:01.5;01:30\nSweet | Sour;1-5;Speed = 5,speed=7,,x=1=2\n");
    EXPECT_EQ(RowsCount, 3);
    EXPECT_EQ(ColumnsCount, 5);
    EXPECT_TRUE(CheckCell(0, 4) && CellIsEmpty(0, 4) && !CheckCell(1, 4));
    // RI and CI translate spreadsheet positions to indexes: row 2, just below the header, is 0,
    // and so is column A.
    EXPECT_EQ(GetInt(RI(2), CI('A')), 42);
    EXPECT_EQ(GetFloat(0, 1), 1.5f);
    // A plain number is a spreadsheet date, counted in days.
    EXPECT_EQ(GetDate(0, 2).ToIso(), "2023-03-15T00:00:00Z");
    int column = 0;
    // Plain numbers are days, so 0.015625 * 86400 = 1350 seconds. The third cell is 2 days, 3
    // hours and 1.5 seconds, and 01:30 means hours and minutes.
    for (const double seconds : {1350.0, -129600.0, 183601.5, 5400.0})
        EXPECT_EQ(GetTimeSpan(1, column++).TotalSeconds(), seconds);
    EXPECT_EQ(GetEnum<Taste>(2, 0), Taste{3});
    EXPECT_EQ(GetRange(2, 1).Upper, 5);
    // Keys are lowercased, so Speed and speed share one list. The empty item is skipped, and x
    // keeps what stands between its first two equals signs.
    EXPECT_THAT(GetKeyValueList(2, 2), ElementsAre(Pair("speed", Cells{"5", "7"}), Pair("x", Cells{"1"})));
}

TEST_F(ConfigTableTest, AFailureNamesItsSpreadsheetCell) {
    Load("Name\n4x;Top | Bottom;2000000000");
    EXPECT_EQ(ErrorOf([&] { GetInt(0, 0); }),
              "Table items.csv cell [2, A] value '4x' : Can't parse as Integer : '4x' is not a 32-bit whole number");
    EXPECT_EQ(ErrorOf([&] { GetInt(3, 26); }), "Table items.csv cell [5, AA] : Out of table range");
    EXPECT_THAT(ErrorOf([&] { GetEnum<Shelf>(0, 1); }), testing::EndsWith("Can't parse as enum Shelf"));
    // The number fits 32 bits, but as days it spans over five million years, so both readers
    // throw.
    EXPECT_THROW(GetDate(0, 2), ConfigValidationException);
    EXPECT_THROW(GetTimeSpan(0, 2), ConfigValidationException);
    // Column -1 names the whole row, and an empty message gets a default text. Index 4 becomes row
    // 6: one for the header, one for counting from 1.
    EXPECT_EQ(ConfigValidationMessage::Format(*this, 4, -1, {}), "Table items.csv row 6 : Validation failed");
    // Letters have no zero digit: 26 single letters and 676 pairs use up indexes 0 to 701, so 702
    // starts the triples.
    for (const auto& [index, letters] : {std::pair{25, "Z"}, {27, "AB"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}})
        EXPECT_EQ(ConfigValidationMessage::Column(index), letters);

    HeaderToValidate = {"name", "price"};
    EXPECT_EQ(ErrorOf([&] { Validate(); }), "Table items.csv : Headers are not valid! Missing value PRICE!");

    Cells failures;
    ValidationFailed.Add(this, [&](auto, int, int at, const std::string& message) {
        failures.push_back(fmt::format("{} {}", at, message));
    });
    // A passing cell raises no event. A cell outside the table is reported through the event as
    // well, rather than thrown.
    EXPECT_TRUE(Validation(0, 0, ValidateID));
    EXPECT_FALSE(Validation(0, 1, ValidateFloat));
    EXPECT_FALSE(Validation(0, 3, ValidateID));
    EXPECT_THAT(failures, ElementsAre("1 Can't validate as Float", "3 Out of table range"));
    EXPECT_THAT(ErrorOf([] { Assert::Is(false, "No"); }),
                testing::MatchesRegex(R"(ASSERT : No \(at .*Test.cpp:[0-9]+\))"));
}

TEST_F(ConfigTableTest, ValidatorsDrawTheLine) {
    // Each row holds a validator, a text it accepts and one it refuses. Zero passes as a positive
    // int but not as a positive float, and an int need not name a Shelf value. Blank space counts
    // as empty for floats but not for enums.
    const std::tuple<Validator, const char*, const char*> cases[] = {{ValidateFilename, "my file-1.png", "a.b.png"},
                                                                     {ValidateID, "мёд_2-a", "a b"},
                                                                     {ValidatePositiveInt, "0", "-1"},
                                                                     {ValidatePositiveFloat, "0,1", "0"},
                                                                     {ValidateFloatOrEmpty, "  ", "abc"},
                                                                     {ValidateDecimal, "-1.5", "1e3"},
                                                                     {ValidateBinaryInt, "1", "2"},
                                                                     {ValidateBool, " tRUE ", "yes"},
                                                                     {ValidateTimeSpan, "23:59", "24:00"},
                                                                     {ValidateKeyValueList, "a=1,, b =", "a=1,b"},
                                                                     {ValidateEnum<Taste>, "Sweet|Sour", "sweet"},
                                                                     {ValidateEnumFromInt<Shelf>, "9", "Top|Bottom"},
                                                                     {ValidateEnumOrEmpty<Shelf>, "", " "}};
    for (const auto& [validator, good, bad] : cases)
        EXPECT_TRUE(validator(good) && !validator(bad)) << validator.name;
    EXPECT_TRUE(ValidateIntArray("1, 2", ','));
    EXPECT_FALSE(ValidateIntArray("1,x", ','));
    std::set<std::string> seen;
    EXPECT_TRUE(ValidateUniqueID("Pear", seen));
    // The accepted ID was remembered in the set, and letter case does not make a new one.
    EXPECT_FALSE(ValidateUniqueID("pEAR", seen));
}

}

/*
 * Parses tables of texts from CSV and looks keys up in them. ParseCsv throws on a broken table and
 * names the line, while Get passes over a broken stored table and answers from the shipped one.
 */
#include "platform/data/Localization.h"

#include "support/EngineTest.h"

#include <fstream>

using LocalizationTableTest = EngineTest;

TEST_F(LocalizationTableTest, LooksTextsUpInTheChosenColumn) {
    Localization::LoadCsv("KEY,English,Russian\r\nHI,\"Hi, \"\"cub\"\"\nagain\",Привет\r\n\r\nSHORT,Only");
    EXPECT_EQ(Localization::Get("HI"), "Hi, \"cub\"\nagain");
    EXPECT_EQ(Localization::Get("UNKNOWN"), "UNKNOWN");
    Localization::SelectLanguage("Russian");
    EXPECT_EQ(Localization::Get("HI"), "Привет");
    EXPECT_EQ(Localization::Get("SHORT"), "");
    // No column is headed Welsh, so SHORT, which was empty under Russian, reads from the English
    // column again.
    Localization::SelectLanguage("Welsh");
    EXPECT_EQ(Localization::Get("SHORT"), "Only");
}

TEST_F(LocalizationTableTest, ABrokenTableIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"KEY,English\nA,\"open\nB,b\n", "texts.csv:2: the quote that opens a cell here is never closed"},
        {"KEY,English\nA,\"Get the code,now\nB,\"b\"\n", "texts.csv:2: the quote that opens a cell here closes"},
        {"KEY,English\nA,\"a\"\nB,one, two\n", "texts.csv:3: expected at most 2 cells"},
        {"KEY,English\nA,\"two\nlines\"\nB,one, two\n", "texts.csv:4: expected at most 2 cells"},
    };
    for (const auto& [csv, error] : cases)
        EXPECT_THAT(ErrorOf([csv] { Localization::ParseCsv(csv, "texts.csv"); }), testing::HasSubstr(error)) << csv;
    // Of the three quotes that end the cell, two make one literal quote and the third closes it.
    EXPECT_EQ(Localization::ParseCsv("KEY,English\nA,\"a, \"\"b\"\"\"\n").at(1).at(1), "a, \"b\"");
}

TEST_F(LocalizationTableTest, ABrokenStoredTableGivesWayToTheShippedOne) {
    const auto stored = Localization::PathToPersistentFile();
    std::filesystem::create_directories(stored.parent_path());
    std::ofstream(stored) << "KEY,English\nTX0023_SETTINGS_TOBBO,\"Broken\n";
    EXPECT_EQ(Localization::Get("TX0023_SETTINGS_TOBBO"), "Tobbo");
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("set aside for the shipped one")));
}

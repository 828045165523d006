#include "platform/data/Localization.h"

#include "support/EngineTest.h"

using LocalizationTableTest = EngineTest;

TEST_F(LocalizationTableTest, LooksTextsUpInTheChosenColumn) {
    Localization::LoadCsv("KEY,English,Russian\r\nHI,\"Hi, \"\"cub\"\"\nagain\",Привет\r\n\r\nSHORT,Only");
    EXPECT_EQ(Localization::Get("HI"), "Hi, \"cub\"\nagain");
    EXPECT_EQ(Localization::Get("UNKNOWN"), "UNKNOWN");
    Localization::SelectLanguage("Russian");
    EXPECT_EQ(Localization::Get("HI"), "Привет");
    EXPECT_EQ(Localization::Get("SHORT"), "");
    Localization::SelectLanguage("Welsh");
    EXPECT_EQ(Localization::Get("SHORT"), "Only");
}

#include "platform/desktop/SystemClock.h"

#include "platform/data/Files.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

using namespace Platform;

using SystemClockTest = EngineTest;

TEST_F(SystemClockTest, NoticesAClockSetBetweenRunsOfOneBoot) {
    const auto file = dataFolder / "clock";
    EXPECT_EQ(SystemClock(file).ManualChangeSeconds(), 0);

    // The first run saw an earlier boot moment than this one does: the clock has been put forward since.
    const std::string kept = ReadFile(file);
    const size_t secondLine = kept.find('\n') + 1;
    const std::string anHourEarlier = fmt::format("{}", std::stod(kept.substr(secondLine)) - 3600);
    WriteFile(file, kept.substr(0, secondLine) + anHourEarlier);
    EXPECT_EQ(SystemClock(file).ManualChangeSeconds(), 3600);

    WriteFile(file, "another boot\n" + anHourEarlier);
    EXPECT_EQ(SystemClock(file).ManualChangeSeconds(), 0);
}

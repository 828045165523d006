/*
 * Tests how statistics events become flat text keys, by listening with a recording sender, and how
 * a step back wraps round in a ring.
 */
#include "core/Extension.h"
#include "core/services/StatSender.h"
#include "support/EngineTest.h"

namespace {

using namespace Tofkin;
using StatSenderTest = EngineTest;

struct Sink : Stat::IStatSender {
    void SendEvent(GameEvents, std::map<std::string, std::string> entries) override {
        for (const auto& [key, value] : entries)
            heard.push_back(key + "=" + value);
    }
    void SendSimpleEvent(GameEvents event) override { heard.push_back(EnumName(event)); }

    std::vector<std::string> heard;
};

TEST_F(StatSenderTest, BuildsFlatKeys) {
    // The sink stays shared with the test, which reads it after the sends.
    const auto sink = std::make_shared<Sink>();
    StatSender::Instance().Add(sink);
    StatSender::SendEvent(GameEvents::Level, {"level_up"});
    StatSender::SendEvent(Store::Purchase(3, Currencies::Video), {"hat", "3"});
    StatSender::SendEventGrade(Currencies::Soft, {"lamp"}, GameEventsGrades::Simple);
    StatSender::SendEventGrade(Currencies::Hard, {"bed"}, GameEventsGrades::Time);
    StatSender::SendSimpleEvent(GameEvents::Tutorial_End);
    // A lone part gets the value 1, while a second part becomes the value, as in hat=3. A Video
    // purchase is counted under Hard, and a Simple grade leaves its suffix empty, hence the
    // trailing underscore.
    EXPECT_THAT(sink->heard, testing::ElementsAre("Level_level_up=1", "Hard_Spend_hat=3", "Soft_Spend_lamp_=1",
                                                  "Hard_Spend_bed_Time=1", "Tutorial_End"));
}

TEST(ExtensionTest, StepsBackInARing) {
    // Value, step and expected place in a ring of 5: 7 - 1 is 6 and wraps to 1, and -1 wraps to 4.
    for (const auto& [value, step, place] : {std::array{0, 1, 4}, {7, 1, 1}, {-1, 0, 4}, {4, -1, 0}})
        EXPECT_EQ(Extension::SubtractInRange(value, step, 5), place);
}

}

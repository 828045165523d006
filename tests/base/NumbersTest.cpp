/*
 * Checks the number helpers at their edges: bounds given in the wrong order, texts that are nearly
 * numbers, huge angles, and weights that are zero or negative. Parsing and angles are compared
 * with exact or near values. Random draws are repeated, and the set of results or their shares is
 * compared, so those tests run on the engine fixture and tolerate chance.
 */
#include "base/generic/MathUtils.h"
#include "base/generic/Parse.h"
#include "base/generic/RandomExtensions.h"
#include "base/generic/Ranges.h"
#include "platform/data/Xml.h"
#include "support/EngineTest.h"

#include <concepts>
#include <list>
#include <numbers>

using namespace Qel::Generic;
using namespace Qel::Generic::Extensions;
using namespace Qel::Generic::MathUtils;
using testing::ElementsAre;

namespace {

NAMED_ENUM(Taste, Plain, Sweet = 1, Sour = 4);

// Every result that a few hundred draws give.
template <class Draw> auto Outcomes(Draw draw) {
    // A set drops repeats and sorts, so the expected results are listed once and in ascending
    // order. With six equally likely results, 300 draws miss one with a chance of about 6 *
    // (5/6)^300, or 1e-23.
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(draw());
    return seen;
}

}

TEST(Ranges, ParseEveryTextForm) {
    for (const char* text : {"(1;5)", "1;5", "1 - 5", "((5-1))"}) {
        const Range range = Range::Parse(text);
        EXPECT_EQ(std::pair(range.Lower, range.Upper), std::pair(1, 5)) << text;
    }
    // A minus separates the bounds here, so a whole-number range takes no negative ones, and
    // 3000000000 is above the largest 32-bit int, 2147483647. The float form below does take a
    // minus, and a single number.
    for (const char* text : {"", "()", "1;2;3", "-5-3", "5--3", "-5", "1.5", "3000000000"})
        EXPECT_THROW(Range::Parse(text), std::invalid_argument) << text;
    EXPECT_EQ(FloatRange::Parse("(2,5;-1.5)").ToString(), "(-1.5;2.5)");
    EXPECT_EQ(FloatRange::Parse("3"), FloatRange(3, 3));
    // Only another range can equal one: a number or a whole-number range is not converted to compare.
    static_assert(!std::equality_comparable_with<FloatRange, float>);
    static_assert(!std::equality_comparable_with<FloatRange, Range>);

    Platform::XmlElement element;
    FloatRange(0.1f, -7).WriteXml(element);
    FloatRange read;
    read.ReadXml(element);
    EXPECT_EQ(read, FloatRange(-7, 0.1f));
    // The upper bound belongs to the range, so two ranges that merely touch at 0.1 intersect.
    EXPECT_TRUE(read.Contains(-7) && read.Intersect({0.1f, 2}));
    EXPECT_FALSE(read.Intersect({0.2f, 2}));
}

TEST(Parse, ReadsEnumsAndRefusesGroupedDigits) {
    EXPECT_EQ(Parse::ToEnum<Taste>(" sOUR "), Taste::Sour);
    // Names in a list are combined by their bits: 1 | 4 = 5, a value that no single member has.
    EXPECT_EQ(Parse::ToEnum<Taste>("sweet, Sour"), Parse::ToEnumFromInt<Taste>("5"));
    EXPECT_EQ(Parse::ToEnum<Taste>("1"), Taste::Sweet);
    EXPECT_EQ(ErrorOf([] { Parse::ToEnum<Taste>("Salty"); }), "'Salty' is not a Taste");
    EXPECT_THROW(Parse::ToDouble("1,000.5"), std::invalid_argument);
}

TEST(MathUtils, AnglesOfAnySizeComeIntoRange) {
    constexpr float Pi = std::numbers::pi_v<float>;
    EXPECT_FLOAT_EQ(AngleNormalize(4), 4 - 2 * Pi);
    EXPECT_EQ(AngleNormalize(-Pi), -Pi);
    EXPECT_FLOAT_EQ(AngleNormalize2PI(-1), 2 * Pi - 1);
    // The difference goes the short way round, across Pi: 2 * Pi - 6 is about 0.283.
    EXPECT_NEAR(AngleDiff(3, -3), 0.283, 0.001);
    // Floats near 1e30 lie about 7.6e22 apart, so adding 2 * Pi changes nothing, and a loop that
    // adds whole turns would not end.
    EXPECT_LE(std::abs(AngleNormalize(-1e30f)), Pi);
    EXPECT_TRUE(std::isnan(AngleNormalize2PI(INFINITY)));
}

TEST(MathUtils, BoundsComeInEitherOrder) {
    using enum IncludeBoundaries;
    for (const auto& [include, lower, upper] :
         {std::tuple{None, false, false}, {Lower, true, false}, {Upper, false, true}, {Both, true, true}}) {
        EXPECT_EQ(IsWithinRange(5, 9, 5, include), lower);
        EXPECT_EQ(IsWithinRange(9, 5, 9, include), upper);
    }
    EXPECT_EQ(MathUtils::Clamp(-1, 10, 0), 0);
    // 15 lies 1.5 times the way from 0 to 10, so it maps to 100 - 1.5 * 100 = -50. LinearClamp
    // stops at the end of the target range, 0.
    EXPECT_EQ(Rerange(15, 0, 10, 100, 0), -50);
    EXPECT_EQ(LinearClamp(15, 0, 10, 100, 0), 0);
    EXPECT_EQ(Fpart(-2.75f), -0.75f);
}

using RandomExtensionsTest = EngineTest;

TEST_F(RandomExtensionsTest, DrawsCoverTheirRangeAndNoMore) {
    // The bounds are put in order and the upper one is left out. RandomUtils::Range below refuses
    // the same pair instead.
    EXPECT_THAT(Outcomes([] { return Range(5, 3).Random(); }), ElementsAre(3, 4));
    EXPECT_THAT(Outcomes([] { return RandomUtils::Next(-3); }), ElementsAre(0, 1, 2));
    EXPECT_THAT(Outcomes([] { return RandomElement(std::list{7, 8}); }), ElementsAre(7, 8));
    EXPECT_EQ(Outcomes([] { return RandomUtils::Enum<Taste>(); }).size(), 3u);
    EXPECT_EQ(RandomElement(std::vector<std::string>()), "");
    EXPECT_THROW(RandomUtils::Range(5, 3), std::out_of_range);
    EXPECT_THROW(RandomUtils::Next(0), std::invalid_argument);
}

TEST_F(RandomExtensionsTest, WeightsDecideTheShares) {
    std::array<int, 3> picks{};
    // A negative weight isn't picked, yet it lowers the total: 5 - 3 + 4 = 6, so the first gets
    // 5/6 of 6000 draws, or 5000. Counted as zero it would leave 5/9, or 3333. The tolerance of
    // 150 is about five standard deviations.
    for (int i = 0; i < 6000; ++i)
        ++picks.at(RandomIndex(std::array{5, -3, 4}, std::identity()));
    EXPECT_NEAR(picks[0], 5000, 150);
    EXPECT_EQ(picks[1], 0);

    EXPECT_EQ(RandomUtils::Range(10, 13, [](int i) { return i == 11 ? 5 : 0; }), 11);
    EXPECT_EQ(RandomUtils::Range(10, 13, [](int) { return 0; }), -1);
    EXPECT_EQ(RandomUtils::Range(13, 10, [](int) { return 1; }), -1);
    EXPECT_EQ(RandomUtils::Enum<Taste>([](Taste taste) { return taste == Taste::Sour ? 1 : 0; }), Taste::Sour);

    // The weights laid end to end give 'a' the values 0 and 1, 'b' none and 'c' 2 to 4; -1 and 5
    // fall outside and give the default.
    const std::vector<QelTuple<char, int>> bands{{'a', 2}, {'b', 0}, {'c', 3}};
    for (const auto& [value, item] : {std::pair{-1, '\0'}, {1, 'a'}, {2, 'c'}, {4, 'c'}, {5, '\0'}})
        EXPECT_EQ(RandomUtils::GetValueForRangeOrDefault(bands, value), item);
    EXPECT_THAT(Outcomes([&] { return RandomUtils::GetRandomWeightedValue(bands); }), ElementsAre('a', 'c'));
}

TEST_F(RandomExtensionsTest, ShuffleStaysWithinItsRange) {
    // Passes on either no range or two numbers. Letters start as "abc" for each draw, so one
    // shuffle doesn't build on another.
    const auto orders = [](auto... range) {
        return Outcomes([&] {
            std::string letters = "abc";
            Shuffle(letters, range...);
            return letters;
        });
    };
    EXPECT_THAT(orders(), ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_THAT(orders(1, 100), ElementsAre("abc", "acb"));
    EXPECT_THAT(orders(-5, 2), ElementsAre("abc", "bac"));
    EXPECT_THAT(orders(2, 1), ElementsAre("abc"));
}

/*
 * Checks the general helpers for collections, numbers, texts and values that may be missing.
 * Several of the collection helpers are lazy: they keep hold of their source and do their work as
 * they are walked, so the order of the lines in those tests matters. The monad tests use the
 * engine for its nodes and its log, since some failed checks are logged and not thrown.
 */
#include "base/generic/CollectionExtensions.h"
#include "base/generic/Monads.h"
#include "base/generic/ScalarExtensions.h"
#include "base/generic/StringID.h"
#include "support/EngineTest.h"

#include <climits>

using namespace Qel::Generic;
using namespace Qel::Generic::Extensions;
using namespace Qel::Generic::Monads;
using testing::ElementsAre;

namespace {

bool IsEven(int number) {
    return number % 2 == 0;
}

// Fetch yields matching items and takes them out of the list as it goes. The call alone removes
// nothing, reading the first item removes 2, and walking again removes 4 and 6, which are what is
// left.
template <class List> void CheckFetch() {
    List list{1, 2, 4, 5, 6};
    const auto evens = Fetch(list, IsEven);
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(*evens.begin(), 2);
    EXPECT_THAT(list, ElementsAre(1, 4, 5, 6));
    EXPECT_EQ(ShowAsString(evens), "[4,6]");
    EXPECT_THAT(list, ElementsAre(1, 5));
}

}

TEST(CollectionExtensions, AppendAndPrependReadTheirSourceOnEachWalk) {
    std::vector<int> numbers;
    // The view refers to the vector and doesn't copy it, so the new numbers show up in the next
    // walk. The vector must outlive the view.
    const auto framed = Prepend(Append(numbers, 9), 0);
    EXPECT_EQ(ShowAsString(framed), "[0,9]");
    numbers = {1, 2};
    EXPECT_EQ(ShowAsString(framed, "-", "", ""), "0-1-2-9");
    EXPECT_EQ(ShowAsString(std::vector<std::optional<std::string>>{"a", {}, "c"}), "[a,,c]");
}

TEST(CollectionExtensions, FetchRemovesOnlyWhatItYields) {
    CheckFetch<std::vector<int>>();
    CheckFetch<std::list<int>>();
}

TEST(CollectionExtensions, SortsAndFills) {
    std::vector<std::string> words{"2a", "1d", "2c", "1b"};
    EXPECT_THAT(Sort(words), ElementsAre("1b", "1d", "2a", "2c"));
    // A function of one argument gives the key to sort by, here the letter.
    EXPECT_THAT(Sort(words, [](const std::string& word) { return word[1]; }), ElementsAre("2a", "1b", "2c", "1d"));
    // A function of two arguments compares, by a number below, at or above zero.
    const auto byDigit = [](const std::string& a, const std::string& b) { return a[0] - b[0]; };
    // Words with equal digits may come in any order here, so only the digit is checked.
    EXPECT_EQ(Sort(words, byDigit).front()[0], '1');
    StableSort(words, byDigit);
    // Equal digits keep their earlier order, with 1d before 1b. It also shows that Sort left the
    // words themselves alone.
    EXPECT_THAT(words, ElementsAre("1d", "1b", "2a", "2c"));

    std::array<int, 3> cells{};
    // A function that takes an int gets the position, one without arguments is called anew for
    // each cell, and a plain value is copied into all.
    Fill(cells, [](int i) { return i * i; });
    EXPECT_THAT(cells, ElementsAre(0, 1, 4));
    Fill(cells, [next = 5]() mutable { return next++; });
    EXPECT_THAT(cells, ElementsAre(5, 6, 7));
    Fill(cells, 2);
    EXPECT_THAT(cells, ElementsAre(2, 2, 2));
}

TEST(CollectionExtensions, DictionariesRefuseRepeatedKeysAndAggregateRefusesNothing) {
    const std::vector pairs{QelTuple(1, 'a'), QelTuple<>::New(2, 'a')};
    using Pair = QelTuple<int, char>;
    EXPECT_EQ(ToDictionary(pairs).at(2), 'a');
    const auto view = ToImmutableDictionary(pairs, &Pair::First, &Pair::Second);
    EXPECT_EQ(ShowAsString(view.Keys()), "[1,2]");
    EXPECT_EQ(view.TryGetValue(3), nullptr);
    // With the letters as keys, 'a' would come twice.
    EXPECT_THROW(ToImmutableDictionary(pairs, &Pair::Second, &Pair::First), std::invalid_argument);

    EXPECT_TRUE(AggregateBools(std::vector{true}));
    EXPECT_FALSE(AggregateBools(std::vector{true, false, true}));
    // With no items there is neither a true nor a false answer, so it throws.
    EXPECT_THROW(AggregateBools(std::vector<bool>()), std::logic_error);
}

TEST(MultiValueDictionary, KeyLeavesWithItsLastValue) {
    MultiValueDictionary<StringID, int> values;
    for (const int value : {1, 2, 3})
        values.Add(value == 3 ? "other" : "k", value);
    EXPECT_EQ(values.FetchFirst("k"), 1);
    // The key ignores case, so this takes the last value under "k". The key goes with it, and the
    // next call fails.
    EXPECT_EQ(values.FetchFirst("K"), 2);
    EXPECT_EQ(ErrorOf([&] { values.FetchFirst("k"); }), "The key 'k' was not present");
    EXPECT_THAT(values.FetchAll("other"), ElementsAre(3));
    EXPECT_TRUE(values.empty());
}

TEST(StringID, IgnoresCaseAndSpaceAndKeepsItsFirstSpelling) {
    const StringID first = "Яблоко";
    // Counted after the first spelling is known, so the second one must add no entry.
    const int size = StringID::RegistrySize();
    const StringID second = " ЯБЛОКО\t";
    EXPECT_EQ(first, second);
    EXPECT_EQ(StringID::RegistrySize(), size);
    EXPECT_EQ(second.ToString(), "Яблоко");
    EXPECT_EQ(second.ToLowcaseString(), "яблоко");
    EXPECT_EQ(StringID("  "), StringID());
    // By character codes 'B' comes before 'a', so this order isn't that of the raw text.
    EXPECT_LT(StringID("apple"), StringID("Banana"));
}

TEST(ScalarExtensions, CountsAndRounds) {
    // Both ends are included, and it counts down when the end is lower.
    EXPECT_EQ(ShowAsString(EnumerateTo(5, 3)), "[5,4,3]");
    // The last number is the largest int, so stepping past it would overflow.
    EXPECT_EQ(ShowAsString(EnumerateTo(INT_MAX - 1, INT_MAX)), "[2147483646,2147483647]");
    std::string calls;
    Times(2, [&](int i) { calls += std::to_string(i); });
    // Equal ends still make one call, with 7.
    To(7, 7, [&](int i) { calls += std::to_string(i); });
    // An empty function is passed over and adds nothing to the calls.
    Dispatch(std::function<void(int)>(), 1);
    Dispatch(CombineWith(Action::Unowned([&] { calls += "a"; }), Action::Unowned([&] { calls += "b"; })));
    EXPECT_EQ(calls, "017ab");
    // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
    EXPECT_THAT((std::array{Round(2.5), Round(3.5), Round(-2.5), Round(-2.6)}), ElementsAre(2, 4, -2, -3));
    // The bounds come in reverse here, and 11 still ends at 10.
    EXPECT_EQ(Clamp(11, 10, 0), 10);
}

TEST(ScalarExtensions, TrimsAndComparesTexts) {
    EXPECT_TRUE(IsBlank(" \t\u00A0"));
    EXPECT_FALSE(IsBlank(" a"));
    // Takes the prefix off once, not as often as it repeats.
    EXPECT_EQ(TrimStart("aab", "a"), "ab");
    EXPECT_EQ(TrimStart("ABc", "ab"), "ABc");
    EXPECT_EQ(TrimStart("МЁд", "мё", StringComparison::IgnoreCase), "д");
    EXPECT_EQ(TrimEnd("name.txt", ".txt"), "name");
    // The suffix is longer than the text, so nothing is cut, though the text's end matches.
    EXPECT_EQ(TrimEnd("xt", ".txt"), "xt");
    EXPECT_TRUE(ContainsIgnoreCase("Hello", "ELL"));
    EXPECT_FALSE(EqualsIgnoreCase("Hello", "ELL"));
}

using MonadsTest = EngineTest;

TEST_F(MonadsTest, CollectionsMayBeMissing) {
    const std::vector<int> numbers{5, 6};
    const std::vector<int>* const none = nullptr;
    const std::map<std::string, int> ages{{"cub", 2}};
    std::string seen;
    ForEach(none, [&](int) { seen += "never"; });
    // A function of two arguments also gets the position, counted from 0.
    ForEach(numbers, [&](int number, int position) { seen += fmt::format("{}@{} ", number, position); });
    ForEach(&ages, [&](const std::string& name, int age) { seen += fmt::format("{}={}", name, age); });
    EXPECT_EQ(seen, "5@0 6@1 cub=2");

    EXPECT_FALSE(Map(none, IsEven));
    EXPECT_EQ(ShowAsString(*Map(numbers, IsEven)), "[false,true]");
    // A position past the end gives 0, and an absent key gives the stated 9, or 0 where none is
    // stated.
    EXPECT_THAT((std::array{ByIndex(numbers, 1), ByIndex(numbers, 2), ByKey(ages, "cub", 9), ByKey(&ages, "owl", 9),
                            ByKeyOrDefault(ages, "owl")}),
                ElementsAre(6, 0, 2, 9, 0));
}

TEST_F(MonadsTest, ObjectsMayBeMissing) {
    const std::optional<int> three = 3;
    const std::optional<int> none;
    // 3 is odd, so If lets nothing through and Do must not call its function.
    EXPECT_FALSE(Do(If(three, IsEven), [](int) { ADD_FAILURE(); }));
    EXPECT_EQ(Recover(none, [] { return 4; }), 4);
    // With no value the question isn't asked, and the given answer stands.
    EXPECT_TRUE(Return(none, IsEven, true));
    const Ref<Object> node = Node::Create("Lamp");
    EXPECT_EQ(ToType<Node>(node)->Name(), "Lamp");
    EXPECT_EQ(ToType<Component>(node), nullptr);

    // An exception made for the failed check is thrown. A text, as further down, is only logged,
    // and the value 3 is still returned.
    EXPECT_THROW(Check(3, IsEven, [](int) { return std::domain_error("odd"); }), std::domain_error);
    EXPECT_THROW(CheckNull(none, std::domain_error("none")), std::domain_error);
    EXPECT_EQ(CheckNull(three, [] { return std::domain_error("none"); }), 3);
    EXPECT_EQ(Check(3, IsEven, [](int) { return "odd"; }), 3);
    // Given a node, the message names it, and without one the text stands alone.
    CheckNull(none, "no bulb", node.As<Node>());
    CheckNull(none, "no bulb", {});
    EXPECT_THAT(TakeErrors(), ElementsAre("odd", "no bulb (on 'Lamp')", "no bulb"));
}

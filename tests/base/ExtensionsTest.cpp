/*
 * Checks the helpers for dictionaries, flag enums, type switches, paths, XML files and debug
 * popups. The two types at the top serve several tests: Paint has flags that overlap and stand out
 * of order, and Toy has one field of each kind that the XML must carry. Those tests that touch
 * files work under the engine's data folder, and the popup test draws into a scene.
 */
#include "base/extensions/FileUtils.h"
#include "base/extensions/ReflectionUtils.h"
#include "base/tools/debug/CustomControls.h"
#include "platform/canvas/Text.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

using namespace Qel::Generic;
using namespace Qel::Generic::Extensions;
using testing::ElementsAre;
using testing::HasSubstr;

// Cyan is Green and Blue together, and -8 has every bit from 8 upwards, so one value can touch
// several names.
NAMED_ENUM(Paint, Odd = -8, None = 0, Cyan = 6, Red = 1, Green = 2, Blue = 4);

struct Toy {
    static void Describe(Fields<Toy>& fields) {
        fields.Add("Name", &Toy::Name);
        fields.Add("Hue", &Toy::Hue);
        fields.Add("Soft", &Toy::Soft);
        fields.Add("Sizes", &Toy::Sizes);
        fields.Add("Prices", &Toy::Prices);
    }
    // Compares all the fields, so a toy that comes back equal has lost nothing on its way through
    // the file.
    bool operator==(const Toy&) const = default;

    std::string Name;
    Paint Hue{};
    bool Soft = false;
    std::vector<int> Sizes;
    std::map<std::string, float> Prices;
};

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, DictionariesAreSearchedEditedAndShown) {
    std::map<std::string, int> counts{{"a, ]", 1}, {"b", 2}, {"c", 2}};
    // Both "b" and "c" hold 2, and the first in key order is given.
    EXPECT_EQ(GetKeyByValue(counts, 2), "b");
    EXPECT_EQ(ErrorOf([&] { GetKeyByValue(counts, 7); }), "Just kidding, value is not found: 7");
    EXPECT_EQ(Fetch(counts, "c"), 2);
    // The first Fetch took the entry out, so the second finds no key.
    EXPECT_THROW(Fetch(counts, "c"), std::out_of_range);
    ModifyOrAdd(counts, "b", 5);
    EXPECT_EQ(ShowAsString(counts), "[('a]', '1'), ('b', '5')]");

    std::map<std::string, std::optional<std::vector<int>>> lists{{"k", {}}, {"none", {}}};
    // Here the value is itself a list: the first call creates it under the key and the second adds
    // to it.
    ModifyOrAdd(lists, "k", 1);
    ModifyOrAdd(lists, "k", 2);
    EXPECT_EQ(ShowAsString(lists), "[('k', '[1,2]'), ('none', '')]");
}

TEST_F(ExtensionsTest, FlagsAreParsedAndNamed) {
    // Spaces around the names are dropped, and the flags are joined: 1 + 4 = 5.
    EXPECT_EQ(TryParse<Paint>(" Red, Blue "), Paint{5});
    EXPECT_EQ(TryParse<Paint>("42"), Paint{42});
    // Wrong case, a blank text, an empty part after the comma and a number too large for an int
    // all give nothing.
    for (const char* bad : {"red", " ", "Red,", "99999999999"})
        EXPECT_FALSE(TryParse<Paint>(bad)) << bad;
    // A name is listed when it shares any bit with the value. 13 is 8 + 4 + 1, so Cyan appears
    // through its 4 alone and Odd through the 8, while Green's 2 is absent. The order goes by
    // unsigned value, which puts Odd last.
    EXPECT_EQ(BeautyToString(Paint{13}), "Red, Blue, Cyan, Odd");
    EXPECT_EQ(BeautyToString(Paint::None), "");
}

TEST_F(ExtensionsTest, TheFirstMatchingCaseRunsAndFailuresReachTheHandler) {
    using namespace TypeSwitch;
    std::string ran;
    // A case also matches types derived from its own, and its handler gets the actual type.
    // Default is left out once a case has run.
    Do(Platform::TypeOf<Platform::BoxCollider>(),
       {Case<Toy>([&] { ran += "toy"; }), Case<Platform::Collider>([&](auto& type) { ran += type.name; }),
        Default([&] { ran += "default"; })});
    EXPECT_EQ(ran, "Platform.BoxCollider");

    // Anything thrown is caught, even a plain int, and the result is then false.
    EXPECT_FALSE(Utils::Try([] { throw 1; }, [&](auto) { ran = "failed"; }));
    EXPECT_EQ(ran, "failed");
}

TEST_F(ExtensionsTest, Paths) {
    using namespace PathUtils;
    // An absolute part discards those before it, a dot in a folder's name starts no extension, and
    // a missing folder gives way to its nearest existing parent.
    const std::pair<std::string, std::string> cases[] = {
        {Normalize("a\\b//c///d"), "a/b/c/d"},
        {Normalize("   "), ""},
        {Combine({"a", "", "b/", "c"}), "a/b/c"},
        {Combine({"a", "/abs", "c"}), "/abs/c"},
        {MakeFull("/top", "sub\\x"), "/top/sub/x"},
        {MakeRelative("/data/app/", "/data/app/a.txt"), "a.txt"},
        {MakeRelative("/data/app", "/data/other/b"), "../other/b"},
        {ReplaceExtension("dir/file.txt", ".png"), "dir/file.png"},
        {ReplaceExtension("my.dir/file", "png"), "my.dir/file.png"},
        {ReplaceExtension("file.txt", ""), "file"},
        {GetExistingDirectoryName((dataFolder / "a/b").string()), dataFolder},
        {GetExistingDirectoryName("no/such"), ""}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(ErrorOf([] { MakeRelative("data", "/a"); }), "root path is not absolute : 'data'");
}

TEST_F(ExtensionsTest, AnXmlFileComesBackAndSurvivesAFailedSave) {
    const std::string folder = dataFolder / "toys";
    EXPECT_FALSE(XmlUtils::LoadFile<Toy>(folder, "ball"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't find file \"ball.xml\"")));

    const Toy ball{"<Ball & co>", Paint::Blue, true, {3}, {}};
    XmlUtils::SaveFile(folder, "ball", ball);
    // An XML name can't hold a space, so this save fails midway. The next line shows that the
    // earlier file is still whole.
    EXPECT_ANY_THROW(XmlUtils::SaveFile(folder, "ball", Toy{.Prices = {{"no name", 1}}}));
    EXPECT_EQ(XmlUtils::LoadFile<Toy>(folder, "ball"), ball);
    // The text must come back with its zeros, and not as the number 7.
    XmlUtils::SaveFile(folder, "spy", Toy{"007"});
    EXPECT_EQ(XmlUtils::LoadFile<Toy>(folder, "spy"), Toy{"007"});
    EXPECT_THROW(XmlUtils::LoadFile<Color>(folder, "ball"), Platform::DataError);
}

TEST_F(ExtensionsTest, APopupFiltersAndSelectsItsOptions) {
    using namespace Qel::Vendra;
    PopupSearchState<Paint> state;
    EXPECT_EQ(CustomControls::PopupSearch("", Paint::Green, &state), Paint::Green);
    // Options go by unsigned value and not by declaration: None, Red, Green and so on, so Green is
    // at 2.
    EXPECT_EQ(state.SelectedIndex(), 2);
    EXPECT_TRUE(state.IsSelectedItemChanged);
    // Choosing the same index again is no change, and clears the mark.
    state.SetSelectedIndex(2);
    EXPECT_FALSE(state.IsSelectedItemChanged);
    // No option has this value, so the choice falls back to None.
    EXPECT_EQ(CustomControls::PopupSearch("", Paint{99}, &state), Paint::None);

    state.SetSearchWord("RE");
    EXPECT_THAT(state.Query, ElementsAre("Red", "Green"));
    // Index 1 in the full list is Red. The query follows such an edit only after UpdateState.
    state.DisplayedOptions()->erase(state.DisplayedOptions()->begin() + 1);
    state.UpdateState();
    EXPECT_THAT(state.Query, ElementsAre("Green"));

    EXPECT_EQ(CustomControls::Popup<int>("", 3, {}), 0);
    EXPECT_EQ(Scenes::FindComponent<Platform::Text>()->text, "Список пустой");
    // The popup wasn't drawn again, so its text is gone after a step.
    Step();
    EXPECT_FALSE(Scenes::FindComponent<Platform::Text>());
}

}

#include "platform/desktop/FaultScreen.h"

#include "platform/desktop/PlainBox.h"

#include <array>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <optional>
#include <tuple>

namespace {

using namespace Platform;
using testing::HasSubstr;

TEST(FaultScreenTest, AParentReadsTheKindOfFaultInTheirLanguageAndSupportTheExactOne) {
    const ContentError fault("config/foods.yaml", 12, "expected a whole number, found 'cheap'", FaultKind::NotANumber);
    const std::string english = DescribeFault(fault, "/share", FaultWordsIn(SystemLanguage::English));
    EXPECT_THAT(english,
                HasSubstr("File: /share/content/config/foods.yaml\nLine: 12\nWhat is wrong there: a number in it is "
                          "wrong\n\nFor support: expected a whole number, found 'cheap'"));
    const std::string russian = DescribeFault(fault, "/share", FaultWordsIn(SystemLanguage::Russian));
    EXPECT_THAT(russian, HasSubstr("Что в нём не так: в нём неверное число\n\nДля службы поддержки: expected a whole "
                                   "number, found 'cheap'"));
    // The share folder's own files are named by their place there, whether or not they are still in it.
    for (const char* file : {"pictures/manifest.txt", "pictures/rooms/playroom/wall.qoi", "generated/shipped.sha256"})
        EXPECT_THAT(DescribeFault(ContentError(file, 0, "it is missing", FaultKind::Missing), "/share",
                                  FaultWordsIn(SystemLanguage::English)),
                    HasSubstr(fmt::format(
                        "File: /share/{}\nWhat is wrong there: something that the game needs is missing", file)));
    // A file that the system provides is named by its whole path, with the package that mends it.
    ContentError typeface("/usr/share/fonts/a.ttf", 0, "it is missing", FaultKind::Missing);
    typeface.package = "fonts-a";
    EXPECT_THAT(DescribeFault(typeface, "/share", FaultWordsIn(SystemLanguage::English)),
                HasSubstr("Installing the package fonts-a should mend it.\n\nFile: /usr/share/fonts/a.ttf\n"));
    EXPECT_THAT(DescribeFault(typeface, "/share", FaultWordsIn(SystemLanguage::Russian)),
                HasSubstr("Если установить пакет fonts-a, это должно помочь.\n\nФайл: /usr/share/fonts/a.ttf\n"));
    // Every kind has its words.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian})
        for (const char* kind : FaultWordsIn(language).kinds)
            EXPECT_TRUE(kind && *kind);
}

TEST(FaultScreenTest, LinesBreakAtSpacesAndAPathAfterASlashOrWithinANameLongerThanALine) {
    // Each character as wide as any other.
    const auto characters = [](std::string_view text) {
        return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
    };
    const std::tuple<const char*, int, const char*> cases[] = {
        {"File: /usr/share/tofkin/content/config/foods.yaml", 20,
         "File: /usr/share/\ntofkin/content/\nconfig/foods.yaml"},
        {"Что в нём не так: он обрезан", 10, "Что в нём\nне так: он\nобрезан"},
        {"Файл: /путь/к/игре", 8, "Файл:\n/путь/к/\nигре"},
        // A name longer than a line breaks within itself, after a hyphen where it has one, and begins on the line
        // before when a piece of it fits there; no line starts with a slash.
        {"File: /share/a-rather-long-folder-name/foods.yaml", 12,
         "File:\n/share/a-\nrather-long-\nfolder-name/\nfoods.yaml"},
        {"Файл: /дом/очень-длинное-имя/игра", 8, "Файл:\n/дом/\nочень-\nдлинное-\nимя/игра"},
        {"/ab/cdefghijkl/m", 5, "/ab/\ncdefg\nhijk\nl/m"},
        {"/a/b/c/d/e/f/g /share/long-name-", 7, "/a/b/c/\nd/e/f/g\n/share/\nlong-\nname-"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"ёжикёжик", 3, "ёжи\nкёж\nик"},
        {"One line.\n\nAnother, and more.", 12, "One line.\n\nAnother, and\nmore."},
        {"", 5, ""},
    };
    for (const auto& [text, width, broken] : cases)
        EXPECT_EQ(BreakLines(text, width, characters), broken) << text;
}

TEST(FaultScreenTest, ThePlainBoxWritesOnlyWhatItsLocaleCanHoldInLinesThatFitTheScreen) {
    // It takes up the locale as setlocale would: one that isn't on the computer leaves it in C.
    EXPECT_TRUE(IsUnicodeLocale("C.UTF-8"));
    for (const char* locale : {"C", "POSIX", "xx_XX.UTF-8"})
        EXPECT_FALSE(IsUnicodeLocale(locale)) << locale;
    // From the environment: all of it, or none where a part is missing, as when only the messages are in a language
    // whose locale this computer lacks.
    const std::array<const char*, 3> variables{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> kept;
    for (size_t index = 0; index < variables.size(); ++index)
        if (const char* value = std::getenv(variables[index]))
            kept[index] = value;
    const std::tuple<const char*, const char*, const char*, bool> environments[] = {
        {"", "", "C.UTF-8", true},
        {"C.UTF-8", "", "xx_XX.UTF-8", true},
        {"", "xx_XX.UTF-8", "C.UTF-8", false},
        {"", "", "xx_XX.UTF-8", false},
        {"", "", "C", false}};
    for (const auto& [all, messages, lang, unicode] : environments) {
        const std::array values{all, messages, lang};
        for (size_t index = 0; index < variables.size(); ++index)
            *values[index] ? setenv(variables[index], values[index], 1) : unsetenv(variables[index]);
        EXPECT_EQ(IsUnicodeLocale(""), unicode) << all << " " << messages << " " << lang;
    }
    for (size_t index = 0; index < variables.size(); ++index)
        kept[index] ? setenv(variables[index], kept[index]->c_str(), 1) : unsetenv(variables[index]);

    const std::string text =
        DescribeFault(ContentError("/home/Маша/.local/share/fonts/a-typeface-whose-name-is-long.ttf", 0,
                                   "it is missing", FaultKind::Missing),
                      "/share", FaultWordsIn(SystemLanguage::Russian));
    const std::string written = PlainBoxText(text, true);
    EXPECT_THAT(written, HasSubstr("/home/Маша/"));
    std::string_view rest = written;
    for (size_t end; !rest.empty(); rest.remove_prefix(std::min(end + 1, rest.size()))) {
        end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        EXPECT_LE(std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; }), PlainBoxLine) << line;
    }
    // Where it can hold only ASCII, each other character is a question mark, so that the rest still shows.
    EXPECT_EQ(PlainBoxText("File: /home/Ёж1/a.ttf", false), "File: /home/??1/a.ttf");
    EXPECT_EQ(PlainBoxText("Close", false), "Close");
}

}

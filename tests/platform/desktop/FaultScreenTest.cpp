#include "platform/desktop/FaultScreen.h"

#include "platform/canvas/Font.h"
#include "platform/canvas/TextLayout.h"
#include "platform/data/Utf8.h"
#include "platform/desktop/PlainBox.h"

#include <array>
#include <filesystem>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <optional>
#include <tuple>
#include <unistd.h>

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
    EXPECT_THAT(russian, HasSubstr("Что с ним не так: в нём неверное число\n\nДля службы поддержки: expected a whole "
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

// A typeface that isn't there, one that can't be read and a file that lacks what the game needs are each told apart.
TEST(FaultScreenTest, TheWordsFitATypefaceThatIsMissingOrUnreadableAndAFileThatLacksSomething) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / fmt::format("fault-words-{}", getpid());
    fs::create_directories(folder / "folder.ttf");
    const auto described = [&](const char* name, SystemLanguage language) {
        try {
            Font::Read(folder / name);
        } catch (const ContentError& fault) {
            return DescribeFault(fault, "/share", FaultWordsIn(language));
        }
        return std::string("opened");
    };
    EXPECT_THAT(described("missing.ttf", SystemLanguage::English),
                HasSubstr("What is wrong there: it can't be found\n"));
    EXPECT_THAT(described("missing.ttf", SystemLanguage::Russian),
                HasSubstr("Что с ним не так: его не удаётся найти\n"));
    EXPECT_THAT(described("folder.ttf", SystemLanguage::English), HasSubstr("What is wrong there: it can't be read\n"));
    EXPECT_THAT(described("folder.ttf", SystemLanguage::Russian),
                HasSubstr("Что с ним не так: его не удаётся прочитать\n"));
    const ContentError lacking("config/foods.yaml", 3, "'Price' is missing", FaultKind::Missing);
    EXPECT_THAT(DescribeFault(lacking, "/share", FaultWordsIn(SystemLanguage::English)),
                HasSubstr("What is wrong there: something that the game needs is missing\n"));
    EXPECT_THAT(DescribeFault(lacking, "/share", FaultWordsIn(SystemLanguage::Russian)),
                HasSubstr("Что с ним не так: в нём нет того, что нужно игре\n"));
    fs::remove_all(folder);
}

// A path is shown whole up to the system's bound, which no real one reaches; past it, its end with the file's name.
TEST(FaultScreenTest, ALongPathIsShownWholeAndOnePastTheSystemsBoundKeepsItsEnd) {
    const auto folders = [](size_t bytes) {
        std::string path;
        for (int i = 0; path.size() < bytes; ++i)
            path += fmt::format("/folder-{:03}", i);
        return path.substr(0, bytes);
    };
    const ContentError fault("pictures/manifest.txt", 0, "it is missing", FaultKind::Absent);
    const std::string words = DescribeFault(fault, folders(300), FaultWordsIn(SystemLanguage::English));
    EXPECT_THAT(words, HasSubstr(fmt::format("File: {}/pictures/manifest.txt\n", folders(300))));

    const std::string share = folders(5000);
    const std::string cut = DescribeFault(fault, share, FaultWordsIn(SystemLanguage::English));
    const size_t from = cut.find("File: ") + 6, to = cut.find('\n', from);
    const std::string shown = cut.substr(from, to - from);
    EXPECT_LE(shown.size(), 4096u);
    EXPECT_GT(shown.size(), 4000u);
    // Marked as cut, from a folder's start, and with the file's name.
    EXPECT_THAT(shown, testing::StartsWith("…/folder-"));
    EXPECT_THAT(shown, testing::EndsWith("/pictures/manifest.txt"));
    EXPECT_THAT(share + "/pictures/manifest.txt", testing::EndsWith(shown.substr(std::string("…").size())));
    // A typeface, named by its whole path, is bounded alike.
    ContentError typeface(share + "/a.ttf", 0, "it is missing", FaultKind::Absent);
    typeface.package = "fonts-a";
    const std::string russian = DescribeFault(typeface, "/share", FaultWordsIn(SystemLanguage::Russian));
    EXPECT_THAT(russian, HasSubstr("\nФайл: …/folder-"));
    EXPECT_THAT(russian, HasSubstr("/a.ttf\n"));
    EXPECT_LT(russian.size(), 4096u + 1024u);
}

// The fault window breaks its lines by the canvas's rule, measured by its own typeface.
TEST(FaultScreenTest, LinesBreakAsTheCanvasBreaksThemAtSpacesAndAPathAfterASlashOrWithinANameLongerThanALine) {
    // Each character as wide as any other.
    const auto characters = [](std::string_view text) {
        return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
    };
    const auto inTheCanvas = [](std::string_view text, int width) {
        const TextLayout layout(text, false, [](char32_t, char32_t) { return 1.0f; });
        std::string broken;
        for (const TextLayout::Line& line : layout.Break(static_cast<float>(width)).lines)
            broken += (line.begin > 0 ? "\n" : "") +
                      Utf8::Encode(std::u32string(Utf8::Decode(text)).substr(line.begin, line.end - line.begin));
        return broken;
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
        // A word breaks after a hyphen as readily as at a space, and a path after a slash.
        {"so well-fed", 8, "so well-\nfed"},
        {"see /a/bb/ccc", 10, "see /a/bb/\nccc"},
        // Spaces at the end of a line take no room.
        {"one two   three", 7, "one two\nthree"},
    };
    for (const auto& [text, width, broken] : cases) {
        EXPECT_EQ(BreakLines(text, width, characters), broken) << text;
        EXPECT_EQ(inTheCanvas(text, width), broken) << text;
    }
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

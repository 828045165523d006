#include "base/tools/device/BuildInfo.h"

#include "base/extensions/Splitting.h"
#include "base/tools/resources/ResourceReader.h"
#include "platform/canvas/Text.h"
#include "platform/data/Localization.h"

namespace Qel::BuildUtils {

using namespace Generic::Extensions;

namespace {

DateTime FileTimeEpoch() {
    return DateTime::FromCalendar({1601}, DateTime::Kind::Utc);
}

std::string FormatTimestamp(DateTime moment) {
    constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto at = moment.ToCalendar();
    return fmt::format("{}-{}-{:04} {:02}:{:02}", at.day, Months[at.month - 1], at.year, at.hour, at.minute);
}

}

BuildInfo& BuildInfo::Current() {
    struct Loaded : BuildInfo {
        Loaded() { Load(); }
    };
    return Global<Loaded>();
}

void BuildInfo::Load() {
    const auto reader = Vendra::ResourceReader().TryOpenFile(BuildInfoPath);
    if (!reader)
        return;
    ReflectionUtils::TextMap values;
    for (const std::string& line : ReadLines(*reader))
        if (const size_t equals = line.find('='); equals != std::string::npos)
            values[Trim(line.substr(0, equals))] = Trim(line.substr(equals + 1));
    ReflectionUtils::InitObjectFromDictionary(*this, values);
}

DateTime BuildInfo::BuildTimestamp() const {
    return (FileTimeEpoch() + TimeSpan{_buildTimestamp} + Time::Clock().ZoneOffset()).WithKind(DateTime::Kind::Local);
}

void BuildInfo::SetBuildTimestamp(DateTime moment) {
    const DateTime utc = moment.kind == DateTime::Kind::Utc ? moment : moment - Time::Clock().ZoneOffset();
    _buildTimestamp = (utc - FileTimeEpoch()).ticks;
}

std::vector<std::string> BuildInfo::BuildDefines() const {
    return Split(_buildDefines, "|");
}

void BuildInfo::SetBuildDefines(const std::vector<std::string>& names) {
    _buildDefines = ShowAsString(names, "|", "", "");
}

std::string BuildInfo::AsString(bool) const {
    const std::string defines = ShowAsString(BuildDefines(), ", ", "", "");
    return fmt::format("{} #{} {}{}{}", BundleVersion.empty() ? "N/A" : BundleVersion, BuildNumber,
                       _buildTimestamp > 0 ? FormatTimestamp(BuildTimestamp()) : "N/A", IsBlank(defines) ? "" : "  |  ",
                       defines);
}

void VersionLabel::Awake() {
    std::string version = DefaultVersion;
    if (const auto reader = Vendra::ResourceReader().TryOpenFile(VersionAssetName))
        std::getline(*reader, version);
    else
        Log::Warning("[QelBuildUtils: VersionLabel] Can't find version file");
    // The game's own texts mark the place with "{p}".
    const std::string pattern = Localization::Fill(Localization::Get(VersionKey), "{0}");
    GetComponent<Platform::Text>()->text = fmt::format(fmt::runtime(pattern), version);
}

std::string BundlesUtils::PlatformString(RuntimePlatform platform) {
    switch (platform) {
        using enum RuntimePlatform;
    case MacEditor:
    case MacPlayer:
    case WindowsPlayer:
    case WindowsEditor:
    case LinuxPlayer:
        return "pc";
    case IPhonePlayer:
        return "ios";
    case Android:
        return "android";
    default:
        throw std::invalid_argument("platform=" + EnumName(platform));
    }
}

std::string BundlesUtils::MakeBundleFileName(std::string_view name, std::string_view version,
                                             RuntimePlatform platform) {
    return fmt::format(BundleFileNamePattern, name, version, PlatformString(platform));
}

std::string BundlesUtils::MakeBundleFileId(std::string_view name, std::string_view version, RuntimePlatform platform) {
    return fmt::format(BundleFileIdPattern, name, version, PlatformString(platform));
}

std::string BundlesUtils::MakeRevisionFileName(std::string_view bundleFileName) {
    return fmt::format(RevisionFileNamePattern, bundleFileName);
}

void BundlesUtils::AddFileExtensionToAssetBundles(const std::filesystem::path& assetBundleDirectory) {
    namespace fs = std::filesystem;
    // Listed first, because renaming disturbs a walk.
    const std::vector<fs::path> files(fs::directory_iterator(assetBundleDirectory), {});
    for (const fs::path& file : files)
        if (fs::is_regular_file(file) && file.filename().string().find('.') == std::string::npos)
            fs::rename(file, file.string() + ".vendra3d");
}

}

#pragma once

#include "base/extensions/ReflectionUtils.h"
#include "platform/Platform.h"

#include <any>
#include <filesystem>

namespace Qel::BuildUtils {

namespace ReflectionUtils = Generic::ReflectionUtils;

// What the build wrote about itself into the text resource "BuildInfo", as lines of "key = value".
class BuildInfo {
public:
    static constexpr const char* BuildInfoPath = "BuildInfo";
    static constexpr std::string_view TimestampFormat = "d-MMM-yyyy HH':'mm";

    // That of the running program, loaded on first use.
    static BuildInfo& Current();
    // Without the resource everything stays as it is.
    void Load();

    // In local time.
    DateTime BuildTimestamp() const;
    void SetBuildTimestamp(DateTime moment);
    std::vector<std::string> BuildDefines() const;
    void SetBuildDefines(const std::vector<std::string>& names);

    // "1.0.0 #42 5-Mar-2026 09:07  |  A, B", whatever the flag.
    std::string AsString(bool alwaysFullInfo = true) const;

    void VisitMembers(auto visit) {
        visit("_bundleIdentifier", BundleIdentifier);
        visit("_bundleVersion", BundleVersion);
        visit("_sourceCodeVersion", SourceCodeVersion);
        visit("_buildNumber", BuildNumber);
        visit("_buildTimestamp", _buildTimestamp);
        visit("_buildJob", BuildJob);
        visit("_buildDefines", _buildDefines);
        visit("_milestoneCodename", MilestoneCodename);
        visit("_iOsAppId", IosAppID);
    }

    std::string BundleIdentifier;
    std::string BundleVersion;
    std::string SourceCodeVersion;
    int BuildNumber = 0;
    std::string BuildJob;
    std::string MilestoneCodename;
    std::string IosAppID;

private:
    // Ticks since 1601 began, in universal time; 0 when not set.
    int64_t _buildTimestamp = 0;
    // Joined by "|".
    std::string _buildDefines;
};

// Shows the text resource "Version" in the Text on its node.
class VersionLabel : public Component {
public:
    static constexpr const char* VersionKey = "SETTINGS_VERSION";
    static constexpr const char* VersionAssetName = "Version";
    static constexpr const char* DefaultVersion = "0";

private:
    void Awake() override;
};

NAMED_ENUM(RuntimePlatform, MacEditor, MacPlayer, WindowsPlayer, WindowsEditor, LinuxPlayer, IPhonePlayer, Android,
           WebPlayer);

// The names of downloadable bundles. A platform that has none throws std::invalid_argument.
namespace BundlesUtils {

constexpr std::string_view BundleFileIdPattern = "{0}.{1}.{2}";
constexpr std::string_view BundleFileNamePattern = "{0}.{1}.{2}.vendra3d";
constexpr std::string_view RevisionFileNamePattern = "{0}.revision";

std::string PlatformString(RuntimePlatform platform);
std::string MakeBundleFileName(std::string_view name, std::string_view version, RuntimePlatform platform);
std::string MakeBundleFileId(std::string_view name, std::string_view version, RuntimePlatform platform);
std::string MakeRevisionFileName(std::string_view bundleFileName);
// Gives the bundle ending to each file directly in the directory whose name has no dot, replacing older bundles.
void AddFileExtensionToAssetBundles(const std::filesystem::path& assetBundleDirectory);

}

// Markers for build tools; the game does nothing with them.
namespace Attributes {

struct EraseOnBuildAttribute {
    std::any Variable;
};

class IEraseOnBuild {
public:
    virtual ~IEraseOnBuild() = default;
    virtual void EraseOnBuild() = 0;
};

}

}

namespace Qel::DefineUtils {

// Declares a compile-time symbol to build tools.
struct DeclareDefineAttribute {
    std::string Define;
    std::string Description;
};

}

namespace Qel::Vendra {

// Tells build tools where to write the version.
struct BuildVersionSettings {
    static void Describe(Fields<BuildVersionSettings>& fields) {
        fields.Add("BuildFilePath", &BuildVersionSettings::BuildFilePath);
        fields.Add("BranchId", &BuildVersionSettings::BranchId);
    }

    std::string BuildFilePath = "Assets/Resources/Version.txt";
    int BranchId = 1;
};

}

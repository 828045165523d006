#pragma once

#include "platform/Platform.h"
#include "platform/render/Quality.h"

namespace Qel::Vendra::Platform {

// This namespace hides the engine's from all of Qel::Vendra; the directive lets Platform::Name still find it.
using namespace ::Platform;

NAMED_ENUM(OperatingSystem, iOS, Android, Unknown);
NAMED_ENUM(ShadowsType, MultiBlob, Rendered);
NAMED_ENUM(ScreenResolution, SD, HD, SHD);

struct DeviceSettings {
    void VisitMembers(auto visit) {
        visit("EnableAntialiasing", EnableAntialiasing);
        visit("ShadowsType", ShadowsType);
        visit("QualityProfile", QualityProfile);
        visit("TargetFPS", TargetFPS);
    }
    std::string ToString() const;

    bool EnableAntialiasing = false;
    Platform::ShadowsType ShadowsType{};
    // The name of one of the engine's quality levels.
    std::string QualityProfile;
    int TargetFPS = 0;
};

// The quality levels with their antialiasing, as a resource.
struct QualityLevelData {
    using QualityLevel = Quality::Level;
    static constexpr const char* FileName = "QualityLevelData";

    static void Describe(Fields<QualityLevelData>& fields);
    // Null, with a line in the log, when the resource is missing.
    static std::shared_ptr<QualityLevelData> Load();
    static QualityLevelData CreateFromQualitySettings();

    std::vector<QualityLevel> Levels;
};

// The settings for this device: defaults, overridden by the first row of the device database whose "ModelName" is the
// device's model or a regular expression for all of it, in any case.
class Device {
public:
    static constexpr const char* DefaultDeviceDatabasePath = "Config/Generated/DeviceDatabase.csv";

    // Initialised on first use.
    static Device& Instance();

    void Init();
    void AutoDetectCapabilities();
    void SelectQualityProfile();
    // Whether a row matched.
    bool TryLoadFromDeviceDatabase();
    static bool ShouldEnableAntialiasing() { return false; }

    static std::vector<std::string> SplitAndTrimLine(std::string_view line);
    // Empty when there is no such column or the row is too short.
    static std::string FindValue(std::string_view key, const std::vector<std::string>& keys,
                                 const std::vector<std::string>& values);

    std::string ModelName;
    OperatingSystem OS = OperatingSystem::Unknown;
    DeviceSettings Settings;
};

// On waking, logs what build runs on what device, and applies the device's quality level and frame rate.
class PlatformInitializer : public Component {
private:
    void Awake() override;
};

}

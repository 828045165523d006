#include "base/tools/device/Device.h"

#include "base/extensions/Splitting.h"
#include "base/tools/device/BuildInfo.h"
#include "base/tools/resources/ResourceReader.h"
#include "platform/core/Engine.h"
#include "platform/device/SystemInfo.h"
#include "platform/render/Screen.h"

#include <regex>

namespace Qel::Vendra::Platform {

using namespace Generic::Extensions;

namespace {

bool Matches(const std::string& model, const std::string& pattern) {
    try {
        return EqualsIgnoreCase(model, pattern) || std::regex_match(model, std::regex(pattern, std::regex::icase));
    } catch (const std::regex_error&) {
        Log::Warning("The device database has an invalid model pattern: {}", pattern);
        return false;
    }
}

void LogFacts(std::string text, std::initializer_list<std::pair<const char*, std::string>> facts) {
    for (const auto& [name, value] : facts)
        text += fmt::format("{}{} = {}", text.empty() ? "" : "\n", name, value);
    Log::Info(text);
}

void LogDevice(const Device& device) {
    const float dpi = SystemInfo::Current().dotsPerInch;
    LogFacts("Device information:",
             {{"ModelName", device.ModelName},
              {"OS", EnumName(device.OS)},
              {"ScreenResolution", fmt::format("{}x{}, {} dpi", Screen::Width(), Screen::Height(), dpi)},
              {"EnableAntialiasing", ToText(device.Settings.EnableAntialiasing)},
              {"ShadowsType", EnumName(device.Settings.ShadowsType)},
              {"QualityProfile", device.Settings.QualityProfile},
              {"Target FPS", ToText(device.Settings.TargetFPS)}});
}

// The fixed answers are those of the engine, which always draws with OpenGL ES 3.0; it can't learn those that are -1.
void LogSystem() {
    const SystemInfo& system = SystemInfo::Current();
    LogFacts("System information:", {{"deviceModel", system.deviceModel},
                                     {"deviceName", system.deviceName},
                                     {"deviceType", "Desktop"},
                                     {"graphicsDeviceID", "-1"},
                                     {"graphicsDeviceName", system.graphicsName},
                                     {"graphicsDeviceVendor", system.graphicsVendor},
                                     {"graphicsDeviceVendorID", "-1"},
                                     {"graphicsDeviceVersion", system.graphicsVersion},
                                     {"graphicsPixelFillrate", "-1"},
                                     {"graphicsShaderLevel", "30"},
                                     {"maxTextureSize", ToText(system.maxTextureSize)},
                                     {"npotSupport", "Full"},
                                     {"operatingSystem", system.operatingSystem},
                                     {"processorCount", ToText(system.processorCount)},
                                     {"processorType", system.processorType}});
    LogFacts("", {{"supportedRenderTargetCount", "1"},
                  {"supports3DTextures", "False"},
                  {"supportsAccelerometer", "False"},
                  {"supportsComputeShaders", "False"},
                  {"supportsGyroscope", "False"},
                  {"supportsImageEffects", "False"},
                  {"supportsInstancing", "False"},
                  {"supportsLocationService", "False"},
                  {"supportsRenderTextures", "True"},
                  {"supportsShadows", "False"},
                  {"supportsStencil", "False"},
                  {"supportsVertexPrograms", "True"},
                  {"supportsVibration", "False"},
                  {"systemMemorySize", ToText(system.memoryMegabytes)},
                  {"SupportsRenderTextureFormat", "RGBA8, "}});
}

}

std::string DeviceSettings::ToString() const {
    return fmt::format("Enable antialiasing: {}\nShadowsType: {}\nQualityProfile: {}\nTarget FPS: {}",
                       ToText(EnableAntialiasing), EnumName(ShadowsType), QualityProfile, TargetFPS);
}

void QualityLevelData::Describe(Fields<QualityLevelData>& fields) {
    fields.Add("Levels", &QualityLevelData::Levels);
}

std::shared_ptr<QualityLevelData> QualityLevelData::Load() {
    auto data = ScriptableObjectUtils::LoadFromResource<QualityLevelData>(FileName);
    if (!data)
        Log::Info("Can't load '{}' from resources.", FileName);
    return data;
}

QualityLevelData QualityLevelData::CreateFromQualitySettings() {
    const int current = Quality::CurrentLevel();
    QualityLevelData data;
    for (size_t index = 0; index < Quality::Levels().size(); ++index) {
        Quality::SetLevel(static_cast<int>(index));
        const QualityLevel& level = Quality::Levels()[Quality::CurrentLevel()];
        Log::Info("Dump quality settings: {}", level.Name);
        data.Levels.push_back(level);
    }
    Quality::SetLevel(current);
    return data;
}

Device& Device::Instance() {
    struct Initialised : Device {
        Initialised() { Init(); }
    };
    return Global<Initialised>();
}

void Device::Init() {
    AutoDetectCapabilities();
    SelectQualityProfile();
    if (TryLoadFromDeviceDatabase())
        Log::Info("Loaded additional device information from device database");
}

void Device::AutoDetectCapabilities() {
    ModelName = SystemInfo::Current().deviceModel;
    OS = OperatingSystem::Android;
    Settings.EnableAntialiasing = ShouldEnableAntialiasing();
    // Rendered shadows need image effects, which the engine lacks.
    Settings.ShadowsType = ShadowsType::MultiBlob;
    Settings.TargetFPS = 60;
}

void Device::SelectQualityProfile() {
    Settings.QualityProfile = Quality::Levels().front().Name;
    const auto data = QualityLevelData::Load();
    if (!data || !Settings.EnableAntialiasing)
        return;
    const auto smooth = std::ranges::find_if(data->Levels, [](const auto& level) { return level.AntiAliasing != 0; });
    if (smooth != data->Levels.end())
        Settings.QualityProfile = smooth->Name;
}

bool Device::TryLoadFromDeviceDatabase() {
    const auto reader = ResourceReader().TryOpenFile(DefaultDeviceDatabasePath);
    if (!reader) {
        Log::Warning("Device database not loaded");
        return false;
    }
    const auto lines = ReadLines(*reader);
    const auto header = SplitAndTrimLine(lines.empty() ? "" : lines.front());
    for (const std::string& line : lines | std::views::drop(1)) {
        const auto cells = SplitAndTrimLine(line);
        if (std::ranges::all_of(cells, &std::string::empty) ||
            !Matches(ModelName, FindValue("ModelName", header, cells)))
            continue;
        Generic::ReflectionUtils::TextMap row;
        for (size_t i = 0; i < std::min(header.size(), cells.size()); ++i)
            row[header[i]] = cells[i];
        Generic::ReflectionUtils::InitObjectFromDictionary(Settings, row);
        return true;
    }
    return false;
}

std::vector<std::string> Device::SplitAndTrimLine(std::string_view line) {
    if (line.empty())
        return {};
    auto cells = Split(line, ";");
    std::ranges::transform(cells, cells.begin(), Trim);
    return cells;
}

std::string Device::FindValue(std::string_view key, const std::vector<std::string>& keys,
                              const std::vector<std::string>& values) {
    const size_t column = std::ranges::find(keys, key) - keys.begin();
    return column < std::min(keys.size(), values.size()) ? values[column] : "";
}

void PlatformInitializer::Awake() {
    Log::Info("Build information:\n{}", BuildUtils::BuildInfo::Current().AsString(true));
    LogDevice(Device::Instance());
    LogSystem();

    const DeviceSettings& settings = Device::Instance().Settings;
    Log::Info("Device settings: {}", settings.ToString());
    const auto& levels = Quality::Levels();
    const auto level = std::ranges::find(levels, settings.QualityProfile, &Quality::Level::Name);
    const int index = level == levels.end() ? -1 : static_cast<int>(level - levels.begin());
    Log::Info("Quality level: {}", index);
    Quality::SetLevel(index);
    Engine::Current().targetFrameRate = settings.TargetFPS;
}

}

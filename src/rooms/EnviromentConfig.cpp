#include "rooms/EnviromentConfig.h"

#include "core/config/Checks.h"

using Tofkin::AddPositive;

namespace Config::TofkinConfig {

void PlayRoom::TimeParametr::Describe(Fields<TimeParametr>& fields) {
    fields.Add("Description", &TimeParametr::Description);
    fields.Add("StartWait", &TimeParametr::StartWait);
    fields.Add("DelayWait", &TimeParametr::DelayWait);
}

void PlayRoom::SomeParametr::Describe(Fields<SomeParametr>& fields) {
    fields.Add("Description", &SomeParametr::Description);
    fields.Add("Size", &SomeParametr::Size);
}

void PlayRoom::Describe(Fields<PlayRoom>& fields) {
    AddPositive(fields, "ConsoleImageChangeInterval", &PlayRoom::ConsoleImageChangeInterval);
    fields.Add("ConsoleImages", &PlayRoom::ConsoleImages);
    fields.Add("HintTime", &PlayRoom::HintTime);
    fields.Add("ShowerParam", &PlayRoom::ShowerParam);
    fields.Add("EnviromentConfig", &PlayRoom::EnviromentConfig);
}

}

namespace Config::TofkinConfig::Enviroment {

void EnviromentConfig::Describe(Fields<EnviromentConfig>& fields) {
    fields.Add("PlayRoom", &EnviromentConfig::PlayRoom);
}

}

namespace Config::TofkinConfig::InteractiveBird {

void EventPause::Describe(Fields<EventPause>& fields) {
    fields.Add("RoomState", &EventPause::RoomState);
    fields.Add("Pause", &EventPause::Pause);
}

void InteractiveBirdConfig::Describe(Fields<InteractiveBirdConfig>& fields) {
    AddPositive(fields, "BirdAppearTimePlayroom", &InteractiveBirdConfig::BirdAppearTimePlayroom);
    AddPositive(fields, "BirdAppearTimeBathroom", &InteractiveBirdConfig::BirdAppearTimeBathroom);
    fields.Add("Pauses", &InteractiveBirdConfig::Pauses);
}

}

namespace Tofkin::Config::DayNight {

void ColorParameter::Describe(Fields<ColorParameter>& fields) {
    fields.Add("Color", &ColorParameter::Color);
    fields.Add("Multiply", &ColorParameter::Multiply);
}

void DayNightShaderConfig::Describe(Fields<DayNightShaderConfig>& fields) {
    fields.Add("ColorParameterDay", &DayNightShaderConfig::ColorParameterDay);
    fields.Add("ColorParameterNight", &DayNightShaderConfig::ColorParameterNight);
    fields.Add("Duration", &DayNightShaderConfig::Duration);
}

}

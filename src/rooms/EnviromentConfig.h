#pragma once

#include "core/Enums.h"
#include "platform/Platform.h"
#include "platform/render/Picture.h"

namespace Config::TofkinConfig {

struct PlayRoom {
    static void Describe(Fields<PlayRoom>& fields);

    struct TimeParametr {
        static void Describe(Fields<TimeParametr>& fields);

        std::string Description;
        float StartWait = 0;
        float DelayWait = 0;
    };
    struct SomeParametr {
        static void Describe(Fields<SomeParametr>& fields);

        std::string Description;
        float Size = 0;
    };

    // Seconds between the pictures on the games console.
    float ConsoleImageChangeInterval = 5;
    std::vector<Platform::Picture> ConsoleImages;
    TimeParametr HintTime;
    SomeParametr ShowerParam;
    Tofkin::EnviromentEnum EnviromentConfig = Tofkin::EnviromentEnum::Playroom;
};

}

namespace Config::TofkinConfig::Enviroment {

struct EnviromentConfig {
    static void Describe(Fields<EnviromentConfig>& fields);

    TofkinConfig::PlayRoom PlayRoom;
};

}

namespace Config::TofkinConfig::InteractiveBird {

// Seconds from entering a room until a bird visits.
struct EventPause {
    static void Describe(Fields<EventPause>& fields);

    Tofkin::EnviromentEnum RoomState{};
    int Pause = 0;
};

struct InteractiveBirdConfig {
    static void Describe(Fields<InteractiveBirdConfig>& fields);

    // Seconds that the bird's entrance takes.
    int BirdAppearTimePlayroom = 0;
    int BirdAppearTimeBathroom = 0;
    std::vector<EventPause> Pauses;
};

}

namespace Tofkin::Config::DayNight {

// The tint of the rooms.
struct ColorParameter {
    static void Describe(Fields<ColorParameter>& fields);

    Platform::Color Color{0, 0, 0, 0};
    bool Multiply = false;
};

struct DayNightShaderConfig {
    static void Describe(Fields<DayNightShaderConfig>& fields);

    ColorParameter ColorParameterDay;
    ColorParameter ColorParameterNight;
    // Seconds from one to the other.
    float Duration = 1;
};

}

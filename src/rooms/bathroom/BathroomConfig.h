#pragma once

#include "platform/Platform.h"
#include "platform/animation/Curve.h"

namespace Config::TofkinConfig::Bathroom {

// The washing tools. Times are in seconds and angles in degrees; the Tutor values hold during the tutorial.
struct BathroomConfig {
    static void Describe(Fields<BathroomConfig>& fields);

    float SoapRollTime = 0;
    float SoapReturnTime = 0;
    float SoapRotateAngle = 0;

    float SoapsudCreationTimeout = 0;
    // How many times one sud can grow.
    int SoapsudMaxLevel = 0;
    float SoapsudScaleTime = 0;
    float SoapsudFadingTime = 0;
    float SoapsudScaleStep = 0;
    // So many suds make the pet fully clean.
    int SoapsudCountForMaxPurity = 0;
    float SoapsudExperience = 0;
    float SoapsudTutorExperience = 0;

    Platform::Curve ShowerCurve;
    float ShowerReturnTime = 0;
    Vec3 ShowerIdleShift;
    float ShowerIdleTime = 0;
    // The height limit of the dragged shower.
    float ShowerYBorder = 0;
    float ShowerFinishDelay = 0;

    float CleanerRollTime = 0;
    float CleanerReturnTime = 0;
    float CleanerShakeTime = 0;
    float CleanerSwampTime = 0;
    float CleanerShakeTimeTutor = 0;
    float CleanerSwampTimeTutor = 0;
    float CleanerExperience = 0;
    float CleanerTutorExperience = 0;

    float BrushRollTime = 0;
    float BrushReturnTime = 0;
    float BrushDistance = 0;
    float BrushExperience = 0;
    float BrushTutorExperience = 0;
    int BrushMaxSteps = 0;
};

}

namespace Config::TofkinConfig::Coins {

// The coins for a whole job with one tool, and where they appear.
struct CoinsReward {
    static void Describe(Fields<CoinsReward>& fields);

    NAMED_MEMBER_ENUM(Type, Soap, Shower, Cleaner, Brush);

    Type RewardType{};
    Vec3 Place;
    int Amount = 0;
};

// The coins that fly up after washing.
struct CoinsConfig {
    static void Describe(Fields<CoinsConfig>& fields);

    // How many are shown, whatever was earned.
    int Amount = 0;
    float Distance = 0;
    float SpawnPause = 0;
    float FadeTime = 0;
    float FlightDistance = 0;
    float FlightTime = 0;
    float RotationTime = 0;
    std::vector<CoinsReward> Rewards;
};

}

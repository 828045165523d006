/*
 * Ties the keys of the configuration data to the members of the washing and coin settings. Each
 * line pairs a key with a member pointer, so a new setting needs a member in the header as well as
 * a line here. A key is a plain string that the compiler does not check against the member beside
 * it. Three of the washing values go through AddPositive instead of the plain Add.
 */
#include "rooms/bathroom/BathroomConfig.h"

#include "core/config/Checks.h"

using Tofkin::AddPositive;

namespace Config::TofkinConfig::Bathroom {

void BathroomConfig::Describe(Fields<BathroomConfig>& fields) {
    fields.Add("SoapRollTime", &BathroomConfig::SoapRollTime);
    fields.Add("SoapReturnTime", &BathroomConfig::SoapReturnTime);
    fields.Add("SoapRotateAngle", &BathroomConfig::SoapRotateAngle);
    AddPositive(fields, "SoapsudCreationTimeout", &BathroomConfig::SoapsudCreationTimeout);
    fields.Add("SoapsudMaxLevel", &BathroomConfig::SoapsudMaxLevel);
    fields.Add("SoapsudScaleTime", &BathroomConfig::SoapsudScaleTime);
    fields.Add("SoapsudFadingTime", &BathroomConfig::SoapsudFadingTime);
    fields.Add("SoapsudScaleStep", &BathroomConfig::SoapsudScaleStep);
    AddPositive(fields, "SoapsudCountForMaxPurity", &BathroomConfig::SoapsudCountForMaxPurity);
    fields.Add("SoapsudExperience", &BathroomConfig::SoapsudExperience);
    fields.Add("SoapsudTutorExperience", &BathroomConfig::SoapsudTutorExperience);
    fields.Add("ShowerCurve", &BathroomConfig::ShowerCurve);
    fields.Add("ShowerReturnTime", &BathroomConfig::ShowerReturnTime);
    fields.Add("ShowerIdleShift", &BathroomConfig::ShowerIdleShift);
    fields.Add("ShowerIdleTime", &BathroomConfig::ShowerIdleTime);
    fields.Add("ShowerYBorder", &BathroomConfig::ShowerYBorder);
    fields.Add("ShowerFinishDelay", &BathroomConfig::ShowerFinishDelay);
    fields.Add("CleanerRollTime", &BathroomConfig::CleanerRollTime);
    fields.Add("CleanerReturnTime", &BathroomConfig::CleanerReturnTime);
    // How long a dragged cleaner has to stay on a face object before that comes loose. Leaving
    // earlier starts the wait over.
    fields.Add("CleanerShakeTime", &BathroomConfig::CleanerShakeTime);
    // The length of both the shrinking and the flight into the cleaner, which run side by side.
    fields.Add("CleanerSwampTime", &BathroomConfig::CleanerSwampTime);
    // FaceObject::Init picks this pair while TuttorialComplete is false, once for each object, so
    // a tutorial that ends later does not change objects already placed.
    fields.Add("CleanerShakeTimeTutor", &BathroomConfig::CleanerShakeTimeTutor);
    fields.Add("CleanerSwampTimeTutor", &BathroomConfig::CleanerSwampTimeTutor);
    fields.Add("CleanerExperience", &BathroomConfig::CleanerExperience);
    fields.Add("CleanerTutorExperience", &BathroomConfig::CleanerTutorExperience);
    fields.Add("BrushRollTime", &BathroomConfig::BrushRollTime);
    fields.Add("BrushReturnTime", &BathroomConfig::BrushReturnTime);
    fields.Add("BrushDistance", &BathroomConfig::BrushDistance);
    fields.Add("BrushExperience", &BathroomConfig::BrushExperience);
    fields.Add("BrushTutorExperience", &BathroomConfig::BrushTutorExperience);
    AddPositive(fields, "BrushMaxSteps", &BathroomConfig::BrushMaxSteps);
}

}

namespace Config::TofkinConfig::Coins {

void CoinsReward::Describe(Fields<CoinsReward>& fields) {
    // The key by which FindReward picks a row. With two rows of the same type, the first one
    // counts.
    fields.Add("RewardType", &CoinsReward::RewardType);
    fields.Add("Place", &CoinsReward::Place);
    // The pay for 100 percent; a smaller share is scaled down and rounded up to a whole coin.
    fields.Add("Amount", &CoinsReward::Amount);
}

void CoinsConfig::Describe(Fields<CoinsConfig>& fields) {
    fields.Add("Amount", &CoinsConfig::Amount);
    fields.Add("Distance", &CoinsConfig::Distance);
    // Waited after each coin, so 5 coins with a pause of 0.1 appear over 0.4 seconds.
    fields.Add("SpawnPause", &CoinsConfig::SpawnPause);
    fields.Add("FadeTime", &CoinsConfig::FadeTime);
    fields.Add("FlightDistance", &CoinsConfig::FlightDistance);
    fields.Add("FlightTime", &CoinsConfig::FlightTime);
    fields.Add("RotationTime", &CoinsConfig::RotationTime);
    fields.Add("Rewards", &CoinsConfig::Rewards);
}

}

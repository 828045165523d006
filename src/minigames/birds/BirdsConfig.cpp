/*
 * Reads the game's settings by name and makes a faster copy of them for a round. The Describe
 * methods bind keys of the config data to fields, so the key strings must match the data.
 * UpdateConfig divides the times by the level's GameSpeedMultiplier and leaves the rest as read.
 */
#include "minigames/birds/BirdsConfig.h"

#include "core/config/Checks.h"

using Tofkin::AddPositive;

namespace Config::Minigames::Birds {

void BirdsLevel::Describe(Fields<BirdsLevel>& fields) {
    // Divides the times in UpdateConfig, where zero would make them infinite.
    AddPositive(fields, "GameSpeedMultiplier", &BirdsLevel::GameSpeedMultiplier);
    // A chick may come up only while fewer holes than this are taken.
    fields.Add("BirdStepCount", &BirdsLevel::BirdStepCount);
    fields.Add("BirdScore", &BirdsLevel::BirdScore);
    fields.Add("BalloonSoftReward", &BirdsLevel::BalloonSoftReward);
    fields.Add("CompletionReward", &BirdsLevel::CompletionReward);
    // UpdateConfig leaves it alone, so a faster level doesn't shorten its round.
    fields.Add("CompletionTime", &BirdsLevel::CompletionTime);
    fields.Add("BirdWeight", &BirdsLevel::BirdWeight);
    fields.Add("BalloonWeight", &BirdsLevel::BalloonWeight);
    // The limit of balloons alive at once, those with a falling gift included.
    fields.Add("BalloonStepCount", &BirdsLevel::BalloonStepCount);
    fields.Add("RedBalloonWeight", &BirdsLevel::RedBalloonWeight);
    fields.Add("GreenBalloonWeight", &BirdsLevel::GreenBalloonWeight);
    fields.Add("BombBalloonWeight", &BirdsLevel::BombBalloonWeight);
}

void HolePause::Describe(Fields<HolePause>& fields) {
    fields.Add("Min", &HolePause::Min);
    fields.Add("Max", &HolePause::Max);
}

void ShakeParams::Describe(Fields<ShakeParams>& fields) {
    fields.Add("Duration", &ShakeParams::Duration);
    fields.Add("Strength", &ShakeParams::Strength);
    fields.Add("Vibrato", &ShakeParams::Vibrato);
    fields.Add("Randomness", &ShakeParams::Randomness);
}

void BirdsConfig::Describe(Fields<BirdsConfig>& fields) {
    AddPositive(fields, "GameStepTime", &BirdsConfig::GameStepTime);
    fields.Add("ImmortalTime", &BirdsConfig::ImmortalTime);
    fields.Add("SweetFlightTime", &BirdsConfig::SweetFlightTime);
    fields.Add("RewardTime", &BirdsConfig::RewardTime);
    fields.Add("BirdShowTime", &BirdsConfig::BirdShowTime);
    fields.Add("BirdAwaitTime", &BirdsConfig::BirdAwaitTime);
    fields.Add("BirdEatTime", &BirdsConfig::BirdEatTime);
    fields.Add("BirdHideTime", &BirdsConfig::BirdHideTime);
    fields.Add("BirdSadHideTime", &BirdsConfig::BirdSadHideTime);
    fields.Add("BarChangeTime", &BirdsConfig::BarChangeTime);
    fields.Add("BalloonShowTime", &BirdsConfig::BalloonShowTime);
    fields.Add("BalloonFlightTime", &BirdsConfig::BalloonFlightTime);
    fields.Add("BalloonTearTime", &BirdsConfig::BalloonTearTime);
    fields.Add("BoxFallTime", &BirdsConfig::BoxFallTime);
    fields.Add("CoinFlightTime", &BirdsConfig::CoinFlightTime);
    // Needs at least as many entries as there are holes, or EventController::UpdateConfig throws.
    fields.Add("HolePauses", &BirdsConfig::HolePauses);
    // A new game's hearts, capped at BirdsController::MaxMistakesCount: 7 would give 5.
    fields.Add("FatalMistakesCount", &BirdsConfig::FatalMistakesCount);
    fields.Add("SweetFlightTimeParameter", &BirdsConfig::SweetFlightTimeParameter);
    fields.Add("EndGamePause", &BirdsConfig::EndGamePause);
    fields.Add("TutorialSweetTime", &BirdsConfig::TutorialSweetTime);
    fields.Add("TutorialBirdTime", &BirdsConfig::TutorialBirdTime);
    fields.Add("ShakeParams", &BirdsConfig::ShakeParams);
    fields.Add("Levels", &BirdsConfig::Levels);
}

// `config` must be the settings as read, not an earlier result, or the speeds multiply: 1.5 and
// then 2 would run at 3. Levels is copied too, since balloons pick their type by the weights in
// the copy.
void BirdsConfig::UpdateConfig(const BirdsConfig& config, float multiplier) {
    *this = config;
    // A time left out of this list keeps normal speed. At multiplier 1.5, a BirdAwaitTime of 3
    // becomes 2.
    for (float* time : {&GameStepTime, &ImmortalTime, &SweetFlightTime, &RewardTime, &BirdShowTime, &BirdAwaitTime,
                        &BirdEatTime, &BirdHideTime, &BirdSadHideTime, &BarChangeTime, &BalloonShowTime,
                        &BalloonFlightTime, &BalloonTearTime, &BoxFallTime, &CoinFlightTime})
        *time /= multiplier;
    for (HolePause& pause : HolePauses)
        pause = {pause.Min / multiplier, pause.Max / multiplier};
}

}

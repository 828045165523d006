#include "core/state/GameState.h"

#include "core/config/Checks.h"
#include "economy/purchases/ConfigPurchases.h"
#include "platform/data/Localization.h"

#include <algorithm>

using Tofkin::Require;

namespace Config::TofkinConfig::RateApp {

void RateAppConfig::Describe(Fields<RateAppConfig>& fields) {
    fields.Add("Level", &RateAppConfig::Level);
    fields.Add("AlbumBlock", &RateAppConfig::AlbumBlock);
}

}

namespace Tofkin::GameState {

void GameState::Describe(Fields<GameState>& fields) {
    fields.Add("Version", &GameState::Version);
    fields.Add("TuttorialComplete", &GameState::TuttorialComplete);
    fields.Add("MovieShown", &GameState::MovieShown);
    fields.Add("IsAnyPurchaseSucceeded", &GameState::IsAnyPurchaseSucceeded);
    fields.Add("Name", &GameState::Name);
    fields.Add("RateAppState", &GameState::RateAppState);
    fields.Add("CharacterParams", &GameState::CharacterParams);
    fields.Add("ItemsParams", &GameState::ItemsParams);
    fields.Add("Money", &GameState::Money);
    fields.Add("UpgradeParams", &GameState::UpgradeParams);
    fields.Add("MinigamesParams", &GameState::MinigamesParams);
    fields.Add("AlbumParams", &GameState::AlbumParams);
    fields.Add("LastGameEnd", &GameState::LastGameEnd);
    fields.Add("CurrentOffer", &GameState::CurrentOffer);
}

GameState::GameState(bool firstInit) {
    if (!firstInit)
        return;
    Money.AddMoney(Currencies::Soft, 50);
    Money.AddMoney(Currencies::Hard, 10);
    Name = Localization::Get("TX0023_SETTINGS_TOBBO");
    InitUpgradesParams();
}

void GameState::Validate() const {
    const auto whole = [](const auto& list) {
        return std::ranges::all_of(list, [](const auto& entry) { return entry != nullptr; });
    };
    Require(whole(ItemsParams.FoodParams.AvailableEat) && whole(ItemsParams.ChestsParams.AvailableChests) &&
                whole(UpgradeParams.TimeUpgrades) && whole(UpgradeParams.AvailableItems()),
            "a list of items holds a null");
    Require(!UpgradeParams.UpgradeState.empty(), "there are no rooms");
    Require(CharacterParams.Experience.Level >= 1, "the level is below 1");
    Require(!CurrentOffer || CurrentOffer->Settings, "the running offer has no settings");
}

void GameState::InitUpgradesParams() {
    using enum UpgardableItems::Categories;
    UpgradeParams.UpgradeState = {
        {EnviromentEnum::Playroom,
         {{Album_Playroom}, {Floor_Playroom}, {Rug_PlayRoom}, {Window_Playroom}, {Computer_Playroom}}},
        {EnviromentEnum::Kitchen, {{Tablecloth_Kitchen}, {Countertop_Kitchen}, {Wallpapers_Kitchen}, {Window_Kitchen}}},
        {EnviromentEnum::Bathroom, {{Bathtub_Bathroom}, {Floor_Bathroom}, {Wallpapers_Bathroom}, {Washbasin_Bathroom}}},
        {EnviromentEnum::Bedroom, {{Bed_Bedroom}, {Bedding_Bedroom}, {Lamp_Bedroom}, {Wallpapers_Bedroom}}},
    };
}

}

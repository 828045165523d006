/*
 * Fills the reward window of one level. Init sets the header, then walks the configured reward
 * categories and adds rows for what the level brings, and finally stretches the root to hold them.
 * Rows that can be followed are built by AddLink, which gives them a shared click path: close this
 * window, tell the listeners, then open the destination. The rows are only ever added, which is
 * why a window serves a single Init.
 */
#include "core/levels/GetLevelView.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/levels/LevelsConfig.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Text.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"
#include "rooms/house/Playroom.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/market/FoodMarketView.h"
#include "rooms/viewers/ItemViewer.h"
#include "ui/UiController.h"
#include "ui/widgets/Feedback.h"

namespace Tofkin::UI::View {

namespace {
constexpr char KeyStickerPackOne[] = "TX0344_COLLECT_STIKERS";
constexpr char KeyStickerPacksMany[] = "TX0044_LEVEL_REWARD_PACK_01";
constexpr int LastLevelWithHint = 4;
}

void LevelRewardItemView::Describe(Fields<LevelRewardItemView>& fields) {
    fields.Add("_button", &LevelRewardItemView::Button);
}

void LevelRewardItemViewCustom::Describe(Fields<LevelRewardItemViewCustom>& fields) {
    fields.Base<LevelRewardItemView>();
    fields.Add("_text", &LevelRewardItemViewCustom::Text).Required();
    fields.Add("_image", &LevelRewardItemViewCustom::Image).Required();
    fields.Add("_arrowIcon", &LevelRewardItemViewCustom::_arrowIcon).Required();
}

void LevelRewardItemViewCustom::Start() {
    // Nothing is changed once the tutorial is over. Before that the row still shows its reward but
    // can't be followed, so the child isn't led away from the tutorial.
    if (GameStateProvider->GameState().TuttorialComplete)
        return;
    _arrowIcon->SetActive(false);
    Button->interactable = false;
    if (const auto listener = GetComponent<ButtonListener>())
        listener->SetEnabled(false);
}

void LevelRewardItemViewLocalized::Describe(Fields<LevelRewardItemViewLocalized>& fields) {
    fields.Base<LevelRewardItemView>();
    fields.Add("_textLocalizer", &LevelRewardItemViewLocalized::TextLocalizer);
}

void GetLevelView::Describe(Fields<GetLevelView>& fields) {
    fields.Add("_fader", &GetLevelView::_fader).Required();
    fields.Add("_textLevel", &GetLevelView::_textLevel).Required();
    fields.Add("_moneyText", &GetLevelView::_moneyText).Required();
    fields.Add("_currencyHard", &GetLevelView::_currencyHard).Required();
    fields.Add("_currencySoft", &GetLevelView::_currencySoft).Required();
    fields.Add("_rewardView", &GetLevelView::_rewardView).Required();
    fields.Add("_rewardViewStickers", &GetLevelView::_rewardViewStickers).Required();
    fields.Add("_rewardViewAge", &GetLevelView::_rewardViewAge).Required();
    fields.Add("_rewardViewFood", &GetLevelView::_rewardViewFood).Required();
    fields.Add("_infoPlate", &GetLevelView::_infoPlate).Required();
    fields.Add("_root", &GetLevelView::_root).Required();
}

void GetLevelView::SetCurrency(Currencies currency) {
    // Each icon is set on its own, so the one left on in the prefab doesn't matter.
    _currencyHard->SetActive(currency == Currencies::Hard);
    _currencySoft->SetActive(currency == Currencies::Soft);
}

void GetLevelView::HideWindow() {
    GetComponent<Window>()->Hide();
}

Ref<LevelRewardItemViewCustom> GetLevelView::AddLink(const Template& row, std::string text, Action follow) {
    // The template must carry a LevelRewardItemViewCustom with its button set, as both are used
    // unchecked.
    const auto view = row.Instantiate(_root)->GetComponent<LevelRewardItemViewCustom>();
    view->Text->text = std::move(text);
    view->Button->onClick.Add(this, [this, follow] {
        HideWindow();
        // Raised before the follow action, so whatever the listeners do comes before the
        // destination opens.
        OnWatchReward.Raise();
        follow();
    });
    return view;
}

void GetLevelView::AddStickers(int packs) {
    // Without packs there is neither a row nor a sticker check on closing.
    if (packs < 1)
        return;
    const auto openAlbum = [this] {
        // The room is changed before the album is opened on top of it.
        EnvironmentStateController->ChangeState(EnviromentEnum::Playroom);
        UiController->ShowWindow(PrefabProviderProxy->PrefabProvider().AlbumView);
    };
    const std::string pattern = Localize(packs == 1 ? KeyStickerPackOne : KeyStickerPacksMany);
    AddLink(_rewardViewStickers, Localization::Fill(pattern, std::to_string(packs)), {this, openAlbum});
    // Tied to the closing and not to the row, so the stickers are checked even if the child
    // ignores the link. The album is looked up only then, and there may be none in the scene.
    GetComponent<Window>()->Close.Add(this, [] {
        if (const auto album = Scenes::FindComponent<Environment::Album>())
            album->CheckStickers();
    });
}

void GetLevelView::AddFoodStore(int level) {
    const auto& stores = ConfigProviderProxy->ConfigProvider().EatConfig->FoodStores;
    // Only a store that opens at exactly this level counts, and only the first one if several do.
    // Stores that opened earlier are not listed again.
    const auto store = std::ranges::find(stores, level, &FoodStoreSettings::UnlockLevel);
    if (store == stores.end())
        return;
    // Store ids count from 1 and the market view takes an index from 0, so store 3 opens as index
    // 2. The number is captured by value because the click comes long after this method has
    // returned.
    const auto openStore = [this, index = store->Id - 1] {
        const PrefabProvider& prefabs = PrefabProviderProxy->PrefabProvider();
        // The square is opened first so that the market lies above it.
        UiController->ShowWindow(prefabs.FoodSquareWindow);
        UiController->ShowWindow<FoodMarket::FoodMarketView>(prefabs.FoodMarketWindow)->Init(index);
    };
    AddLink(_rewardViewFood, store->LocalizedName(), {this, openStore})->Image->picture = store->StoreSprite;
}

template <class Item> void GetLevelView::AddItem(const Item& item) {
    // The lambda holds its own copy of the item, since the reference belongs to the loop in Init
    // and the click comes later.
    const auto view = [this, item] { ItemViewer->ViewItem(item, false); };
    AddLink(_rewardView, ItemViewer->GetItemName(item), {this, view})->Image->picture = ItemViewer->GetItemIcon(item);
}

void GetLevelView::Init(const Config::Level& level) {
    // At level 5 a preview of level 7 is marked, while levels up to 5 are not.
    _fader->SetActive(GameStateProvider->CurrentLevel() < level.LevelVal);
    _textLevel->text = std::to_string(level.LevelVal);
    _moneyText->text = std::to_string(level.Money);
    SetCurrency(level.Currency);

    const ConfigProvider& config = ConfigProviderProxy->ConfigProvider();
    // The config decides both which categories are shown and the order of their rows; a category
    // that isn't listed there gets no row, even if the level brings something of it.
    for (const GettingLevel::Categories category : config.LevelsConfig->Rewards) {
        switch (category) {
        case GettingLevel::Categories::StickerBoosters:
            AddStickers(level.StickersBoosters);
            break;
        case GettingLevel::Categories::Food:
            AddFoodStore(level.LevelVal);
            break;
        case GettingLevel::Categories::CustomizationItems:
            for (const auto& item : config.CustomizationItemsConfig->Items())
                if (item->LevelUnblock == level.LevelVal)
                    AddItem(item);
            break;
        case GettingLevel::Categories::EnvironmentItems:
            for (const auto& item : config.UpgradableItemsConfig->CustomizationItems)
                if (item->Level == level.LevelVal)
                    AddItem(item);
            break;
        case GettingLevel::Categories::AgeIncrease:
            if (level.IncreaseAge)
                _rewardViewAge.Instantiate(_root);
            break;
        }
    }
    // Must run before the plate is added, or the plate would be counted as a row and make the root
    // higher.
    GrowToFitRows();
    if (level.LevelVal <= LastLevelWithHint)
        _infoPlate.Instantiate(_root);
}

void GetLevelView::GrowToFitRows() {
    const auto layout = _root->GetComponent<Platform::VerticalLayout>();
    float height = layout->padding.Total().y;
    // There is one gap fewer than there are rows; the maximum keeps an empty root from getting a
    // negative gap.
    height += layout->spacing.y * static_cast<float>(std::max(_root->ChildCount() - 1, 0));
    // Counts every child of the root, including those that were already there before Init.
    for (const Ref<Node>& row : _root->Children())
        height += row->GetRect().size.y;
    const Vec2 size = _root->GetRect().size;
    // Only ever grows. With a padding of 40, a spacing of 10 and three rows of 100, the height
    // needed is 40 + 20 + 300 = 360: a root of 300 becomes 360, and one of 500 stays as it is.
    _root->SetSize({size.x, std::max(size.y, height)});
}

}

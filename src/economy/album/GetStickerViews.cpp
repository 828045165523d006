/*
 * Plays the turning over of new stickers, card by card. The pack window takes one pack off the
 * game state, draws its results and piles up a card for each, while the single window makes one
 * card from a result handed to it. A card goes from face down to turned to gone on two taps of the
 * same button, whose listener is swapped at each step. It raises an event at every step, and the
 * windows use these to show announcements, count coins and move on to the next card or close.
 */
#include "economy/album/GetStickerViews.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/needs/ActionsHandler.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumStickerRandomizer.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "presentation/animation/BaseAnimationController.h"
#include "rooms/ObjectSpawner.h"
#include "ui/UiController.h"
#include "ui/hud/CurrencyViews.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::UI::View::Album {

using namespace Config::Album;

namespace {

// The flags and states of animators/album/card.
constexpr const char* TriggerVertical = "Vertical";
// Flags and states are looked up by string, so the spelling has to stay exactly that of the
// animator.
constexpr const char* TriggerHorizontal = "Horisontal";
constexpr const char* TriggerDublicate = "Double";
constexpr const char* Layer = "Base Layer";
constexpr const char* FinishStateVertical = "Card_PortraitTurned";
constexpr const char* FinishStateHorizontal = "Card_LandscapeTurned";
constexpr const char* FinishStateDouble = "Hidden";

}

void TurningSticker::Describe(Fields<TurningSticker>& fields) {
    fields.Add("_button", &TurningSticker::Button).Required();
    fields.Add("_stickerObj", &TurningSticker::_stickerObj).Required();
    fields.Add("_stickerBack", &TurningSticker::_stickerBack).Required();
    fields.Add("_stickerFrontVertical", &TurningSticker::_stickerFrontVertical).Required();
    fields.Add("_stickerFrontHorizontal", &TurningSticker::_stickerFrontHorizontal).Required();
    fields.Add("_animationController", &TurningSticker::_animationController).Required();
    fields.Add("_fxRare", &TurningSticker::_fxRare).Required();
    fields.Add("_fxUncommon", &TurningSticker::_fxUncommon).Required();
    fields.Add("_textReward", &TurningSticker::_textReward).Required();
}

// Must run before the first tap, because Turn and Hide read the slot through a bare pointer that
// is null until now. Only the front that fits the slot's orientation gets the picture, and Turn
// picks its animation by the same flag.
void TurningSticker::SetOptions(const StickerFromPackResult& result) {
    _slot = result.Slot;
    _original = result.Original;
    _reward = result.DublicateReward;
    const auto front = _slot->Vertical ? _stickerFrontVertical : _stickerFrontHorizontal;
    front->picture = ObjectSpawner->GetStickerSprite(_slot->Id);
}

void TurningSticker::Start() {
    _stickerBack->SetActive(true);
    _stickerFrontVertical->GetNode().SetActive(false);
    _stickerFrontHorizontal->GetNode().SetActive(false);
    _fxRare->SetActive(false);
    _fxUncommon->SetActive(false);
    Button->onClick.Add(this, &TurningSticker::Turn);
}

void TurningSticker::Turn() {
    PlaySound(Sound::SFX0064_CardOpen);
    // With the listener gone, a second tap during the turn does nothing. Hide is attached only
    // once the finish state is entered.
    Button->onClick.Clear();
    OnStickerTurn.Raise();
    const Action turned{this, [this] { Button->onClick.Add(this, &TurningSticker::Hide); }};
    if (_slot->Vertical)
        Animate(TriggerVertical, FinishStateVertical, turned);
    else
        Animate(TriggerHorizontal, FinishStateHorizontal, turned);
    // At most one effect lights up, and a sticker of another rarity gets neither.
    _fxRare->SetActive(_slot->Rarity == Rarity::Rare);
    _fxUncommon->SetActive(_slot->Rarity == Rarity::Uncommon);
}

// Clearing the button first makes this run once per card. Both ways of leaving end by raising
// OnStickerHidden, which the windows wait for before they go on.
void TurningSticker::Hide() {
    Button->onClick.Clear();
    OnStickerHide.Raise();
    _fxRare->SetActive(false);
    _fxUncommon->SetActive(false);
    if (_original)
        HideOriginal();
    else
        HideDublicate();
}

void TurningSticker::HideOriginal() {
    PlaySound(Sound::SFX0021_CardOut);
    // An enabled animator could keep writing the pose that the tween is about to change.
    _animationController->Animator()->SetEnabled(false);
    // One full canvas width to the right of the controller's origin, in world space. With the
    // origin in the middle of a canvas 1920 wide, the edge is at 960 and the target at 1920, so
    // the card ends well outside.
    const Vec3 offScreen = UiController->GetNode().TransformPoint({UiController->CanvasSize().x, 0, 0});
    Tweens::Move(_stickerObj, offScreen, ConfigProviderProxy->AlbumConfig().TurningStickerHidingTime)
        .OnComplete({this, [this] { OnStickerHidden.Raise(); }});
}

void TurningSticker::HideDublicate() {
    PlaySound(Sound::SFX0052_Fireworks);
    _textReward->text = Ui::Common::GroupDigits(_reward);
    Animate(TriggerDublicate, FinishStateDouble, {this, [this] { OnStickerHidden.Raise(); }});
}

// The handler is keyed by layer and state together, such as "Base Layer.Hidden", so finishState is
// passed without its layer.
void TurningSticker::Animate(const char* flag, std::string_view finishState, Action finished) {
    _animationController->Handler[flag] = true;
    _animationController->Handler.AddEnterHandler(fmt::format("{}.{}", Layer, finishState), std::move(finished));
}

void GetStickerViewBase::Describe(Fields<GetStickerViewBase>& fields) {
    fields.Add("_textRare", &GetStickerViewBase::_textRare).Required();
    fields.Add("_textUncommon", &GetStickerViewBase::_textUncommon).Required();
}

Ref<TurningSticker> GetStickerViewBase::AddCard(const StickerFromPackResult& result, Ref<Node> root,
                                                Ref<Platform::Text> announcement) {
    const auto card = PrefabProviderProxy->PrefabProvider().TurningSticker.Instantiate<TurningSticker>(root);
    // Later siblings are drawn over earlier ones, so a new card goes beneath those already in the
    // same root.
    card->GetNode().SetAsFirstSibling();
    card->SetOptions(result);
    if (announcement)
        card->OnStickerTurn.Add(this, [this, announcement] {
            // Made transparent before it is activated, or it would flash at full strength before
            // the fade.
            announcement->color.a = 0;
            announcement->GetNode().SetActive(true);
            Tweens::Fade(announcement, 1, ConfigProviderProxy->AlbumConfig().RarityTextFadeInDuration);
        });
    return card;
}

Ref<Platform::Text> GetStickerViewBase::GetRarityText(Rarity rarity) const {
    return rarity == Rarity::Rare ? _textRare : rarity == Rarity::Uncommon ? _textUncommon : Ref<Platform::Text>();
}

void GetStickerViewBase::HideRarityTexts() {
    _textRare->GetNode().SetActive(false);
    _textUncommon->GetNode().SetActive(false);
}

void GetStickerPackView::Describe(Fields<GetStickerPackView>& fields) {
    fields.Base<GetStickerViewBase>();
    fields.Add("_roots", &GetStickerPackView::_roots).Required();
    fields.Add("_buttonPack", &GetStickerPackView::_buttonPack).Required();
    fields.Add("_textStickersCount", &GetStickerPackView::_textStickersCount).Required();
    fields.Add("_animator", &GetStickerPackView::_animator).Required();
    fields.Add("_textDublicate", &GetStickerPackView::_textDublicate).Required();
}

void GetStickerPackView::Start() {
    _textStickersCount->text = fmt::format("X{}", ConfigProviderProxy->AlbumConfig().StickersInPackCount);
    HideTexts();
    _animatedSoftView = PrefabProviderProxy->PrefabProvider().AnimatedSoftView.Instantiate<AnimatedSoftView>(GetNode());
    SetPackClick(true);
}

// Clears before adding, so repeated calls with true still leave a single listener.
void GetStickerPackView::SetPackClick(bool active) {
    _buttonPack->onClick.Clear();
    if (active)
        _buttonPack->onClick.Add(this, &GetStickerPackView::OnButtonPackClick);
}

void GetStickerPackView::OnButtonPackClick() {
    // Blocks further taps while cards lie on the screen, so that one tap spends one pack.
    // OnTurningStickerHidden allows them again after the last card.
    SetPackClick(false);
    PlaySound(Sound::SFX0063_Booster);
    GameStateProvider->GameState().AlbumParams.DecrementStickerPacks();
    ActionsHandler->Subject.OnNext(ActionEnum::StickersUnpack);
    _animator->SetTrigger(TriggerOpen);

    const std::vector<StickerFromPackResult> results = AlbumStickerRandomizer->GetStickersFromStickerPack();
    // Counts down from the highest place in use and then stays at 0. Five results on three roots
    // take places 2, 1, 0, 0, 0, and two results take 1, 0. The first result is thus on top, and
    // AddCard slides the surplus under the lowest.
    size_t place = std::min(results.size(), _roots.size());
    for (const StickerFromPackResult& result : results) {
        place -= place > 0;
        const auto card =
            AddCard(result, _roots.at(place), result.Original ? GetRarityText(result.Slot->Rarity) : _textDublicate);
        // The result is captured by value, since the vector it comes from is gone when the card is
        // tapped. Texts vanish as the card starts to leave, before the next one can announce
        // itself.
        card->OnStickerHide.Add(this, [this, result] {
            HideTexts();
            if (!result.Original)
                _animatedSoftView->AddValue(result.DublicateReward);
        });
        card->OnStickerHidden.Add(this, [this, card] { OnTurningStickerHidden(card); });
        // The list is still empty only for the first card, so just the top one can be tapped.
        card->Button->SetEnabled(_stickers.empty());
        _stickers.push_back(card);
    }
}

void GetStickerPackView::OnTurningStickerHidden(const Ref<TurningSticker>& card) {
    // The reference passed in is to the listener's own copy, so erasing the list's entry does not
    // invalidate it.
    std::erase(_stickers, card);
    card->GetNode().Destroy();
    if (!_stickers.empty()) {
        _stickers.front()->Button->SetEnabled(true);
    } else if (GameStateProvider->GameState().AlbumParams.StickerPackCount() > 0) {
        // The count was already lowered when the pack was tapped. With two packs, the first leaves
        // 1 and the pack is shown again, and the second leaves 0 and the window closes.
        _animator->SetTrigger(TriggerShowPack);
        SetPackClick(true);
    } else {
        GetComponent<Window>()->Hide();
        OnAutomaticClose();
    }
}

void GetStickerPackView::HideTexts() {
    HideRarityTexts();
    _textDublicate->GetNode().SetActive(false);
}

void GetStickerView::Describe(Fields<GetStickerView>& fields) {
    fields.Base<GetStickerViewBase>();
    fields.Add("_root", &GetStickerView::_root).Required();
}

// A duplicate gets no announcement here, unlike in the pack window. The window closes on
// OnStickerHidden, which comes for new stickers and duplicates alike.
void GetStickerView::Init(const StickerFromPackResult& sticker) {
    HideRarityTexts();
    AddCard(sticker, _root, sticker.Original ? GetRarityText(sticker.Slot->Rarity) : Ref<Platform::Text>())
        ->OnStickerHidden.Add(GetComponent<Window>(), &Window::Hide);
}

}

/*
 * Holds the code of several small, independent interface components: the audio switches, the age
 * stars, the thought bubble, the potion button, the version label and the full-screen background.
 * They share no state. Each reads what it needs from a service or its content fields when its node
 * wakes, starts or is enabled, or when its owner calls it.
 */
#include "ui/hud/SmallViews.h"

#include "core/state/GameStateProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/data/Localization.h"
#include "platform/device/App.h"
#include "rooms/market/ItemInfoButton.h"
#include "ui/UiController.h"

namespace Tofkin::UI::View {

void SettingsView::Describe(Fields<SettingsView>& fields) {
    fields.Add("Sound", &SettingsView::Sound).Required();
    fields.Add("Music", &SettingsView::Music).Required();
}

void SettingsView::Awake() {
    // The switches take the stored settings before the handlers are added, so this setup doesn't
    // write them back.
    Sound->SetOn(AudioSettings::IsSoundOn());
    Music->SetOn(AudioSettings::IsMusicOn());
    Sound->onValueChanged.Add(this, [](bool on) { AudioSettings::ChangeSoundSetting(on); });
    Music->onValueChanged.Add(this, [](bool on) { AudioSettings::ChangeMusicSettings(on); });
}

void AgeStars::Describe(Fields<AgeStars>& fields) {
    fields.Add("_stars", &AgeStars::_stars);
}

// Runs at each enabling, so the stars catch up with an age that changed while they were hidden.
// Age 1 shows none and age 3 the first two; ages beyond the list light them all.
void AgeStars::OnEnable() {
    for (int i = 0; i < std::ssize(_stars); ++i)
        _stars[i]->SetActive(i < GameStateProvider->Age() - 1);
}

void ParametrHintView::Describe(Fields<ParametrHintView>& fields) {
    fields.Add("_image", &ParametrHintView::Sprite);
    fields.Add("_slotDeltaValue", &ParametrHintView::_slotDeltaValue);
    fields.Add("Happiness", &ParametrHintView::Happiness);
    fields.Add("Fatigue", &ParametrHintView::Fatigue);
    fields.Add("Purity", &ParametrHintView::Purity);
    fields.Add("BubleAgePos", &ParametrHintView::BubleAgePos).Required();
}

void ParametrHintView::SetAgePos(int age, Ref<Node> currentSlot) {
    // Ages outside the list use its nearest end: with four places, age 0 takes the first and age 9
    // the fourth. The list needs at least one entry, or at() throws.
    const Vec2 place = BubleAgePos.at(std::min<size_t>(std::max(age, 1), BubleAgePos.size()) - 1);
    const float height = currentSlot ? currentSlot->Position().y : 0;
    // The slot's height is in world units and is scaled to the canvas: at the default 30, a slot
    // at height 2 lifts the bubble by 60.
    GetNode().SetLocalPosition({place.x, place.y + height * _slotDeltaValue, 0});
}

void FastUsageView::Describe(Fields<FastUsageView>& fields) {
    fields.Add("_countText", &FastUsageView::CountText);
    fields.Add("ItemImage", &FastUsageView::ItemImage);
    fields.Add("CurrencyHard", &FastUsageView::CurrencyHard);
    fields.Add("CurrencySoft", &FastUsageView::CurrencySoft);
    fields.Add("Button", &FastUsageView::Button);
    fields.Add("_infoButton", &FastUsageView::_infoButton);
}

void FastUsageView::InitIfo(std::shared_ptr<Eat::Eatable> product, FoodMarket::PotionCallback callback) {
    if (_infoButton)
        _infoButton->Init(std::move(product), std::move(callback));
}

}

void Tofkin::VersionLabel::Replace() {
    // Taken by reference, so the filled text overwrites the template on the node. Both Start and
    // OnEnable come here, and a later call works on text that is already filled.
    std::string& text = GetComponent<Platform::Text>()->text;
    text = Localization::Fill(text, Platform::App::Version());
}

// Moves the node under the window manager's node for a moment, with its local pose kept, to have
// its rectangle worked out against that one. Size and position are read there and applied after
// the return, since they would otherwise follow the real parent again. The sibling index is read
// before leaving and restored last, because reparenting loses the node's place in the drawing
// order.
void Assets::Scripts::Controllers::Ui::FullScreenBackground::Start() {
    Node& node = GetNode();
    const Ref<Node> parent = node.Parent();
    const int index = node.SiblingIndex();
    node.SetParent(UiController->GetNode(), Platform::Keep::LocalPose);
    const Vec2 size = node.GetRect().size;
    const Vec3 position = node.Position();
    node.SetParent(parent);
    node.SetSize(size);
    node.SetPosition(position);
    node.SetSiblingIndex(index);
}

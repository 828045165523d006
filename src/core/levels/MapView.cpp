/*
 * Holds the map window's parts and the small visual changes of its buttons, while MapController
 * decides when they happen. MapView passes itself to that controller on waking, so its references
 * must be filled in by then. Each button can switch its look at once or fade into it, and a fade
 * ends by calling the instant version, which leaves both ways in the same active state. The
 * advertising banner is off while the map is enabled.
 */
#include "core/levels/MapView.h"

#include "core/levels/MapController.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"
#include "promo/game/BannerPlacer.h"
#include "ui/Localizers.h"
#include "ui/widgets/ToggleWithClick.h"

namespace Tofkin {

void MapButtonView::Describe(Fields<MapButtonView>& fields) {
    fields.Add("Level", &MapButtonView::Level);
    fields.Add("Button", &MapButtonView::Button).Required();
    fields.Add("BearPosition", &MapButtonView::BearPosition).Required();
    fields.Add("SingleChest", &MapButtonView::SingleChest).Required();
    fields.Add("FirstChest", &MapButtonView::FirstChest).Required();
    fields.Add("SecondChest", &MapButtonView::SecondChest).Required();
    fields.Add("_marker", &MapButtonView::_marker).Required();
    fields.Add("_textLevel", &MapButtonView::_textLevel).Required();
    fields.Add("_bgReceived", &MapButtonView::_bgReceived).Required();
    fields.Add("_bgNotReceived", &MapButtonView::_bgNotReceived).Required();
}

void MapButtonView::Awake() {
    // The label follows Level, so the number is set in one place for both the text and the lookup
    // in ButtonOf.
    _textLevel->text = std::to_string(Level);
}

void MapButtonView::SetMarkerActive(bool active) {
    _marker->GetNode().SetActive(active);
}

// The marker is made active first even when it is to vanish, since an inactive node would not show
// the fade. The alpha starts at the opposite end: 0 to 1 when appearing, 1 to 0 when vanishing,
// after which the node is switched off.
void MapButtonView::FadeMarker(bool active, float duration) {
    SetMarkerActive(true);
    _marker->color.a = active ? 0 : 1;
    Tweens::Fade(_marker, active ? 1 : 0, duration).OnComplete({this, [=, this] { SetMarkerActive(active); }});
}

void MapButtonView::SetTextLevelColor(Color color, float duration) {
    if (duration <= 0)
        _textLevel->color = color;
    else
        Tweens::Tint(_textLevel, color, duration);
}

void MapButtonView::SetBgReceived(bool received) {
    _bgReceived->GetNode().SetActive(received);
    _bgNotReceived->GetNode().SetActive(!received);
}

// The background of a level ahead stays visible beneath while the new one fades in, so there is no
// gap between them. SetBgReceived(true) removes it at the end.
void MapButtonView::SetBgReceived(float duration) {
    _bgReceived->GetNode().SetActive(true);
    _bgReceived->color.a = 0;
    Tweens::Fade(_bgReceived, 1, duration).OnComplete({this, [this] { SetBgReceived(true); }});
}

void MapInfoView::Describe(Fields<MapInfoView>& fields) {
    fields.Add("NameEditButton", &MapInfoView::NameEditButton).Required();
    fields.Add("Name", &MapInfoView::Name).Required();
    fields.Add("Size", &MapInfoView::Size).Required();
    fields.Add("Level", &MapInfoView::Level).Required();
    fields.Add("Stickers", &MapInfoView::Stickers).Required();
    fields.Add("XpBonus", &MapInfoView::XpBonus).Required();
    fields.Add("BonusText", &MapInfoView::BonusText).Required();
}

void MapView::Describe(Fields<MapView>& fields) {
    fields.Add("ScrollRect", &MapView::ScrollRect).Required();
    fields.Add("Buttons", &MapView::Buttons).Required();
    fields.Add("Bear", &MapView::Bear).Required();
    fields.Add("CloudRoots", &MapView::CloudRoots).Required();
    fields.Add("Clouds", &MapView::Clouds).Required();
    fields.Add("Fader", &MapView::Fader).Required();
    fields.Add("OptionsPanel", &MapView::OptionsPanel).Required();
    // The two heights and the time are plain numbers that default to 0, so unlike the references
    // they are not required.
    fields.Add("StartPos", &MapView::StartPos);
    fields.Add("EndPos", &MapView::EndPos);
    fields.Add("MoveTime", &MapView::MoveTime);
    fields.Add("OptionsButton", &MapView::OptionsButton).Required();
    fields.Add("InfoButton", &MapView::InfoButton).Required();
    fields.Add("OptionsTab", &MapView::OptionsTab).Required();
    fields.Add("InfoTab", &MapView::InfoTab).Required();
    fields.Add("InfoView", &MapView::InfoView).Required();
    fields.Add("PanelCloseButton", &MapView::PanelCloseButton).Required();
    fields.Add("BarHideFader", &MapView::BarHideFader).Required();
}

// Compares levels instead of using the index, so the buttons may be listed in any order. If two
// share a level, the first is returned.
MapButtonView& MapView::ButtonOf(int level) const {
    for (const Ref<MapButtonView>& button : Buttons)
        if (button->Level == level)
            return *button;
    throw std::out_of_range(fmt::format("The map has no button for level {}", level));
}

void MapView::Awake() {
    MapController->Init(this);
}

void MapView::OnEnable() {
    // A scene may have no banner placer, so the instance is tested here and in OnDisable.
    if (BannerPlacer::Instance)
        BannerPlacer::Instance->SetActiveBanner(false);
}

// Tied to disabling and not to a button, so the banner returns whichever way the window goes away.
void MapView::OnDisable() {
    if (BannerPlacer::Instance)
        BannerPlacer::Instance->SetActiveBanner(true);
}

}

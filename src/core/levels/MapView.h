#pragma once

#include "base/di/Dependency.h"

namespace Platform {
class Button;
class Image;
class ScrollView;
class Text;
}
namespace Controllers::Ui {
class ToggleWithClick;
}
namespace VendraUi::Localization {
class UiTextCodeLocalizer;
}

namespace Tofkin {

class MapController;

// One level on the map.
class MapButtonView : public Component {
public:
    static void Describe(Fields<MapButtonView>& fields);

    // The marker shows the current level.
    void SetMarkerActive(bool active);
    void FadeMarker(bool active, float duration);
    // At once without a duration.
    void SetTextLevelColor(Color color, float duration = 0);
    void SetBgReceived(bool received);
    // Fades from the look of a level ahead to that of a reached one.
    void SetBgReceived(float duration);

    int Level = 0;
    Ref<Platform::Button> Button;
    Ref<Node> BearPosition;
    // One chest, or a pair.
    Ref<Platform::Image> SingleChest;
    Ref<Platform::Image> FirstChest;
    Ref<Platform::Image> SecondChest;

private:
    void Awake() override;

    Ref<Platform::Image> _marker;
    Ref<Platform::Text> _textLevel;
    Ref<Platform::Image> _bgReceived;
    Ref<Platform::Image> _bgNotReceived;
};

// The tab about the pet.
class MapInfoView : public Component {
public:
    static void Describe(Fields<MapInfoView>& fields);

    Ref<Platform::Button> NameEditButton;
    Ref<Platform::Text> Name;
    Ref<Platform::Text> Size;
    Ref<Platform::Text> Level;
    Ref<Platform::Text> Stickers;
    Ref<Platform::Text> XpBonus;
    Ref<VendraUi::Localization::UiTextCodeLocalizer> BonusText;
};

// Marks the tab with the switches.
class MapOptionView : public Component {};

// The parts of the map's window. It hands itself to the MapController as it wakes, and keeps the banner away.
class MapView : public SceneObject {
public:
    static void Describe(Fields<MapView>& fields);

    // Throws when the map has no such level.
    MapButtonView& ButtonOf(int level) const;

    // The path. The scroll's content, the buttons and the clouds' places are all anchored at the bottom.
    Ref<Platform::ScrollView> ScrollRect;
    std::vector<Ref<MapButtonView>> Buttons;
    Ref<Node> Bear;
    // One for each stage; the path can be scrolled up to it.
    std::vector<Ref<Node>> CloudRoots;
    Ref<Node> Clouds;
    // Stops fingers while the bear jumps.
    Ref<Node> Fader;

    // The panel slides between two anchored heights: StartPos is hidden and EndPos shown.
    Ref<Node> OptionsPanel;
    float StartPos = 0;
    float EndPos = 0;
    float MoveTime = 0;
    Ref<::Controllers::Ui::ToggleWithClick> OptionsButton;
    Ref<::Controllers::Ui::ToggleWithClick> InfoButton;
    Ref<Node> OptionsTab;
    Ref<Node> InfoTab;
    Ref<MapInfoView> InfoView;
    // Both slide it away.
    Ref<Platform::Button> PanelCloseButton;
    Ref<Platform::Button> BarHideFader;

    Dependency<Tofkin::MapController> MapController{this};

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}

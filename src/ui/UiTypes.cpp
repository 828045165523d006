/*
 * Hands the interface's component classes to the platform's type registry, a batch for each area:
 * windows, localization, widgets, loading, the main interface and small views. The includes supply
 * the class definitions that the lists name. The debug panel's classes are not among them:
 * RegisterDebugTypes in ui/debug registers those.
 */
#include "ui/UiTypes.h"

#include "ui/Localizers.h"
#include "ui/ReplayKitController.h"
#include "ui/UiController.h"
#include "ui/hud/CurrencyViews.h"
#include "ui/hud/ExperienceSlider.h"
#include "ui/hud/MainInterfaceView.h"
#include "ui/hud/SmallViews.h"
#include "ui/loading/SceneLoaders.h"
#include "ui/loading/StartLogoController.h"
#include "ui/widgets/AnimatedNumber.h"
#include "ui/widgets/Feedback.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/ToggleWithClick.h"
#include "ui/windows/NavigationButton.h"
#include "ui/windows/WindowViews.h"

namespace Tofkin {

void RegisterUiTypes() {
    using namespace Ui::Common;
    using namespace UI::View;
    using namespace VendraUi::Localization;
    Platform::RegisterTypes<UiController, Window, StandartWindow, StandardFadeInWindow, NavigationButton, EditNameView,
                            ErrorView, DataNoticeView, PermissionWindowView, StartLogoView>();
    Platform::RegisterTypes<LocalizationInitializer, UiTextLocalizer, UiTextCodeLocalizer, UiImageLocalizer>();
    // TouchTest needs the leading colons: inside Tofkin a plain UI would find Tofkin::UI first.
    Platform::RegisterTypes<SceneFader, Ui::SystemFaderRotator, ClickSound, PopIn, ButtonListener, AnimatedNumberText,
                            AnimatedSlider, TimerView, ToggleWithClick, ::UI::Common::TouchTest>();
    Platform::RegisterTypes<SceneLoader, DontDestroyObject, GameManager, LoadingScreen, AuthorizationController,
                            Controllers::Replay::ReplayKitController, Replay::ReplayKitButtonView>();
    // CurrencyInfoButton is written with its namespace because CurrencyViews.h brings its
    // neighbours into Tofkin, but not this class.
    Platform::RegisterTypes<MainInterfaceView, MainSliderView, CurrentRoomMark, ExperienceSlider, CurrencyView,
                            UI::View::Currency::CurrencyInfoButton, AnimatedSoftView, SoftByHardView>();
    Platform::RegisterTypes<SettingsView, AgeStars, ParametrHintView, FastUsageView, VersionLabel,
                            Assets::Scripts::Controllers::Ui::FullScreenBackground>();
}

}

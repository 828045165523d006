/*
 * Hands the package's types to the platform's type registry in a single call. The lists are
 * grouped by area: start-up, session, texts and links, windows, phone and code input, and
 * decorations. The function keeps no state of its own and only passes types on as template
 * arguments, so the includes above exist to make each listed name known here.
 */
#include "account/AccountTypes.h"

#include "account/boot/Boot.h"
#include "account/boot/GameConsoleWithScrollView.h"
#include "account/boot/SceneLoader.h"
#include "account/remote/GlimraLocalization.h"
#include "account/remote/Links.h"
#include "account/remote/RemoteConfig.h"
#include "account/session/GlimraAccessManager.h"
#include "account/session/SmsRetrieverManager.h"
#include "account/widgets/CustomKeyboard.h"
#include "account/widgets/Decorations.h"
#include "account/widgets/ImagesCarousel.h"
#include "account/widgets/InputFormatting.h"
#include "account/widgets/TextTimer.h"
#include "account/windows/GlimraSignInHandlerUI.h"
#include "account/windows/SettingsButtons.h"

namespace Solvex::Glimra {

void RegisterAccountTypes() {
    using Platform::RegisterTypes;
    // A type is known to this function only by being listed, so a new one needs its include above
    // and a place in one of these lists.
    RegisterTypes<Boot, SceneLoader, LoadingProgressBar, GameConsoleWithScrollView>();
    RegisterTypes<GlimraAccessManager, SmsRetrieverManager>();
    RegisterTypes<Links, RemoteConfigText, XmlConfigText, GlimraLocalization, LocalizedPhrase>();
    RegisterTypes<GlimraSignInHandlerUI, SignInWindowPresenter, InputWindowPresenter, NotifyWindowPresenter,
                  ProcessWindowPresenter, HelloWindowPresenter, DeleteAccountWindowPresenter,
                  OrientationChangeWindowPresenter, GlimraButton, DeleteAccountButton>();
    RegisterTypes<CustomKeyboard, KeyboardButton, PhoneNumberFormatting, CodeFormatter, TextCell, SubmitInputButton,
                  TextPlaceholder, TextTimer, EnterCodeShaking>();
    RegisterTypes<ImagesCarousel, CarouselItem, ButtonTextSwap, ClickableAgreementText, ClickablePrivacyText,
                  ClickableSupportText, StickyElement, StickyScrollView, StickySystem, GlimraTextButton>();
}

}

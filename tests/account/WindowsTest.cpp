/*
 * Tests the account windows at three depths. The first test calls the phone number and code
 * helpers with plain strings. The AccountWidgetsTest cases build small node trees from text or a
 * template, step frames and read the components back. The AccountWindowsTest cases boot the game,
 * script the replies of a test server for single paths, and drive the windows by taps, messages
 * and waits. A server path has to be stalled or scripted before the tap that leads to its call,
 * and restored before a later call is meant to succeed.
 */
#include "account/AccountTest.h"
#include "account/boot/Boot.h"
#include "account/boot/SceneLoader.h"
#include "account/remote/GlimraLocalization.h"
#include "account/widgets/ImagesCarousel.h"
#include "account/widgets/InputFormatting.h"
#include "app/GameTypes.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"
#include "platform/data/Localization.h"
#include "platform/net/Net.h"
#include "serve/SlowLink.h"
#include "support/EngineTest.h"

using namespace Solvex::Glimra;
using Platform::Orientation;
using Platform::ScreenOrientation;

namespace {

TEST(AccountTexts, PhoneNumbersAndCodes) {
    // A leading 7 or 8 is taken as the country digit and shown as +7, so the lone "8" gives just
    // "+7". Digits beyond the ten of the number are dropped: "916123456789" loses its final 89.
    const std::pair<const char*, const char*> numbers[] = {{"", ""},
                                                           {"8", "+7"},
                                                           {"79", "+7 (9"},
                                                           {"7916", "+7 (916"},
                                                           {"79161", "+7 (916) 1"},
                                                           {"89161234567", "+7 (916) 123-45-67"},
                                                           // Typed on after the mask's 7.
                                                           {"9161234567", "+7 (916) 123-45-67"},
                                                           {"916123456789", "+7 (916) 123-45-67"}};
    for (const auto& [digits, formatted] : numbers)
        EXPECT_EQ(PhoneNumber::FormatNumber(digits), formatted);

    // Twelve digits go in and eleven come out: the leading 0 is dropped and the 8 becomes +7. Five
    // digits give an empty string, and so do thirty, even with 1 and 40 passed in place of 11 and
    // 11.
    EXPECT_EQ(GlimraAcceessHelper::GetNumber("08 (916) 123-45-67", 11, 11, true), "+79161234567");
    EXPECT_EQ(GlimraAcceessHelper::GetNumber("12345", 11, 11, true), "");
    EXPECT_EQ(GlimraAcceessHelper::GetNumber(std::string(30, '9'), 1, 40, false), "");

    // A code is a string, so "0042" keeps its zeros. The run of five digits is passed over for the
    // run of six after it. Digits that touch a letter, Latin or Cyrillic, or an underscore don't
    // count as a code.
    const std::pair<const char*, const char*> messages[] = {
        {"Code: 0042.", "0042"}, {"12345 or 123456", "123456"}, {"a1234 код1234 12_34", ""}, {"", ""}};
    for (const auto& [message, code] : messages)
        EXPECT_EQ(InputWindowPresenter::CodeIn(message), code) << message;
}

class AccountWidgetsTest : public EngineTest {
protected:
    // Googletest makes a new fixture for each test, so this runs before each body, ahead of the
    // first Build with its component names.
    AccountWidgetsTest() { Tofkin::RegisterGameTypes(); }
};

// The order of the calls matters. Each refused Initialize must leave the API uninitialized, or the
// valid call after them would throw. With both arguments empty the message is about the Ip, so the
// host is checked first.
TEST_F(AccountWidgetsTest, TheApiRefusesToWorkUntilItIsInitializedOnce) {
    EXPECT_EQ(ErrorOf([] { PhoneLoginApi::GetSave("token").Result(); }), "PhoneLoginApi is not initialized");
    EXPECT_EQ(ErrorOf([] { PhoneLoginApi::Initialize("", ""); }), "PhoneLoginApi Ip not entered");
    EXPECT_EQ(ErrorOf([] { PhoneLoginApi::Initialize("host", ""); }), "PhoneLoginApi appId not entered");
    PhoneLoginApi::Initialize("host", "app");
    EXPECT_EQ(ErrorOf([] { PhoneLoginApi::Initialize("host", "app"); }), "PhoneLoginApi has already been initialized");
}

TEST_F(AccountWidgetsTest, TheStoredLanguageBeatsTheDevicesAndEveryPhraseHasBoth) {
    // Nothing has chosen a language yet, so the first label follows the device and shows the
    // Russian phrase.
    Platform::SystemInfo::Current().language = Platform::SystemLanguage::Russian;
    const char* label = "{Text: {}, LocalizedPhrase: {TranslationName: play}, GlimraLocalization: {}}";
    const auto first = Build(label)->GetComponent<Platform::Text>();
    EXPECT_EQ(first->text, "Играть");
    // German is neither of the two languages, and the labels fall back to English. The label that
    // exists already must change at once, and one built afterwards must show English too, although
    // the device still says Russian.
    GlimraLocalization::Instance->SetCurrentLang(Platform::SystemLanguage::German);
    EXPECT_EQ(first->text, "Play");
    EXPECT_EQ(Build(label)->GetComponent<Platform::Text>()->text, "Play");

    // Each row needs three cells with none of them empty, so a phrase that lacks a translation
    // fails here.
    for (const auto& row : Localization::ParseCsv(*Platform::Content::ReadText("text/Account.csv")))
        EXPECT_THAT(row, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Ne(""))));
}

// At every frame, and not only once the frames have come to rest: while they glide, the caption names the picture of
// the one nearer the middle, and when the greeting opens it names the one that is there already.
TEST_F(AccountWidgetsTest, TheCarouselsCaptionNamesThePictureInTheMiddle) {
    const Ref<Node> window = Build("template: account/hello-window");
    const auto carousel = window->GetComponentInChildren<ImagesCarousel>();
    const auto caption = window->Find("Sheet/CarouselCaption")->GetComponent<Platform::Text>();
    const auto items = window->GetComponentsInChildren<CarouselItem>();
    // An item whose image is disabled counts as infinitely far away, so it sorts behind the ones
    // that can be seen however near the middle its node lies.
    const auto fromTheMiddle = [](const Ref<CarouselItem>& item) {
        return item->GetComponent<Platform::Image>()->IsEnabled() ? std::abs(item->GetNode().LocalPosition().x)
                                                                  : INFINITY;
    };
    std::vector<std::string> shown;
    for (int opened = 0; opened < 3; ++opened) {
        carousel->Enable();
        for (int frame = 0; frame < 120; ++frame) {
            // A fresh copy is sorted in each frame, because the distances change as the items
            // glide.
            std::vector<Ref<CarouselItem>> nearest(items.begin(), items.end());
            std::ranges::sort(nearest, {}, fromTheMiddle);
            // Where the two cross, the one that is nearer may be either.
            if (fromTheMiddle(nearest[1]) - fromTheMiddle(nearest[0]) > 20) {
                const std::string picture = nearest[0]->GetComponent<Platform::Image>()->picture.Name();
                // The part after the last dash is the key: a picture name ending in "-picnic"
                // leads to the phrase "carousel_picnic". Without a dash, rfind gives npos, adding
                // one wraps it to 0, and the whole name is used.
                const std::string name = picture.substr(picture.rfind('-') + 1);
                ASSERT_EQ(caption->text, Phrases::Get("carousel_" + name))
                    << "opened " << opened << ", frame " << frame;
                // A name is noted only when it differs from the last one noted, so many frames of
                // one picture make a single entry.
                if (shown.empty() || shown.back() != name)
                    shown.push_back(name);
            }
            Step();
        }
        carousel->Disable();
        Run(2);
        // Closing the carousel must leave the images enabled, whichever of them were hidden while
        // it ran.
        for (const auto& item : items)
            EXPECT_TRUE(item->GetComponent<Platform::Image>()->IsEnabled());
    }
    // The list is not cleared between the three openings, so the order of the pictures has to hold
    // across each closing and reopening as well.
    EXPECT_THAT(shown, testing::ElementsAre("bedtime", "picnic", "bath", "bedtime", "picnic", "bath", "bedtime"));
}

TEST_F(AccountWidgetsTest, TheBarCreepsAndNeverMovesBack) {
    const Ref<Node> node =
        Build("{Image: {fillAmount: 0}, CanvasGroup: {}, LoadingProgressBar: {_progressBar: ., _canvasGroup: .}}");
    const auto bar = node->GetComponent<LoadingProgressBar>();
    // This is a reference to the image's own field, so each expectation below reads the current
    // value.
    const float& fill = node->GetComponent<Platform::Image>()->fillAmount;
    bar->SetProgress(0.8f, 0, 0.5f);
    bar->SetProgress(0.3f, 0, 1);
    // The first call maps 0.8 onto the range from 0 to 0.5, which makes 0.4. The second would give
    // 0.3, which is lower, and so must change nothing.
    EXPECT_FLOAT_EQ(fill, 0.4f);
    bar->Enable();
    Run(1);
    bar->Disable();
    Run(1);
    // Enabling starts the bar again from the bottom and it creeps up by itself for the first Run.
    // Had it gone on creeping after Disable, the second Run would have carried it beyond the
    // tolerance.
    EXPECT_NEAR(fill, 0.095, 0.005);
}

TEST_F(AccountWidgetsTest, AStickyCopyShowsOnceItsElementHasScrolledPast) {
    const Ref<Node> root = Build(R"(
Canvas: {}
children:
  View:
    size: [500, 500]
    ScrollView: {content: Page}
    StickyScrollView: {ScrollRect: ., StickyElement: Marked}
    children: {Page: {size: [500, 1500], children: {Marked: {StickyElement: {}}}}}
  Copy: {position: [0, 200], CanvasGroup: {}, StickySystem: {_stickyScrollView: View, _canvasGroup: .}}
)");
    // The page is 1000 taller than the view, so it has moved by 500 at position 0.5 and by 1000 at
    // position 0. Only the latter takes the marked element out of sight. As 0.5 comes after 0, the
    // copy must also hide again.
    for (const auto& [scrolledTo, alpha] : {std::pair{1.f, 0.f}, {0.f, 1.f}, {0.5f, 0.f}}) {
        root->GetComponentInChildren<Platform::ScrollView>()->SetNormalizedPosition({0, scrolledTo});
        Step(2);
        EXPECT_EQ(root->GetComponentInChildren<Platform::CanvasGroup>()->alpha, alpha) << scrolledTo;
    }
}

using AccountWindowsTest = AccountTest;

TEST_F(AccountWindowsTest, AWrongCodeShakesAndOnlyTheFirstSmsFillsTheCells) {
    Boot();
    RequestCode();
    WaitFor("CodeBack");
    const Ref<Node> cells = Find("CodeCells");
    // The message holds six digits, but the login call checked at the end carries only "9999": the
    // cells take the first four.
    Platform::SmsRetriever::Current().Deliver("Try 999999");
    float left = 0, right = 0;
    // The shake is measured by its extremes over 40 frames. Frames needn't fall exactly on the
    // peaks, hence the tolerance of 6 around 30.
    for (int frame = 0; frame < 40; ++frame, Step()) {
        left = std::min(left, cells->AnchoredPosition().x);
        right = std::max(right, cells->AnchoredPosition().x);
    }
    EXPECT_NEAR(left, -30, 6);
    EXPECT_NEAR(right, 30, 6);
    // This message arrives after the first has been used. It must neither refill the cells nor
    // send a second login call.
    ReceiveSms();
    Wait(1);
    ASSERT_EQ(Calls("/api/login/").size(), 1u);
    EXPECT_THAT(Calls("/api/login/")[0].body, testing::HasSubstr(R"("otp_code":"9999")"));
}

// Over a slow link a parent may give up on the code: back, and the phone window closed. The answer that comes later,
// while the child plays, must not sign in behind their back and start the game again under the child.
TEST_F(AccountWindowsTest, ASignInLeftBeforeTheServerAnsweredSignsNobodyInWhenTheAnswerComes) {
    Boot();
    int restarts = 0;
    const Subscription restarting = Solvex::Glimra::Boot::Instance->Restarted.Add(this, [&] { ++restarts; });
    // Stalled before the code arrives, so that the login call goes out and then hangs.
    server.web.Stall("/api/login/");
    RequestCode();
    ReceiveSms();
    // Leaving is only worth testing once the call is on its way; tapping back earlier would test a
    // sign-in that never began.
    WaitUntil("the login's call", [&] { return !Calls("/api/login/").empty(); });
    Lines("tap CodeBack\n tap PhoneClose");
    server.web.Restore("/api/login/");
    // With no transfer pending, the late answer has been received. The wait after it gives the
    // game time to act on it, were it going to.
    WaitUntil("the login's answer", [] { return Platform::Net::PendingTransfers().empty(); });
    Wait(2);
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(Session::IsSignedIn() || PhoneLogin::TokenLifeHelper::HasTokens());
    EXPECT_FALSE(Shows("HelloStart") || Shows("CodeBack"));

    // The server took that code, so the parent asks for another.
    Wait(Services::AccountServices::CodeSeconds + 1);
    SignIn();
    EXPECT_EQ(restarts, 1) << "a sign-in that the parent sees through starts the game again";
    EXPECT_TRUE(Session::IsSignedIn());
}

// Only the server's refusal says that a code is wrong. A code that it never checked leaves the window open with a word
// that says so, and nothing shakes: nothing answered where the server was, it failed, or it took the code and was
// silent until the time-out. Typed again, the code signs in.
TEST_F(AccountWindowsTest, OnlyTheServersRefusalSaysThatACodeIsWrong) {
    using Reply = Services::HttpsServer::Reply;
    // Counts over the whole log, so the figure adds up across all the codes typed in this test.
    const auto wrongs = [this] { return CountLogged("Analytics event: On Entered Wrong Otp Code"); };
    // Several codes are typed one after another, so the keys wait until the cells accept input
    // again after the previous answer.
    const auto type = [this](const std::string& code) {
        WaitUntil("the cells", [&] { return Find("CodeCells")->GetComponent<Platform::InputField>()->interactable; });
        for (const char digit : code)
            Lines(fmt::format("tap Key{}", digit));
    };
    const auto expectUnchecked = [&](const std::string& what, int wrongsBefore) {
        SCOPED_TRACE(what);
        // The limit of 70 has to be longer than the time-out of the silent case, which takes about
        // a minute.
        WaitUntil(
            "the answer", [&] { return Shows("UncheckedCode"); }, 70);
        EXPECT_FALSE(Shows("WrongCodeTop") || Shows("WrongCodeBottom"));
        EXPECT_EQ(wrongs(), wrongsBefore) << "no wrong code is counted";
        float farthest = 0;
        // Follows 30 frames after the notice appears. The farthest offset must be exactly 0, as
        // even a slight shake would look like a refusal.
        for (int frame = 0; frame < 30; ++frame, Step())
            farthest = std::max(farthest, std::abs(Find("CodeCells")->AnchoredPosition().x));
        EXPECT_EQ(farthest, 0) << "nothing shakes";
        // The window is still the one for the code, and the cells have been emptied so that the
        // code can be typed again.
        Lines("expect visible CodeBack\n expect text CodeCell1 \"\"");
        EXPECT_FALSE(Session::IsSignedIn() || PhoneLogin::TokenLifeHelper::HasTokens());
    };
    // The game speaks to the server through a link that can be cut, so that nothing answers where the server was.
    using Services::SlowLink;
    // Host() ends in a colon and the port, so the port is what follows the last colon.
    const int serverPort = std::stoi(server.web.Host().substr(server.web.Host().rfind(':') + 1));
    // Held in an optional so that the link can be destroyed to cut the connection and built again
    // later.
    std::optional<SlowLink> link(std::in_place, serverPort, 0, SlowLink::Speaks::Anything);
    // The port is remembered because the game keeps the address it was given at the start, so the
    // second link must listen on the same one.
    const int linkPort = link->Port();
    std::string settings = server.SettingsYaml();
    // The game is pointed at the link instead of the server. If the settings didn't contain the
    // server's host, find would give npos and replace would throw.
    settings.replace(settings.find(server.web.Host()), server.web.Host().size(), link->Host());
    UseAccountServer(settings);
    Boot();
    RequestCode();
    WaitFor("CodeBack");
    // Cut only now, because the request for the code had to pass through the link first.
    link.reset();
    type("0427");
    expectUnchecked("a refused connection", 0);
    Lines("expect text UncheckedCode \"The server couldn't be reached. Please type the code again.\"");
    link.emplace(serverPort, 0, SlowLink::Speaks::Anything, linkPort);

    // A missing reply stands for a server that takes the call and doesn't answer.
    const std::pair<const char*, std::optional<Reply>> failures[] = {
        {"an error status", Reply{500, ""}},
        {"a gateway's page", Reply{503, "<html>Bad gateway</html>"}},
        {"silence", std::nullopt},
    };
    for (const auto& [what, reply] : failures) {
        const DateTime sent = clock.now;
        if (reply) {
            server.web.Script("/api/login/", *reply);
        } else {
            server.web.Stall("/api/login/");
            Platform::Net::HoldTimeForTransfers(0.3);
        }
        type("0427");
        expectUnchecked(what, 0);
        if (!reply) {
            // Measured on the test's clock from just before typing. It proves that the notice came
            // from the time-out and not from an early failure; 59 leaves a second of slack.
            EXPECT_GE((clock.now - sent).TotalSeconds(), 59) << "the answer was waited for";
        }
        server.web.Restore("/api/login/");
    }

    // The silent server took the code all the same, so the parent has a new one sent.
    Lines("wait-for Resend 60\n tap Resend\n wait-for ResendCountdown");
    type("1111");
    WaitFor("WrongCodeTop");
    EXPECT_FALSE(Shows("UncheckedCode"));
    // One in total: the four unchecked tries, which were the cut link, 500, 503 and silence, added
    // nothing.
    EXPECT_EQ(wrongs(), 1);
    type("0427");
    WaitFor("HelloStart");
    EXPECT_TRUE(Session::IsSignedIn());
}

TEST_F(AccountWindowsTest, AnExpiredCodeCannotBeTypedUntilANewOneHasBeenSent) {
    AllowError("Repeat send sms Error : ProtocolError");
    // The setting arrives as a quoted string with blanks around the number and must still be read
    // as 90: a second later the countdown shows 1:29.
    server.web.Script("/api/remoteconfig/sms-delay-seconds", {200, R"(" 90 ")"});
    Boot();
    RequestCode();
    Lines(R"(wait-for ResendCountdown
             expect text ResendCountdown contains "1:29"
             device clock 121
             wait-for Resend 1
             tap Key1
             expect text CodeCell1 "")");
    const std::string registration = std::string("/api/registration/") + Phone;
    // The first resend is made to fail. Resend must then come back within a second, with no
    // countdown to sit through, and the second tap goes through once the path is restored.
    server.web.Script(registration, {500, ""});
    Lines("tap Resend\n wait-for Resend 1");
    server.web.Restore(registration);
    Lines("tap Resend\n wait-for ResendCountdown 1");
    ReceiveSms();
    WaitFor("HelloStart");
}

TEST_F(AccountWindowsTest, TheOfflineNoticeKeepsComingBackUntilTheDeviceIsOnline) {
    AllowError("NO CONNECTION");
    Boot();
    // Dismissing the notice while still offline hides it for about a second at most. Once the
    // network is back it must go by itself, without a tap.
    Lines(R"(device network off
             tap OfflineWindow/Sheet/Dismiss
             wait-for OfflineWindow/Sheet 1.1
             device network on
             wait-gone OfflineWindow/Sheet 1.1)");
}

TEST_F(AccountWindowsTest, ALandscapeGameIsTurnedUprightForTheVisitAndBack) {
    // Registered before Boot, so that the override is in place when the account template is
    // loaded.
    OnEveryStart([] {
        Platform::Content::Override("templates/account/account",
                                    "children: {AccountWindows: {GlimraSignInHandlerUI: {_gameOrientation: "
                                    "{_appOrientation: Landscape}}}}");
    });
    Boot();
    Orientation& screen = Orientation::Current();
    // The right-hand side is set on purpose: closing the window must bring back this very
    // orientation, not just any landscape.
    screen.Set(ScreenOrientation::LandscapeRight);
    Windows::Instance->OnGlimraButtonClick();
    EXPECT_EQ(screen.Get(), ScreenOrientation::Portrait);
    Tap("PhoneClose");
    EXPECT_EQ(screen.Get(), ScreenOrientation::LandscapeRight);

    // After a sign-in the user turns it.
    Windows::Instance->OnGlimraButtonClick();
    WaitFor("PhoneClose");
    SignIn();
    Wait(2.1);
    EXPECT_NEAR(Find("TurningPhone")->LocalEuler().z, 90, 0.1);
    // The tilt picks the side. The visit began in LandscapeRight, yet after the sign-in the screen
    // follows the way the device was turned, here to LandscapeLeft, and must not rotate back to
    // portrait.
    Lines("device acceleration -0.6 0 0\n wait-gone TurnWindow/Sheet 0.2");
    EXPECT_EQ(screen.Get(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(screen.autorotateToPortrait);
    EXPECT_EQ(CountLogged("Analytics event: Player Rotate Device"), 1);
}

}

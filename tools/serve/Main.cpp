/*
 * Starts the account and promo servers on the ports the game expects and keeps them up until a
 * signal comes. Options are read first, then the ending signals are blocked, and only then do the
 * servers start; main itself sleeps in sigwait. With --slow, links take the game's ports and pass
 * the bytes on to servers on free ones. A wrong option returns 2, and an exception on the way up
 * returns 1.
 */
#include "platform/data/Numbers.h"
#include "platform/desktop/DesktopHost.h"
#include "serve/AccountServices.h"
#include "serve/PromoServices.h"
#include "serve/SlowLink.h"

#include <cmath>
#include <csignal>
#include <fmt/core.h>
#include <memory>
#include <optional>

// The ports are those of content/config/settings.yaml.
constexpr int AccountPort = 8443;
constexpr int PromoPort = 8444;
constexpr int FtpPort = 2121;

static void PrintSms(const std::string& phone, const std::string& text) {
    // Cutting two digits needs a phone at least that long; SendCode passes on only phones of
    // eleven digits.
    fmt::print("SMS to a phone ending in {}: {}\n", phone.substr(phone.size() - 2), text);
    // Flushed, so that the code shows at once even when the output is a pipe.
    std::fflush(stdout);
}

static int Usage() {
    fmt::print(stderr, "Usage: tofkin-serve [--data DIR] [--delay SECONDS] [--silent | --drip] [--slow SECONDS]\n"
                       "Runs the game's servers on loopback until interrupted. DIR is the game's data folder, in which "
                       "it finds their certificate.\n"
                       "To try the game on a slow network, --delay sends each HTTPS answer that long after its request "
                       "has come; --silent takes the requests and never answers, and --drip sends one byte of each "
                       "answer every half second. --slow passes every byte of every server, either way, that long "
                       "after it was sent.\n");
    return 2;
}

int main(int count, char** arguments) {
    std::optional<std::filesystem::path> folder;
    double delay = 0, slow = 0;
    bool silent = false, drip = false;
    for (int at = 1; at < count; ++at) {
        const std::string_view argument = arguments[at];
        const bool valued = argument == "--data" || argument == "--delay" || argument == "--slow";
        // Checked here, so that the ++at below can't run past the end.
        if (valued && at + 1 == count)
            return Usage();
        if (argument == "--data")
            folder = arguments[++at];
        else if (argument == "--delay" || argument == "--slow") {
            const auto seconds = Platform::ParseNumber<double>(arguments[++at]);
            // A delay has to be finite and not negative; 0 is allowed and means none.
            if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
                return Usage();
            (argument == "--delay" ? delay : slow) = *seconds;
        } else if (argument == "--silent")
            silent = true;
        else if (argument == "--drip")
            drip = true;
        else
            return Usage();
    }
    if (silent && drip)
        return Usage();
    // Blocked before any thread starts, so that they all come to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const std::filesystem::path data = folder ? *folder : Platform::MakeDataFolder("tofkin");
        const Services::Certificate certificate(data / "services");
        // Behind slow links, the servers take free ports, and the links the game's.
        const bool linked = slow > 0;
        // With --slow 0.2, a call to 8443 meets a link, which passes it to the free port that the
        // account server took.
        Services::AccountServices account(certificate, {.port = linked ? 0 : AccountPort, .sendSms = PrintSms});
        Services::PromoServices promo(certificate, linked ? 0 : PromoPort, linked ? 0 : FtpPort);
        std::vector<std::unique_ptr<Services::SlowLink>> links;
        if (linked) {
            using Services::SlowLink;
            const auto port = [](const std::string& host) { return std::stoi(host.substr(host.rfind(':') + 1)); };
            links.push_back(
                std::make_unique<SlowLink>(port(account.web.Host()), slow, SlowLink::Speaks::Anything, AccountPort));
            links.push_back(
                std::make_unique<SlowLink>(port(promo.web.Host()), slow, SlowLink::Speaks::Anything, PromoPort));
            promo.SlowFtp(slow, FtpPort);
        }
        for (Services::HttpsServer* web : {&account.web, &promo.web}) {
            web->Delay(delay);
            web->Drip(drip ? 1 : 0);
            if (silent)
                web->Stall("*");
        }
        fmt::print("Certificate           {}\n", certificate.file.string());
        // The addresses name the game's ports, which are right with links and without.
        fmt::print("Accounts              https://127.0.0.1:{}\n", AccountPort);
        fmt::print("Advertising settings  https://127.0.0.1:{}\n", PromoPort);
        fmt::print("Popup files           {}\n", promo.ftp.Url());
        std::fflush(stdout);
        int ending = 0;
        // Holds until one of the blocked signals comes. Then the links in the vector end before
        // the servers they lead to, as locals go in reverse order.
        sigwait(&endings, &ending);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "tofkin-serve: {}\n", problem.what());
        return 1;
    }
}

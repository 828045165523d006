#include "platform/desktop/DesktopHost.h"
#include "serve/AccountServices.h"
#include "serve/PromoServices.h"

#include <csignal>
#include <fmt/core.h>

// The ports are those of content/config/settings.yaml.
constexpr int AccountPort = 8443;
constexpr int PromoPort = 8444;
constexpr int FtpPort = 2121;

static void PrintSms(const std::string& phone, const std::string& text) {
    fmt::print("SMS to a phone ending in {}: {}\n", phone.substr(phone.size() - 2), text);
    std::fflush(stdout);
}

int main(int count, char** arguments) {
    const bool hasFolder = count == 3 && arguments[1] == std::string_view("--data");
    if (count != 1 && !hasFolder) {
        fmt::print(stderr, "Usage: tofkin-serve [--data DIR]\n"
                           "Runs the game's servers on loopback until interrupted. DIR is the game's data folder, in "
                           "which it finds their certificate.\n");
        return 2;
    }
    // Blocked before any thread starts, so that they all come to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const std::filesystem::path data = hasFolder ? arguments[2] : Platform::MakeDataFolder("tofkin");
        const Services::Certificate certificate(data / "services");
        const Services::AccountServices account(certificate, {.port = AccountPort, .sendSms = PrintSms});
        const Services::PromoServices promo(certificate, PromoPort, FtpPort);
        fmt::print("Certificate           {}\n", certificate.file.string());
        fmt::print("Accounts              https://{}\n", account.web.Host());
        fmt::print("Advertising settings  https://{}\n", promo.web.Host());
        fmt::print("Popup files           {}\n", promo.ftp.Url());
        std::fflush(stdout);
        int ending = 0;
        sigwait(&endings, &ending);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "tofkin-serve: {}\n", problem.what());
        return 1;
    }
}

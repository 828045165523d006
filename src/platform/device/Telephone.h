#pragma once

#include "platform/core/Global.h"
#include "platform/events/Callback.h"

#include <string>

// Stand-ins for what a telephone has and a desktop lacks.
namespace Platform {

// Passes on the text messages that are meant for this app. None arrives unless a host or a test delivers it.
class SmsRetriever {
public:
    static SmsRetriever& Current() { return Global<SmsRetriever>(); }

    // A device without a hash never answers.
    void GetAppHash(const Callback<std::string>& receiver) const {
        if (!appHash.empty())
            receiver(appHash);
    }
    // The receiver gets the next message, and only that.
    void StartSmsListener(Callback<std::string> receiver) { _listener = std::move(receiver); }
    void Deliver(const std::string& message) { std::exchange(_listener, {})(message); }

    std::string appHash;

private:
    Callback<std::string> _listener;
};

// The system's on-screen keyboard. Nothing is drawn: this only keeps account of what was asked for.
struct TouchKeyboard {
    static TouchKeyboard& Current() { return Global<TouchKeyboard>(); }

    bool active = false;
    bool numberPad = false;
    // Whether its own line of input is hidden.
    bool hideInput = false;
};

}

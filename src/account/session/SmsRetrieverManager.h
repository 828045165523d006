#pragma once

#include "platform/Platform.h"

namespace Solvex::Glimra {

// Lets the device hand over the SMS with the code, so that nobody has to type it.
class SmsRetrieverManager : public Component {
public:
    static constexpr const char* HashCodePattern = "{code}%2E%0A";

    // Asks the device for the hash by which it knows this app's messages.
    void Construct();
    // Listens for the next message.
    void ReloadRetriever();

    // The URL-encoded form of the message that the server is to send; empty until the device has answered.
    std::string HashCode;
    Event<std::string> SmsReceived;

private:
    void OnAppHashReceived(const std::string& hash);
    void OnSmsReceived(const std::string& message);
};

}

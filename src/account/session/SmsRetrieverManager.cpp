#include "account/session/SmsRetrieverManager.h"

#include "platform/device/Telephone.h"

#include <cctype>

namespace Solvex::Glimra {

void SmsRetrieverManager::Construct() {
    Platform::SmsRetriever::Current().GetAppHash({this, &SmsRetrieverManager::OnAppHashReceived});
}

void SmsRetrieverManager::ReloadRetriever() {
    Platform::SmsRetriever::Current().StartSmsListener({this, &SmsRetrieverManager::OnSmsReceived});
    Log::Info("SMS Retriever: initialized listener.");
}

void SmsRetrieverManager::OnAppHashReceived(const std::string& hash) {
    HashCode = HashCodePattern;
    for (const unsigned char c : hash)
        HashCode += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    Log::Info("SMS Retriever: hash generated. Hash: {}", hash);
}

void SmsRetrieverManager::OnSmsReceived(const std::string& message) {
    SmsReceived.Raise(message);
    Log::Info("SMS Retriever: sms received.");
}

}

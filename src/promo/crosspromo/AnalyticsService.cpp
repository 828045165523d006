/*
 * Turns the package's moments into named events for Platform::Analytics, with a small JSON record
 * as each event's parameters. The public Send functions fix the event's name and pass an id as its
 * value. The private Send builds the plain record and reports it, while the redirect click reports
 * for itself because its record also carries a count. Nothing is kept between calls.
 */
#include "promo/crosspromo/AnalyticsService.h"

#include "platform/device/Analytics.h"
#include "promo/web/HttpBase.h"

namespace CrossPromo::Utility::AnalyticsService {

namespace {

struct Data {
    static void Describe(Fields<Data>& fields) {
        fields.Add("Name", &Data::Name);
        fields.Add("Value", &Data::Value);
    }

    std::string Name;
    std::string Value;
};

struct DataCounted : Data {
    static void Describe(Fields<DataCounted>& fields) {
        // Base adds Name and Value, so the counted record is the plain one with Count after them.
        fields.Base<Data>();
        fields.Add("Count", &DataCounted::Count);
    }

    int Count = 0;
};

// The name goes out twice, as the event's own and inside the record.
void Send(const std::string& name, const std::string& value) {
    Platform::Analytics::Report(name, GetDataJson(name, value));
}

}

std::string GetDataJson(const std::string& name, const std::string& value) {
    return Web::WriteRecord(Data{name, value});
}

std::string GetCountedDataJson(const std::string& name, const std::string& value, int count) {
    return Web::WriteRecord(DataCounted{{name, value}, count});
}

void SendStartApp(const std::string& appId) {
    Send("App run", appId);
}

void SendPopupView(const std::string& popupId) {
    Send("Popup view", popupId);
}

void SendPopupClosed(const std::string& popupId) {
    Send("Popup closed", popupId);
}

void SendPopupRedirectClick(const std::string& popupId, int count) {
    constexpr const char* Name = "Popup redirect click";
    Platform::Analytics::Report(Name, GetCountedDataJson(Name, popupId, count));
    Log::Info("#Analytics# Send Popup Redirect event");
}

void SendGamePushClicked(const std::string& push) {
    // The event is known by this spelling, with a Cyrillic letter.
    Send("Game push cli\u0441ked", push);
}

}

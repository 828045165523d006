#pragma once

#include "account/api/PhoneLoginApi.h"

#include <map>

namespace Platform {
class Text;
}

namespace PhoneLogin::Utility {

// A table of texts, by row key and then by column name.
struct RemoteDataItems {
    using Row = std::map<std::string, std::string>;

    // Throws DataError for a key that it has already.
    void Add(const std::string& key, Row keyValuePair);

    std::map<std::string, Row> Data;
};

// The account server's table of texts: lines of cells, of which the first line names the columns and the first cell of
// each other line its row.
namespace SheetRemoteConfigs {

inline constexpr char CellSeporator = '|';

// Always ends. A table that can't be had or read is logged, and the last one stays.
Routine Initialize();
// Absent until a table has been loaded.
const std::optional<RemoteDataItems>& Texts();

}

}

namespace Solvex::Glimra {

// Single values that the account server may change. The default serves whenever it gives no usable one.
namespace RemoteConfig {

Task<int> IntRemoteConfig(std::string configName, int defaultValue);
Task<std::string> StringRemoteConfig(std::string configName, std::string defaultValue);
// An answer that is not a single JSON value is a failure like any other, and no failure has a body.
Task<DTO::Response> Fetch(std::string configName);

}

// Fills the text on its node with a remote value. The boot waits for it.
class RemoteConfigText : public Component {
public:
    static void Describe(Fields<RemoteConfigText>& fields);

    bool Initialized = false;

private:
    void Start() override { StartRoutine(Fill()); }
    Routine Fill();

    std::string _remoteConfigName;
    std::string _fallbackText;
};

NAMED_ENUM(XMLKeys, txt_1_1, txt_1_2, txt_1_3, txt_1_4, txt_1_5, txt_2_1, txt_2_2, txt_2_3, txt_2_4, txt_2_5, txt_2_6,
           txt_2_7, tech_supp_1, link_text);
NAMED_ENUM(XMLValues, Value1, Value2, Value3);

// Fills a text with a cell of the remote table, in which "{end}" breaks the line.
class XmlConfigText : public Component {
public:
    static void Describe(Fields<XmlConfigText>& fields);

    static constexpr const char* LineTransitionPattern = "{end}";
    static constexpr const char* LinkPattern = R"(<link="{0}">{1}</link>)";

    // Throws when a table has been loaded and lacks the cell.
    void FillText();

private:
    Ref<Platform::Text> _text;
    XMLKeys _xMLKey = XMLKeys::txt_1_1;
    XMLValues _xMLValue = XMLValues::Value1;
    std::string _fallbackText;
    bool _isLink = false;
    std::string _linkName;
};

}

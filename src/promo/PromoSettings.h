#pragma once

#include "platform/Platform.h"

namespace Promo {

// The "promo" section of config/settings: the addresses of both advertising packages.
struct Settings {
    static void Describe(Fields<Settings>& fields);
    static const Settings& Get();

    // The advertising-settings server's host and port, without a scheme.
    std::string _serverPath;
    // The FTP folder that holds this app's bundle catalog.
    std::string _catalogPath;
    // How the addresses in that catalog begin; the rest of one makes the bundle's file name.
    std::string assetFolderPrefix;
    // In force until the server gives others.
    std::string supportLink;
    std::string agreementLink;
    std::string privacyLink;
};

}

#pragma once

#include "platform/scene/Template.h"

#include <filesystem>

namespace Platform {

// One downloadable file that carries templates ("name.yaml") and pictures ("name.png"), and never code. They know
// each other as "bundle/name", and may also use what is shipped.
//
// The file is the line "TOFKIN BUNDLE 1", then for each asset a line "<size> <file name>" and that many bytes.
class AssetBundle {
public:
    // The bytes of each asset, by file name.
    using Assets = std::map<std::string, std::string>;

    static std::string Pack(const Assets& assets);
    // Nothing when the file is not a whole bundle.
    static std::optional<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    // Makes the assets known for the rest of this run, and gives the template of that name; empty when there is none.
    // Throws DataError when an asset is broken, or when the template, or one that it names, has a component that is
    // not allowed: a download must not get to put just any part of the game to work.
    Template LoadTemplate(const std::string& name, bool (*isAllowed)(const Component&)) const;

    Assets assets;
};

}

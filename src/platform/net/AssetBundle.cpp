/*
 * Packs named byte strings into one text-framed file, reads such a file back, and turns its
 * contents into a template. Loading hands every asset to Content or Picture first, since the
 * template may name the others, and only then walks the template and those its fields name,
 * throwing at the first component the caller's predicate refuses.
 */
#include "platform/net/AssetBundle.h"

#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/data/Numbers.h"
#include "platform/net/Net.h"
#include "platform/render/Picture.h"

#include <fmt/core.h>
#include <set>

namespace Platform {

namespace {

constexpr std::string_view Signature = "TOFKIN BUNDLE 1\n";

// Goes depth first through the template fields of each component, inactive children included. The
// set `seen` ends the walk where templates name each other in a circle.
void Vet(const Template& suspect, bool (*isAllowed)(const Component&), std::set<Template>& seen) {
    if (!suspect || !seen.insert(suspect).second)
        return;
    for (const auto& component : suspect.Prototype().GetComponentsInChildren<Component>(Inactive::Include)) {
        if (!isAllowed(*component))
            throw DataError(fmt::format("{}: a bundle may not use {}", suspect.Name(), component->GetType().name));
        // Fields belong to one type of the base chain, so the pointer starts at the most derived
        // object and is converted along with each step to a base.
        void* object = dynamic_cast<void*>(component.Get());
        for (const TypeInfo* type = &component->GetType(); type; type = type->base) {
            for (const Field& field : type->fields)
                if (field.codec->type == typeid(Template))
                    field.Edit(object, [&](void* named) { Vet(*static_cast<Template*>(named), isAllowed, seen); });
            if (type->base)
                object = type->toBase(object);
        }
    }
}

}

std::string AssetBundle::Pack(const Assets& assets) {
    std::string bytes(Signature);
    // With the size in front, contents may hold line breaks and names may hold blanks, but a name
    // must hold no line break.
    for (const auto& [name, content] : assets)
        bytes += fmt::format("{} {}\n", content.size(), name) + content;
    return bytes;
}

std::optional<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    const std::string bytes = Files::Read(file, Net::LargestDownload);
    if (!bytes.starts_with(Signature))
        return std::nullopt;
    AssetBundle bundle;
    for (auto rest = std::string_view(bytes).substr(Signature.size()); !rest.empty();) {
        const size_t blank = rest.find(' ');
        const size_t lineEnd = rest.find('\n');
        const auto size = ParseNumber<size_t>(rest.substr(0, blank));
        if (lineEnd == rest.npos || blank > lineEnd || !size || *size > rest.size() - lineEnd - 1)
            return std::nullopt;
        // For "3 a.png\nxyz", blank is 1 and lineEnd 7, so the name is "a.png", the bytes are
        // "xyz" and 11 characters are dropped. A repeated name keeps its first bytes.
        bundle.assets.emplace(rest.substr(blank + 1, lineEnd - blank - 1), rest.substr(lineEnd + 1, *size));
        rest.remove_prefix(lineEnd + 1 + *size);
    }
    return bundle;
}

Template AssetBundle::LoadTemplate(const std::string& name, bool (*isAllowed)(const Component&)) const {
    if (!assets.contains(name + ".yaml"))
        return {};
    for (const auto& [file, bytes] : assets) {
        const std::string known = "bundle/" + file.substr(0, file.rfind('.'));
        if (file.ends_with(".yaml"))
            Content::Provide("templates/" + known, bytes);
        else if (const Picture picture = Picture::Decode(bytes))
            Picture::Provide(known, picture);
        else
            throw DataError(fmt::format("{} is neither a template nor a picture", known));
    }
    const Template loaded("bundle/" + name);
    std::set<Template> seen;
    Vet(loaded, isAllowed, seen);
    return loaded;
}

}

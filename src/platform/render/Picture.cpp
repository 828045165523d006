/*
 * Resolves picture names to shared data through an index of the manifest. Indexing splits off only
 * the names; Find parses a line when its picture is first wanted and keeps the result in the
 * entry. Pictures made from bitmaps or textures stay outside the index until Provide names them,
 * and content refers to a picture by name alone.
 */
#include "platform/render/Picture.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/data/Shipped.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>

namespace Platform {

namespace {

// Cuts the head off `text` together with the separator: "a b" returns "a" and leaves "b". Without
// a separator all of it is taken, and the min keeps the cut within the text.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

std::string NoSuchPicture(std::string_view name) {
    return fmt::format("there is no picture '{}'", name);
}

}

// The baker's manifest. A line is parsed only when its picture is first asked for.
struct Picture::Catalogue {
    // A provided picture has only `data`; one from the manifest has only `line` until it is first
    // found.
    struct Entry {
        std::string_view line;
        std::shared_ptr<const Data> data;
    };

    Catalogue() {
        folder = (Engine::IsRunning() ? Engine::Current().GetOptions().shareFolder : Engine::DefaultShareFolder()) /
                 "pictures";
        try {
            text = Shipped::Read(folder / "manifest.txt");
            Index();
        } catch (const ContentError& fault) {
            // A broken line is named more exactly than a file that differs from the one shipped, or is shorter.
            const bool differs = fault.kind == FaultKind::Damaged || fault.kind == FaultKind::CutShort;
            // Other kinds of fault, or faults of another file, go straight up.
            if (!differs || fault.file != "pictures/manifest.txt")
                throw;
            // Read again as it stands, within its listed size, with its damage kept for after the lines.
            text = Shipped::ReadDeferring(folder / "manifest.txt");
            // The parsed results are thrown away; the loop runs so that Parse can throw with the
            // number of the first broken line. If all lines parse, the damage is raised instead,
            // so this path never leaves a usable catalogue.
            for (std::string_view rest = text; !rest.empty();) {
                std::string_view line = TakeUpTo(rest, '\n');
                const std::string_view name = TakeUpTo(line, ' ');
                Parse(name, line);
            }
            Shipped::RaiseDamage(fault.file);
            throw;
        }
    }

    void Index() {
        for (std::string_view rest = text; !rest.empty();) {
            std::string_view line = TakeUpTo(rest, '\n');
            const std::string_view name = TakeUpTo(line, ' ');
            // When a name occurs twice, the later line wins.
            entries[name].line = line;
        }
    }

    Data Parse(std::string_view name, std::string_view line) const {
        const int lineNumber = 1 + static_cast<int>(std::count(text.data(), line.data(), '\n'));
        const auto number = [&] {
            const std::string_view word = TakeUpTo(line, ' ');
            float value = 0;
            // A missing number fails here as well, because an empty word does not parse.
            if (std::from_chars(word.begin(), word.end(), value).ec != std::errc())
                throw ContentError("pictures/manifest.txt", lineNumber, fmt::format("the line of '{}' is broken", name),
                                   FaultKind::Damaged);
            return value;
        };
        // Braces guarantee evaluation from left to right, which is what matches each number() to
        // its place in the line: size, pivot, then border.
        Data data{std::string(name),
                  {number(), number()},
                  {number(), number()},
                  {number(), number(), number(), number()},
                  std::make_shared<Texture>(folder / fmt::format("{}.qoi", name))};
        data.texture->opaque = number() != 0;
        data.texture->mipmaps = number() != 0;
        return data;
    }

    std::filesystem::path folder;
    // The lines and the manifest's names are views into this, so it must not change once indexed.
    std::string text;
    std::unordered_map<std::string_view, Entry> entries;
};

Picture::Picture(std::string_view name) : Picture(Find(name)) {
    if (!_data)
        throw DataError(NoSuchPicture(name), FaultKind::UnknownName);
}

Picture Picture::Find(std::string_view name) {
    auto& catalogue = Shipped::Made<Catalogue>();
    Picture picture;
    if (const auto found = catalogue.entries.find(name); found != catalogue.entries.end()) {
        Catalogue::Entry& entry = found->second;
        // Later finds share this Data, so handles of one name compare equal. If Parse throws, the
        // entry stays unparsed and the next find tries again.
        if (!entry.data)
            entry.data = std::make_shared<Data>(catalogue.Parse(name, entry.line));
        picture._data = entry.data;
    }
    return picture;
}

void Picture::Provide(std::string name, const Picture& picture) {
    // A copy, so the given picture keeps its own name while both share one texture. Handles of an
    // earlier picture of this name keep the old data.
    auto data = std::make_shared<Data>(picture.Get());
    data->name = std::move(name);
    auto& entries = Shipped::Made<Catalogue>().entries;
    // A key lives in its entry, so an old one can't be kept.
    entries.erase(data->name);
    // The key is a view of the name inside the Data, which the entry keeps alive.
    entries[data->name].data = data;
}

std::vector<std::string> Picture::AllNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Shipped::Made<Catalogue>().entries)
        names.emplace_back(name);
    std::ranges::sort(names);
    return names;
}

Picture Picture::FromBitmap(Bitmap pixels) {
    return FromTexture(std::make_shared<Texture>(std::move(pixels)));
}

// The texture must not be null, as its size is read here, once.
Picture Picture::FromTexture(std::shared_ptr<Texture> texture) {
    Picture picture;
    picture._data = std::make_shared<Data>(Data{.size = {texture->Width(), texture->Height()}, .texture = texture});
    return picture;
}

Picture Picture::Decode(std::string_view bytes) {
    auto pixels = Bitmap::Decode(bytes);
    if (!pixels)
        return {};
    Picture picture = FromBitmap(std::move(*pixels));
    picture.GetTexture()->mipmaps = true;
    return picture;
}

Picture Picture::InSheetOf(const Picture& other) const {
    if (!*this || !other)
        return *this;
    // "food/apple" in the sheet of "toys/ball" is looked up as "toys/apple". Without a slash,
    // rfind gives npos and adding 1 wraps to 0, so the sheet is empty.
    const std::string sheet = other.Name().substr(0, other.Name().rfind('/') + 1);
    const Picture twin = Find(sheet + Name().substr(Name().rfind('/') + 1));
    return twin ? twin : *this;
}

// The shared default lets the accessors work on an empty handle: no name, zero size and a null
// texture.
const Picture::Data& Picture::Get() const {
    static const Data none;
    return _data ? *_data : none;
}

void Serial<Picture>::Read(Picture& target, const Value& value, const Reading&) {
    if (value.IsNull())
        target = {};
    else if (!(target = Picture::Find(value.AsText())))
        value.Fail(NoSuchPicture(value.AsText()), FaultKind::UnknownName);
}

// A picture made by code has no name, so it is written as null, just like an empty one.
Value Serial<Picture>::Write(const Picture& source, DataFormat) {
    return source.Name().empty() ? Value() : Value(source.Name());
}

}

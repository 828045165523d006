#pragma once

#include "platform/data/Fields.h"

namespace Platform {

struct Bitmap;
class Texture;

// The margins of a nine-sliced picture that keep their size when it is stretched.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Border&) const = default;
};

// A cheap handle of a picture, which may be empty. Holding one loads nothing: see docs/pictures.md.
// In content it is a name ("food/fruit/apple"), or null for none.
class Picture {
public:
    Picture() = default;
    // A picture of content/art/. Throws a DataError when there is none of that name.
    explicit Picture(std::string_view name);
    // The same, but empty when there is none.
    static Picture Find(std::string_view name);
    static std::vector<std::string> AllNames();
    // Gives a picture that is not shipped a name for the rest of this run.
    static void Provide(std::string name, const Picture& picture);

    // These three are as large as their pixels, with the pivot in the middle.
    static Picture FromBitmap(Bitmap pixels);
    // Shows the texture's changes too, as long as they keep its size.
    static Picture FromTexture(std::shared_ptr<Texture> texture);
    // From PNG or JPEG; empty for bytes that are neither.
    static Picture Decode(std::string_view bytes);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Picture&) const = default;

    // Empty for a picture made by code.
    const std::string& Name() const { return Get().name; }
    // In canvas pixels, whatever the resolution at which it was baked.
    Vec2 Size() const { return Get().size; }
    // A fraction of the size, (0, 0) at the bottom left.
    Vec2 Pivot() const { return Get().pivot; }
    // Where it lies, in canvas pixels, when its pivot is at the origin.
    Rect Frame() const { return {-Pivot() * Size(), Size()}; }
    const Border& GetBorder() const { return Get().border; }
    // The picture fills its texture. Null when empty.
    Texture* GetTexture() const { return Get().texture.get(); }

    // The picture of this one's id in the sheet that the other belongs to; this one when that sheet has none.
    Picture InSheetOf(const Picture& other) const;

private:
    struct Data {
        std::string name;
        Vec2 size{0};
        Vec2 pivot{0.5f};
        Border border;
        std::shared_ptr<Texture> texture;
    };
    struct Catalogue;

    const Data& Get() const;

    std::shared_ptr<const Data> _data;
};

PLATFORM_DECLARE_SERIAL(Picture, "Picture");

}

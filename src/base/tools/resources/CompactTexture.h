#pragma once

#include "platform/Platform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Qel::Vendra {

// A picture whose colours and alpha are stored apart, so that the colours can be a JPEG. In content both are Base64.
class CompactTexture {
public:
    // None is a byte for each pixel, in rows from the bottom up; Png is the alpha channel of a PNG; Zip can't be read.
    NAMED_MEMBER_ENUM(AlphaCompression, None, Png, Zip);

    static void Describe(Fields<CompactTexture>& fields);

    int Width() const { return _width; }
    int Height() const { return _height; }
    AlphaCompression AlphaCompressionType() const { return _alphaCompression; }
    bool HasAlpha() const { return !_alphaData.empty(); }
    int DataSize() const { return static_cast<int>(_rgbData.size() + _alphaData.size()); }

    // A new texture each time. Bad data is logged: bad alpha leaves it opaque, and bad colours make it black.
    std::shared_ptr<Platform::Texture> LoadTexture() const;

    // What errors call it.
    std::string name;

private:
    void DecompressAlpha(Platform::Bitmap& pixels) const;
    void DecompressAlphaNone(Platform::Bitmap& pixels) const;
    void DecompressAlphaPng(Platform::Bitmap& pixels) const;

    int _width = 1;
    int _height = 1;
    std::string _rgbData;
    std::string _alphaData;
    AlphaCompression _alphaCompression = AlphaCompression::None;
};

class CompactMaterial : public CompactTexture {
public:
    static void Describe(Fields<CompactMaterial>& fields);

    // A new material around a new texture.
    std::shared_ptr<Platform::Material> LoadMaterial() const;

    // The engine has one shader, so a look is chosen by the material to start from. May be null.
    std::shared_ptr<Platform::Material> Shader;
};

// For as long as it lives, the renderer on its node has a material of its own.
class SharedMaterialDetacher : public Component {
private:
    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<Platform::Material> _shared;
    std::shared_ptr<Platform::Material> _materialCopy;
};

}

#include "base/tools/resources/CompactTexture.h"

#include "platform/data/Crypto.h"

namespace Qel::Vendra {

using namespace Platform;

namespace {

constexpr int LongestSide = 8192;

void AddBytes(Fields<CompactTexture>& fields, const char* name, std::string CompactTexture::*member) {
    fields.Property(
        name, [=](CompactTexture& self) { return Crypto::ToBase64(self.*member); },
        [=](CompactTexture& self, const std::string& text) {
            const auto bytes = Crypto::FromBase64(text);
            if (!bytes)
                throw DataError(fmt::format("expected Base64 in {}", name));
            self.*member = *bytes;
        });
}

void SetAlpha(Bitmap& pixels, const std::function<uint8_t(int x, int y)>& alphaAt) {
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.At(x, y)[3] = alphaAt(x, y);
}

}

void CompactTexture::Describe(Fields<CompactTexture>& fields) {
    fields.Add("name", &CompactTexture::name);
    fields.Add("_width", &CompactTexture::_width);
    fields.Add("_height", &CompactTexture::_height);
    AddBytes(fields, "_rgbData", &CompactTexture::_rgbData);
    AddBytes(fields, "_alphaData", &CompactTexture::_alphaData);
    fields.Add("_alphaCompression", &CompactTexture::_alphaCompression);
    fields.Check([](CompactTexture& self) {
        if (std::min(self._width, self._height) < 1 || std::max(self._width, self._height) > LongestSide)
            throw DataError(fmt::format("expected a width and height of 1 to {}", LongestSide));
    });
}

std::shared_ptr<Texture> CompactTexture::LoadTexture() const {
    auto pixels = Bitmap::Decode(_rgbData);
    if (!pixels) {
        Log::Error("Can't load texture data for '{}'", name);
        pixels.emplace(_width, _height);
    }
    SetAlpha(*pixels, [](int, int) { return 255; });
    if (pixels->width != _width || pixels->height != _height)
        Log::Error("Texture data for '{}' is {}x{}, not {}x{}", name, pixels->width, pixels->height, _width, _height);
    else if (HasAlpha())
        DecompressAlpha(*pixels);
    const auto texture = std::make_shared<Texture>(std::move(*pixels));
    texture->opaque = !HasAlpha();
    return texture;
}

void CompactTexture::DecompressAlpha(Bitmap& pixels) const {
    if (_alphaCompression == AlphaCompression::None)
        DecompressAlphaNone(pixels);
    else if (_alphaCompression == AlphaCompression::Png)
        DecompressAlphaPng(pixels);
    else
        Log::Error("Unsupported alpha compression type {}", EnumName(_alphaCompression));
}

void CompactTexture::DecompressAlphaNone(Bitmap& pixels) const {
    if (std::ssize(_alphaData) < _width * _height)
        return Log::Error("Alpha data for '{}' is too short", name);
    SetAlpha(pixels, [this](int x, int y) { return _alphaData[(_height - 1 - y) * _width + x]; });
}

void CompactTexture::DecompressAlphaPng(Bitmap& pixels) const {
    const auto alpha = Bitmap::Decode(_alphaData);
    if (!alpha || alpha->width != _width || alpha->height != _height)
        return Log::Error("Can't load alpha channel");
    SetAlpha(pixels, [&](int x, int y) { return alpha->At(x, y)[3]; });
}

void CompactMaterial::Describe(Fields<CompactMaterial>& fields) {
    fields.Base<CompactTexture>();
    fields.Add("_shader", &CompactMaterial::Shader);
}

std::shared_ptr<Material> CompactMaterial::LoadMaterial() const {
    const auto material = std::make_shared<Material>(Shader ? *Shader : Material());
    material->mainTexture = Picture::FromTexture(LoadTexture());
    return material;
}

void SharedMaterialDetacher::Awake() {
    if (const auto renderer = GetComponent<Renderer>()) {
        _shared = renderer->SharedMaterial();
        renderer->SetMaterial(_materialCopy = std::make_shared<Material>(*_shared));
    }
}

void SharedMaterialDetacher::OnDestroy() {
    if (const auto renderer = GetComponent<Renderer>(); renderer && renderer->SharedMaterial() == _materialCopy)
        renderer->SetMaterial(_shared);
    _materialCopy.reset();
}

}

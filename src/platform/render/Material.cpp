/*
 * Looks up a material's named floats and colours, and keeps the global values and keywords that
 * affect the drawing of the world. The globals are stored in a Material of their own, so both
 * follow the same rule: a name that isn't set gives the fallback. DrawList reads the global colour
 * when it is constructed, and Painter reads the bend when it draws.
 */
#include "platform/render/Material.h"

#include "platform/core/Global.h"

namespace Platform {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("name", &Material::name);
    fields.Add("mainTexture", &Material::mainTexture);
    fields.Add("textureOffset", &Material::textureOffset);
    fields.Add("textureScale", &Material::textureScale);
    fields.Add("renderQueue", &Material::renderQueue);
    fields.Add("additive", &Material::additive);
    fields.Add("tinted", &Material::tinted);
    fields.Add("bent", &Material::bent);
    fields.Add("floats", &Material::floats);
    fields.Add("colors", &Material::colors);
}

// The map's transparent comparison finds a string_view without building a string.
float Material::GetFloat(std::string_view key, float fallback) const {
    const auto found = floats.find(key);
    return found == floats.end() ? fallback : found->second;
}

Color Material::GetColor(std::string_view key, Color fallback) const {
    const auto found = colors.find(key);
    return found == colors.end() ? fallback : found->second;
}

namespace Shader {

namespace {

struct Globals {
    Material values;
    std::map<std::string, bool, std::less<>> keywords;
};

}

float GetGlobalFloat(std::string_view name) {
    return Global<Globals>().values.GetFloat(name);
}

void SetGlobalFloat(const std::string& name, float value) {
    Global<Globals>().values.SetFloat(name, value);
}

Color GetGlobalColor(std::string_view name) {
    // With an alpha of 0, a tint that was never set has no strength, even when its keyword is on.
    return Global<Globals>().values.GetColor(name, {1, 1, 1, 0});
}

void SetGlobalColor(const std::string& name, Color value) {
    Global<Globals>().values.SetColor(name, value);
}

// Uses find rather than [], so asking for an unknown keyword doesn't add it.
bool IsKeywordEnabled(std::string_view keyword) {
    const auto& keywords = Global<Globals>().keywords;
    const auto found = keywords.find(keyword);
    return found != keywords.end() && found->second;
}

void SetKeyword(const std::string& keyword, bool enabled) {
    Global<Globals>().keywords[keyword] = enabled;
}

}

}

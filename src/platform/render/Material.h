#pragma once

#include "platform/render/Picture.h"

namespace Platform {

// How pictures are coloured. Held by shared_ptr: a change shows on everything that shares the material.
// It keeps any named values; drawing reads these:
//     "_Color"                        multiplies the picture
//     "_Greyscale"                    0..1 drains its colour
//     "_RimFactor", "_RimColor"       glow: that much of the colour (a warm white unless set) is added
//     "_Offset_uv_X", "_Offset_uv_Y"  are added to textureOffset
struct Material {
    static void Describe(Fields<Material>& fields);

    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetFloat(const std::string& key, float value) { floats[key] = value; }
    Color GetColor(std::string_view key = "_Color", Color fallback = {}) const;
    void SetColor(const std::string& key, Color value) { colors[key] = value; }

    std::string name;
    // What a mesh is covered with. On a rig, any picture of the sheet that replaces the slots' own.
    Picture mainTexture;
    // In fractions of the picture, which repeats beyond its edges.
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    // Among things of one sorting order, the lower queue is drawn first.
    int renderQueue = 3000;
    // Adds light to what is behind instead of covering it.
    bool additive = false;
    // Whether the global tint and the global bend apply.
    bool tinted = true;
    bool bent = true;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

// Values for everything that cameras draw, canvases aside:
//     "_ColorToApply"    with the keyword "COLOR_MULTIPLY" multiplies the world and with "COLOR_NORMAL" covers it,
//                        as strongly as its alpha says
//     "distortionAmountX", "distortionAmountY"
//                        with "DISTORTION_ON" move every vertex across the view, by that much times the square of
//                        its distance ahead of the camera
namespace Shader {

float GetGlobalFloat(std::string_view name);
void SetGlobalFloat(const std::string& name, float value);
// Transparent white until set.
Color GetGlobalColor(std::string_view name);
void SetGlobalColor(const std::string& name, Color value);
bool IsKeywordEnabled(std::string_view keyword);
void SetKeyword(const std::string& keyword, bool enabled);

}

}

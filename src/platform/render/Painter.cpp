/*
 * Turns finished DrawLists into GL calls. FindCover goes over all lists of a frame first; Draw
 * then takes one list at a time, merges neighbouring batches of equal state, uploads their
 * vertices in drawing order, and sets program, uniforms, blending and scissor for each call that
 * is in sight. Shader programs are built on first use, one for each combination of features.
 * Textures go through `textures`, which also hears of those that aren't shown. The same GL context
 * must be current from construction to destruction.
 */
#include "platform/render/Painter.h"

#include "platform/render/Material.h"
#include "platform/render/Screen.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

namespace Platform {

namespace {

// Bits, because a combination of them is the key of a program in _programs.
enum Feature : unsigned { Textured = 1, Effects = 2, Masked = 4, CutOut = 8 };

// The bend acts in view space, before projection, and grows with the square of the distance: an
// amount of 0.01 moves a point 10 units away by 1. Colour is flat because DrawList gives all
// corners of a shape the same one.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 view, projection, maskFromWorld;
uniform vec2 bend;
out vec2 uv;
flat out vec4 color;
#if MASKED
out vec2 maskPoint;
#endif

void main() {
    vec4 seen = view * vec4(position, 1.0);
    seen.xy += bend * seen.z * seen.z;
    gl_Position = projection * seen;
    uv = cornerUv;
    color = cornerColor;
#if MASKED
    maskPoint = (maskFromWorld * vec4(position, 1.0)).xy;
#endif
})";

// Colours are premultiplied, so glow is scaled by alpha to keep clear pixels clear. For the mask,
// a point is split into the part inside the middle and the rest, which lies in the borders, and
// each part has its own scale to uv. Outside the mask's rectangle the steps give 0.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform sampler2D picture, mask;
uniform float greyscale;
uniform vec3 glow;
// The mask's size, its bottom left border, the part between its borders, and from each of those to its uv.
uniform vec2 maskSize, maskCorner, maskMiddle;
uniform vec4 maskScale;
in vec2 uv;
flat in vec4 color;
#if MASKED
in vec2 maskPoint;
#endif
out vec4 result;

void main() {
#if TEXTURED
    vec4 pixel = texture(picture, uv);
#else
    vec4 pixel = vec4(1.0);
#endif
#if CUT_OUT
    if (pixel.a < 0.5)
        discard;
#endif
    result = pixel * color;
#if EFFECTS
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), greyscale) + glow * result.a;
#endif
#if MASKED
    vec2 middle = clamp(maskPoint - maskCorner, vec2(0.0), maskMiddle);
    vec2 maskUv = (maskPoint - middle) * maskScale.xy + middle * maskScale.zw;
    vec2 inside = step(vec2(0.0), maskPoint) * step(maskPoint, maskSize);
    result *= texture(mask, vec2(maskUv.x, 1.0 - maskUv.y)).a * inside.x * inside.y;
#endif
})";

GLuint BuildProgram(unsigned features) {
    // The bits are printed as they are, and #if takes any number but zero as true: textured and
    // masked gives TEXTURED 1 and MASKED 4. The header is a source of its own, because #version
    // has to come before everything else.
    const std::string header =
        fmt::format("#version 300 es\n#define TEXTURED {}\n#define EFFECTS {}\n#define MASKED {}\n#define CUT_OUT {}\n",
                    features & Textured, features & Effects, features & Masked, features & CutOut);
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        const char* const sources[] = {header.c_str(), stage == GL_VERTEX_SHADER ? VertexShader : FragmentShader};
        glShaderSource(shader, 2, sources, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This merely marks the shader; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // There is no separate check on compiling, since a program with a shader that failed to
    // compile doesn't link either.
    if (!linked) {
        // Remains the message if GL writes no log, as happens when calls have no context to act
        // on.
        char problem[512] = "there is no OpenGL ES 3.0 context";
        glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("Can't build the shaders: {}", problem));
    }
    return program;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Scissor(const Rect& rect, glm::ivec2 origin) {
    // Rounds both edges rather than the size, so masks that share an edge meet without a gap.
    // Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
    const glm::ivec2 min(glm::round(rect.min)), max(glm::round(rect.Max()));
    glScissor(origin.x + min.x, origin.y + min.y, max.x - min.x, max.y - min.y);
}

}

Painter::Painter() {
    using Corner = DrawList::ColoredVertex;
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    // Must come before the attributes are described, as each remembers the buffer bound at that
    // moment. Draw fills this buffer and relies on it and the vertex array staying bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto describe = [](GLuint location, int floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<void*>(offset));
    };
    describe(0, 3, offsetof(Corner, position));
    describe(1, 2, offsetof(Corner, uv));
    describe(2, 4, offsetof(Corner, color));
    // Suits premultiplied colours: the source is added as it is, and the background is dimmed by
    // the source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lets a shape at exactly the depth of an earlier one be drawn over it.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Painter::~Painter() {
    for (const auto& [features, program] : _programs)
        glDeleteProgram(program.name);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Painter::Draw(const DrawList& list, glm::ivec2 origin, size_t firstBatch) {
    std::vector<DrawList::Batch> calls;
    // Stays at the maximum if firstBatch is past the end, and then no call counts as in sight.
    size_t firstCall = std::numeric_limits<size_t>::max();
    _sorted.clear();
    for (size_t index = 0; index < list._batches.size(); ++index) {
        const DrawList::Batch& batch = list._batches[index];
        // Sort keys no longer matter here, as the batches are already in order. The batch at
        // firstBatch starts a call even if its state matches, so that hidden vertices aren't drawn
        // along with visible ones.
        if (calls.empty() || calls.back().state != batch.state || index == firstBatch)
            calls.push_back({batch.state, {}, static_cast<int>(_sorted.size()), 0});
        if (index == firstBatch)
            firstCall = calls.size() - 1;
        calls.back().count += batch.count;
        const auto first = list._vertices.begin() + batch.first;
        // Batches lie scattered in the list's vertices after sorting. Copying them one after
        // another lets a merged call draw a single range.
        _sorted.insert(_sorted.end(), first, first + batch.count);
    }
    if (calls.empty())
        return;
    // Set before InSight and Apply, which both read it.
    _bend = Bend();
    // What is out of sight, or covered, is not drawn, and its pictures come in the background: the next page of a
    // book, say, then turns in with them ready.
    std::vector<bool> inSight;
    std::vector<Texture*> shown, hidden;
    for (size_t i = 0; i < calls.size(); ++i) {
        const DrawList::State& state = calls[i].state;
        inSight.push_back(i >= firstCall && InSight(list, calls[i]));
        (inSight.back() ? shown : hidden).push_back(state.texture);
        if (state.mask >= 0 && list._masks[state.mask].picture)
            (inSight.back() ? shown : hidden).push_back(list._masks[state.mask].picture.GetTexture());
    }
    textures.Prepare(shown, hidden);
    // With nothing to draw, the upload is skipped, but the textures are still kept.
    if (std::ranges::none_of(inSight, std::identity())) {
        for (const DrawList::Batch& call : calls)
            Keep(list, call.state);
        return;
    }
    glBufferData(GL_ARRAY_BUFFER, _sorted.size() * sizeof _sorted.front(), _sorted.data(), GL_STREAM_DRAW);

    // Solids come first. Most scenes have none, and never pay for the depth buffer.
    const bool hasSolids = calls.front().state.depth == DrawList::Depth::Solid;
    if (hasSolids) {
        // Clearing depth obeys both the scissor and the depth mask, and an earlier call may have
        // left either in the way. Each list with solids clears again, so one camera's solids don't
        // hide another's.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    for (size_t i = 0; i < calls.size(); ++i) {
        const DrawList::Batch& call = calls[i];
        if (!inSight[i]) {
            Keep(list, call.state);
            continue;
        }
        // A texture or mask picture that can't be bound drops the call for this frame, and it
        // isn't counted.
        if (!Apply(list, call.state, origin))
            continue;
        // Without solids nothing has written depth, so there is nothing to test against.
        Switch(GL_DEPTH_TEST, hasSolids && call.state.depth != DrawList::Depth::Ignore);
        glDepthMask(call.state.depth == DrawList::Depth::Solid);
        glDrawArrays(call.state.lines ? GL_LINES : GL_TRIANGLES, call.first, call.count);
        ++drawCalls;
    }
}

Vec2 Painter::Bend() {
    return Shader::IsKeywordEnabled("DISTORTION_ON")
               ? Vec2(Shader::GetGlobalFloat("distortionAmountX"), Shader::GetGlobalFloat("distortionAmountY"))
               : Vec2(0);
}

// Searches from the last list and batch towards the first, so the cover it finds is the topmost
// and hides the most. Bent batches are passed over while the world bends, because their final
// corners are known only to the shader.
std::optional<Painter::Cover> Painter::FindCover(std::span<const DrawList> lists) const {
    const bool bending = Bend() != Vec2(0);
    for (size_t list = lists.size(); list-- > 0;) {
        const auto& batches = lists[list]._batches;
        // Where there are solids, the depth buffer decides what shows.
        if (!batches.empty() && batches.front().state.depth == DrawList::Depth::Solid)
            continue;
        for (size_t batch = batches.size(); batch-- > 0;)
            if (!(bending && batches[batch].state.bent) && Covers(lists[list], batches[batch]))
                return Cover{list, batch};
    }
    return std::nullopt;
}

bool Painter::Covers(const DrawList& list, const DrawList::Batch& batch) const {
    const DrawList::State& state = batch.state;
    // Unloaded, it would draw nothing this frame.
    if (state.lines || state.blend || (state.texture && !textures.IsLoaded(*state.texture)))
        return false;
    // A mask with a picture already counts as blending, so just the clip rectangle is left to
    // check: it has to reach all four edges of the screen.
    if (state.mask >= 0) {
        const Rect& clip = list._masks[state.mask].clip;
        if (glm::any(glm::greaterThan(clip.min, Vec2(0))) || glm::any(glm::lessThan(clip.Max(), Screen::Size())))
            return false;
    }
    // Rectangles and other four-cornered shapes come as two triangles that share the first corner, and are convex:
    // one covers the screen when every corner of the screen lies within all four of its edges.
    const Mat4 toClip = list._projection * list._view;
    constexpr float Slack = 1e-4f;
    const std::array<Vec2, 4> screen{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    const auto* vertices = &list._vertices[batch.first];
    // A rectangle's six vertices are corners 0, 1, 2, 0, 2, 3, so vertices 3 and 4 must repeat
    // vertices 0 and 2. At the first six that don't, the search gives up; the cost is that more
    // gets drawn than needed.
    for (int at = 0; at + 6 <= batch.count; at += 6) {
        const auto* shape = vertices + at;
        if (shape[3].position != shape[0].position || shape[4].position != shape[2].position)
            return false;
        std::array<Vec2, 4> corners;
        bool inFront = true;
        for (int i = 0; const int vertex : {0, 1, 2, 5}) {
            const Vec4 corner = toClip * Vec4(shape[vertex].position, 1);
            // A corner at or behind the eye makes the division below meaningless, and inFront then
            // rejects the shape.
            inFront &= corner.w > 1e-6f;
            corners[i++] = Vec2(corner) / corner.w;
        }
        const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
        // Twice the signed area of the first triangle: 4 for a rectangle that just fills the
        // screen counterclockwise. Its sign tells the winding, which may go either way as shapes
        // are two-sided, and a value near zero means the shape is seen edge-on.
        const float turn = cross(corners[1] - corners[0], corners[2] - corners[0]);
        const auto within = [&](Vec2 point) {
            for (size_t edge = 0; edge < corners.size(); ++edge) {
                const Vec2 from = corners[edge], to = corners[(edge + 1) % corners.size()];
                // The sign of `turn` makes inside positive for both windings. A screen corner
                // exactly on an edge gives 0, and the slack lets it pass despite rounding.
                if (cross(to - from, point - from) * std::copysign(1.0f, turn) < -Slack)
                    return false;
            }
            return true;
        };
        if (inFront && std::abs(turn) > Slack && std::ranges::all_of(screen, within))
            return true;
    }
    return false;
}

// Takes the place of the binding that a call out of sight doesn't make, with the same repeat flags
// that Apply and ApplyMask would use.
void Painter::Keep(const DrawList& list, const DrawList::State& state) {
    if (state.texture)
        textures.Keep(*state.texture, state.repeat);
    if (state.mask >= 0 && list._masks[state.mask].picture)
        textures.Keep(*list._masks[state.mask].picture.GetTexture(), false);
}

// Compares the bounds of all the call's corners with the screen, so it may say yes to something
// that can't be seen, such as shapes on either side of the screen. It reads _sorted, which Draw
// must have filled.
bool Painter::InSight(const DrawList& list, const DrawList::Batch& call) const {
    // The bend moves corners in the shader, so a bent batch is always drawn while the world bends.
    if (call.state.bent && _bend != Vec2(0))
        return true;
    const Mat4 toClip = list._projection * list._view;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int i = call.first; i < call.first + call.count; ++i) {
        const Vec4 corner = toClip * Vec4(_sorted[i].position, 1);
        // Behind the eye, where the division would turn it round.
        if (corner.w <= 1e-6f)
            return true;
        low = glm::min(low, Vec2(corner) / corner.w);
        high = glm::max(high, Vec2(corner) / corner.w);
    }
    // Clip space runs from -1 to 1 both ways; touching the edge counts as in sight.
    return high.x >= -1 && low.x <= 1 && high.y >= -1 && low.y <= 1;
}

const Painter::Program& Painter::UseProgram(unsigned features) {
    auto found = _programs.find(features);
    if (found == _programs.end()) {
        const GLuint name = BuildProgram(features);
        // A uniform that a variant doesn't have gets the location -1, which GL ignores when it is
        // set. That lets Apply set the same uniforms for all variants.
        const auto at = [&](const char* uniform) { return glGetUniformLocation(name, uniform); };
        const Program program{name,           at("view"),          at("projection"), at("bend"),       at("greyscale"),
                              at("glow"),     at("maskFromWorld"), at("maskSize"),   at("maskCorner"), at("maskMiddle"),
                              at("maskScale")};
        found = _programs.emplace(features, program).first;
        // glUniform1i acts on the program in use. The value is stored with the program, so once is
        // enough; `picture` stays at its default, unit 0.
        glUseProgram(name);
        glUniform1i(at("mask"), 1);
    }
    glUseProgram(found->second.name);
    return found->second;
}

bool Painter::Apply(const DrawList& list, const DrawList::State& state, glm::ivec2 origin) {
    const DrawList::Mask* mask = state.mask >= 0 ? &list._masks[state.mask] : nullptr;
    if (state.texture && !textures.Bind(*state.texture, state.repeat))
        return false;

    unsigned features = state.texture ? Textured : 0u;
    if (state.greyscale > 0 || state.glow != Vec3(0))
        features |= Effects;
    if (mask && mask->picture)
        features |= Masked;
    // Shade leaves a solid blended when its texture isn't opaque or its mask has a picture.
    // Without the cut-out, the texture's clear pixels would write depth and hide what is behind
    // them.
    if (state.depth == DrawList::Depth::Solid && state.blend)
        features |= CutOut;
    const Program& program = UseProgram(features);
    glUniformMatrix4fv(program.view, 1, GL_FALSE, glm::value_ptr(list._view));
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, glm::value_ptr(list._projection));
    // Shapes that don't bend are given zero explicitly, because the program keeps the value of the
    // call before.
    glUniform2f(program.bend, state.bent ? _bend.x : 0, state.bent ? _bend.y : 0);
    glUniform1f(program.greyscale, state.greyscale);
    glUniform3fv(program.glow, 1, glm::value_ptr(state.glow));

    Switch(GL_BLEND, state.blend);
    Switch(GL_SCISSOR_TEST, mask != nullptr);
    if (mask)
        Scissor(mask->clip, origin);
    return !(features & Masked) || ApplyMask(program, *mask);
}

// Works out the nine slices for the shader. For a rectangle 200 wide and a picture 100 wide with
// borders of 20, the middle is 160, and the scales are 0.01 in the borders and 0.00375 between
// them. A point at 100 then gets 20 * 0.01 + 80 * 0.00375 = 0.5, the centre of the picture.
bool Painter::ApplyMask(const Program& program, const DrawList::Mask& mask) {
    constexpr float Tiny = 1e-4f;
    const Vec2 pictureSize = mask.picture.Size();
    const Vec2 corner(mask.border.left, mask.border.bottom);
    const Vec2 borders = corner + Vec2(mask.border.right, mask.border.top);
    // Borders shrink where the rectangle is too small for them.
    const Vec2 shrink = glm::clamp(mask.size / glm::max(borders, Tiny), Tiny, 1.0f);
    const Vec2 middle = glm::max(mask.size - borders * shrink, Tiny);
    const Vec4 scale(1.0f / (pictureSize * shrink), (pictureSize - borders) / (pictureSize * middle));
    glUniformMatrix4fv(program.maskFromWorld, 1, GL_FALSE, glm::value_ptr(mask.fromWorld));
    glUniform2fv(program.maskSize, 1, glm::value_ptr(mask.size));
    glUniform2f(program.maskCorner, corner.x * shrink.x, corner.y * shrink.y);
    glUniform2fv(program.maskMiddle, 1, glm::value_ptr(middle));
    glUniform4fv(program.maskScale, 1, glm::value_ptr(scale));

    // The mask goes to unit 1, where its sampler looks. Unit 0 is made active again even if
    // binding failed, since the next picture is bound there.
    glActiveTexture(GL_TEXTURE1);
    const bool bound = textures.Bind(*mask.picture.GetTexture(), false);
    glActiveTexture(GL_TEXTURE0);
    return bound;
}

}

#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"

#include <optional>

namespace Platform {

// Turns draw lists into GL calls, joining neighbouring batches that look alike. Needs the GL context.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    // The last shape of a frame that hides the whole Screen, so that nothing before it needs drawing: a window
    // with an opaque backdrop over a room, say.
    struct Cover {
        size_t list = 0;
        size_t batch = 0;
    };
    // Of a frame's draw lists, in the order in which they are drawn. A picture counts once it is loaded.
    std::optional<Cover> FindCover(std::span<const DrawList> lists) const;

    // `origin` is the bottom left corner of the Screen in the framebuffer. Batches before `firstBatch` are hidden, and
    // only their pictures are kept.
    void Draw(const DrawList& list, glm::ivec2 origin, size_t firstBatch = 0);

    TextureCache textures;
    int drawCalls = 0;

private:
    // A shader with just the features that a batch needs: in software, every instruction a pixel counts.
    struct Program {
        unsigned name;
        int view, projection, bend, greyscale, glow, maskFromWorld, maskSize, maskCorner, maskMiddle, maskScale;
    };

    const Program& UseProgram(unsigned features);
    // How far the world bends with distance, when it does: then bent corners move in the shader.
    static Vec2 Bend();
    // Whether any of it may fall on the screen.
    bool InSight(const DrawList& list, const DrawList::Batch& call) const;
    // Whether it hides all that is drawn before it, bending aside.
    bool Covers(const DrawList& list, const DrawList::Batch& batch) const;
    // Keeps the pictures of a batch that is not drawn.
    void Keep(const DrawList& list, const DrawList::State& state);
    // False when the batch would show nothing.
    bool Apply(const DrawList& list, const DrawList::State& state, glm::ivec2 origin);
    bool ApplyMask(const Program& program, const DrawList::Mask& mask);

    std::map<unsigned, Program> _programs;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    std::vector<DrawList::ColoredVertex> _sorted;
    Vec2 _bend{0};
};

}

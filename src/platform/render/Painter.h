#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"

namespace Platform {

// Turns draw lists into GL calls, joining neighbouring batches that look alike. Needs the GL context.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    // `origin` is the bottom left corner of the Screen in the framebuffer.
    void Draw(const DrawList& list, glm::ivec2 origin);

    TextureCache textures;
    int drawCalls = 0;

private:
    // A shader with just the features that a batch needs: in software, every instruction a pixel counts.
    struct Program {
        unsigned name;
        int view, projection, bend, greyscale, glow, maskFromWorld, maskSize, maskCorner, maskMiddle, maskScale;
    };

    const Program& UseProgram(unsigned features);
    // Whether any of it may fall on the screen.
    bool InSight(const DrawList& list, const DrawList::Batch& call) const;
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

/*
 * Draws a frame by collecting one DrawList for each camera and one for the overlay, finding what a
 * full-screen shape hides, and handing the lists to a Painter in order. Off-screen drawing runs
 * the same DrawFrame on a framebuffer of its own and reads the pixels back. The painter, that
 * framebuffer and the pixel buffer are kept in one global Device from frame to frame. The GL
 * objects are made on first use, when a context must be current.
 */
#include "platform/render/Graphics.h"

#include "platform/core/Global.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

#include <GLES3/gl3.h>
#include <limits>

namespace Platform::Graphics {

namespace {

// A framebuffer for captures, kept for the next one of the same size.
class OffscreenTarget {
public:
    explicit OffscreenTarget(glm::ivec2 size) : size(size) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glGenRenderbuffers(2, _buffers);
        Attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(_buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    // It owns GL names, and a copy would delete them a second time.
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget() {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(2, _buffers);
    }

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }

    const glm::ivec2 size;

private:
    // Works on the framebuffer that is bound, so the constructor binds its own first.
    void Attach(GLuint buffer, GLenum format, GLenum role) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
    }

    GLuint _framebuffer = 0;
    GLuint _buffers[2] = {};
};

// Empty until the first frame is drawn.
struct Device {
    // Optional because constructing a Painter already calls GL.
    std::optional<Painter> painter;
    std::optional<OffscreenTarget> offscreen;
    // The last picture drawn off screen, kept so that measuring frames allocates nothing.
    std::vector<uint8_t> readBack;
};

// Binds a framebuffer for as long as it lives.
class BoundFramebuffer {
public:
    explicit BoundFramebuffer(const OffscreenTarget& target) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
        target.Bind();
    }
    BoundFramebuffer(const BoundFramebuffer&) = delete;
    BoundFramebuffer& operator=(const BoundFramebuffer&) = delete;
    ~BoundFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, _previous); }

private:
    GLint _previous = 0;
};

// Leaves depth alone; Painter::Draw clears that for lists with solids.
void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}

void DrawFrame(int surfaceWidth, int surfaceHeight) {
    auto& painter = Global<Device>().painter;
    if (!painter)
        painter.emplace();
    painter->drawCalls = 0;

    // A surface of 1920 by 1080 around a Screen of 1440 by 1080 gives an origin of (240, 0), with
    // a black bar on either side.
    const glm::ivec2 origin((surfaceWidth - Screen::Width()) / 2, (surfaceHeight - Screen::Height()) / 2);
    // Each camera's, and last the overlay.
    std::vector<DrawList> lists;
    for (const Ref<Camera>& camera : Camera::All())
        lists.emplace_back(camera.Get());
    lists.emplace_back(nullptr);
    for (DrawList& list : lists) {
        list.AddScenes();
        DebugShapes::Draw(list);
    }
    // Needs all lists complete, since a shape in a later list can hide whole earlier ones.
    const auto cover = painter->FindCover(lists);

    glViewport(origin.x, origin.y, Screen::Width(), Screen::Height());
    // Clears obey the scissor but not the viewport, so with it off the black reaches the bars as
    // well.
    glDisable(GL_SCISSOR_TEST);
    Clear({0, 0, 0});
    for (size_t i = 0; i < lists.size(); ++i) {
        const Camera* camera = lists[i].GetCamera();
        if (camera && camera->clearColor) {
            // A clear without scissors is far quicker in software.
            origin == glm::ivec2(0) ? glDisable(GL_SCISSOR_TEST) : glEnable(GL_SCISSOR_TEST);
            glScissor(origin.x, origin.y, Screen::Width(), Screen::Height());
            Clear(*camera->clearColor);
        }
        // If the cover is batch 4 of list 1, list 0 shows nothing, list 1 starts at batch 4, and
        // list 2 is drawn in full. Hidden lists still go to the painter, which looks after their
        // textures.
        const size_t hiddenBatches = !cover || i > cover->list ? 0
                                     : i == cover->list        ? cover->batch
                                                               : std::numeric_limits<size_t>::max();
        painter->Draw(lists[i], origin, hiddenBatches);
    }
    glDisable(GL_SCISSOR_TEST);
    // Comes after the last list, when each list has had its chance to use or keep its textures.
    painter->textures.ReleaseUnused();
}

namespace {

// Draws into the offscreen target, and reads the picture back into `pixels`, bottom row first, as a window's swap
// would copy it out.
void DrawOffscreenInto(std::vector<uint8_t>& pixels) {
    auto& offscreen = Global<Device>().offscreen;
    const glm::ivec2 size(Screen::Width(), Screen::Height());
    // A target's size is fixed, so a Screen of another size needs a new one.
    if (!offscreen || offscreen->size != size) {
        offscreen.reset();
        offscreen.emplace(size);
    }
    const BoundFramebuffer bound(*offscreen);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("Can't draw off screen: there is no OpenGL ES 3.0 context");
    DrawFrame(size.x, size.y);
    // Four bytes a pixel. The cast comes first so that the product is worked out in size_t rather
    // than int.
    pixels.resize(static_cast<size_t>(size.x) * size.y * 4);
    // Rows of four-byte pixels fit GL's default pack alignment of 4, so there is no padding
    // between them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}

void DrawOffscreen() {
    DrawOffscreenInto(Global<Device>().readBack);
}

Bitmap Capture() {
    std::vector<uint8_t>& pixels = Global<Device>().readBack;
    DrawOffscreenInto(pixels);
    Bitmap shot(Screen::Width(), Screen::Height());
    // GL's rows run from the bottom up.
    const size_t row = shot.width * 4;
    // With a height of 3, row 0 of the picture comes from row 2 of the pixels, and row 2 from row
    // 0.
    for (int y = 0; y < shot.height; ++y)
        std::copy_n(pixels.data() + (shot.height - 1 - y) * row, row, shot.At(0, y));
    // Makes the picture opaque, whatever alpha the drawing left behind.
    for (size_t alpha = 3; alpha < shot.rgba.size(); alpha += 4)
        shot.rgba[alpha] = 255;
    return shot;
}

Statistics GetStatistics() {
    Statistics statistics;
    // Before the first frame there is no painter, and all the numbers stay zero.
    if (const auto& painter = Global<Device>().painter) {
        statistics.drawCalls = painter->drawCalls;
        painter->textures.Count(statistics);
    }
    return statistics;
}

}

/*
 * Turns a held finger or mouse button into a direction, by tracking the pointer once a frame and
 * comparing it with the point where the drag began. JoystickVector can be asked at any time, as it
 * works from the last tracked positions.
 */
#include "minigames/labyrinth/LabyrinthControl.h"

#include "platform/input/Input.h"
#include "platform/render/DebugShapes.h"

namespace Tofkin::Minigames {

namespace Input = Platform::Input;

void LabyrinthControl::Listen() {
    _isPointerDown = false;
    _frames = Timers::EveryFrame({this, &LabyrinthControl::Track});
}

void LabyrinthControl::Track() {
    const std::optional<Vec2> pointer = ReadPointer();
    const bool wasDown = std::exchange(_isPointerDown, pointer.has_value());
    if (!pointer)
        return;
    _currentDragPosition = *pointer;
    // The limit is squared, so beyond 100 pixels the start jumps to the pointer and the drag is
    // measured afresh from there.
    if (const Vec2 slide = *pointer - _startDragPosition; !wasDown || glm::dot(slide, slide) > MaxSlideLength)
        _startDragPosition = *pointer;
}

Vec2 LabyrinthControl::JoystickVector() {
    // Reloading the game drops every timer, but keeps the services.
    if (!_frames)
        Listen();
    if (!_isPointerDown)
        return Vec2(0);
    const Vec2 slide = _currentDragPosition - _startDragPosition;
    // Drops a slight drift: a slide of (40, 5) becomes (40, 0), and so the direction (1, 0).
    const auto counted = [](float length) { return std::abs(length) < VectorDelta ? 0 : length; };
    return Platform::Normalized(Vec2(counted(slide.x), counted(slide.y)));
}

std::optional<Vec2> TouchLabyrinthControl::ReadPointer() const {
    if (Input::Touches().empty())
        return std::nullopt;
    return Input::Touches().back().position;
}

std::optional<Vec2> MouseLabyrinthControl::ReadPointer() const {
    if (!Input::IsMouseHeld())
        return std::nullopt;
    // Track updates the flag after this call, so it still tells of the frame before; on the first
    // frame of a drag there is no start to draw from yet.
    if (_isPointerDown)
        Platform::DebugShapes::Line(Vec3(_startDragPosition, 0), Vec3(Input::MousePosition(), 0),
                                    {.color = {0, 1, 1}, .onScreen = true});
    return Input::MousePosition();
}

}

#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    // The movement since the previous frame, and the real seconds that it took.
    Vec2 delta{0};
    float deltaTime = 0;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// Escape is the back key.
enum class Key { Escape, Backspace, Return, Space, BackQuote, Left, Right, Up, Down, Home, Menu };

// What the fingers and keys do in this frame. The left mouse button is the finger with id 0.
namespace Input {

// Oldest first. A finger is listed from the frame in which it lands to the one in which it lifts, never both at once.
const std::vector<Touch>& Touches();

// The oldest finger, for code that thinks of a mouse. Without a finger, the position is where the cursor last was.
Vec2 MousePosition();
bool IsMouseHeld();
bool WasMousePressed();
// How far the mouse wheel turned in this frame, in clicks: y away from the user, x to the right. It acts where the
// cursor is.
Vec2 WheelTurn();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
// The UTF-8 text typed for this frame, with '\b' for each Backspace and '\n' for each Return.
const std::string& TypedText();
// Whether an input field has the focus.
bool IsTextWanted();

// For the host, between frames. Nothing is lost when events come faster than frames: the rest wait their turn.
void InjectTouchDown(int id, Vec2 position);
// For a finger that is not down, this only moves the cursor.
void InjectTouchMove(int id, Vec2 position);
void InjectTouchUp(int id, Vec2 position);
// Lifts every finger without a click or a drop, as when the window is minimised.
void InjectCancel();
// Adds to the wheel's turn for the next frame, in clicks as above.
void InjectWheel(Vec2 clicks);
// A repeated `down` counts as another press.
void InjectKey(Key key, bool down);
void InjectText(std::string_view text);

}

}

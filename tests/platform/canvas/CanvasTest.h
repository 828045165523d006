#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

// A screen of 540 x 960, on which a finger is placed in canvas units from the middle.
class CanvasTest : public EngineTest {
protected:
    // Takes the YAML of the canvas's children, as a flow map.
    void Show(const std::string& children) { canvas = Build("{Canvas: {}, children: {" + children + "}}"); }
    template <class T> T& Get(std::string_view path) { return *canvas->Find(path)->GetComponent<T>(); }

    static Vec2 OnScreen(Vec2 point) { return (Platform::Screen::Size() + point) * 0.5f; }
    void Press(Vec2 point, int finger = 0) { Send(Platform::Input::InjectTouchDown, finger, point); }
    void Move(Vec2 point, int finger = 0) { Send(Platform::Input::InjectTouchMove, finger, point); }
    void Lift(Vec2 point, int finger = 0) { Send(Platform::Input::InjectTouchUp, finger, point); }
    void Tap(Vec2 point) {
        Press(point);
        Lift(point);
    }
    std::string TouchedAt(Vec2 point) {
        const Ref<Node> node = Platform::Pointer::HitAt(OnScreen(point)).node;
        return node ? node->Name() : "";
    }

    Ref<Node> canvas;

private:
    void Send(void (*inject)(int, Vec2), int finger, Vec2 point) {
        inject(finger, OnScreen(point));
        Step();
    }
};

#pragma once

#include "platform/Platform.h"

// Components that drive what platform/render/Material.h lists: the global tint and bend, and a renderer's material.
namespace Tofkin::SceneEffects {

NAMED_ENUM(DaytimeType, day, night);

struct TimeOfDayColorParameters {
    static void Describe(Fields<TimeOfDayColorParameters>& fields);

    std::string Name = "null";
    DaytimeType Daytime = DaytimeType::day;
    Color DayColor{1, 1, 1, 0};
    // Otherwise the colour covers the world.
    bool DayColorMultiply = false;
};

// Tints the world from one set of colours to the next.
class NightTimeController : public Component {
public:
    static void Describe(Fields<NightTimeController>& fields);

    // These two apply every set that matches, in order.
    void ChangeTimeOfDayByName(std::string_view name);
    void ChangeTimeOfDayByType(DaytimeType daytime);
    void ChangeTimeOfDay(const TimeOfDayColorParameters& timeOfDay);
    // It stops one fixed step short of dayColor, and leaves an earlier change running.
    void ChangeColorOfShaders(Color dayColor, bool multiply, float time, Color currentColor);
    static Routine TweenShaderColor(Color currentColor, Color newColor, float time);

    TimeOfDayColorParameters CurrentTimeOfDay;

private:
    void Start() override { Log::Info("Change of time has started"); }
    void OnDisable() override;

    float _tweenTime = 2;
    std::vector<TimeOfDayColorParameters> _timeOfDayColorParameters;
};

// Bends the world a new way every few seconds.
class RandomizeDistortion : public Component {
public:
    static void Describe(Fields<RandomizeDistortion>& fields);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    float _changeDistiortionDirectionInterval = 5;
    float _changeDistiortionTime = 1;
    Vec2 _horizontalDistortionLimits{-3.2f, 3.2f};
    Vec2 _verticalDistortionLimits{-0.85f, 0.67f};

    float _timer = 0;
    RoutineHandle _transition;
};

// Puts its node's renderer, if there is one, into a render queue.
class RenderOrder : public Component {
public:
    static void Describe(Fields<RenderOrder>& fields);

    NAMED_MEMBER_ENUM(Queue, Background = 1000, Geometry = 2000, Transparent = 3000, Overlay = 4000);

    void UpdateRenderQueue();

    Queue RenderQueue = Queue::Geometry;
    int IndexShift = 0;

private:
    void Start() override { UpdateRenderQueue(); }
};

// A flip book: an animated node's x chooses the cell of the renderer's texture, row by row.
class UVAnimation : public Component {
public:
    static void Describe(Fields<UVAnimation>& fields);

    Vec2 GetCellOffset(int cellIndex) const;

protected:
    virtual float GetValue() const { return _animatedNode->LocalPosition().x; }

    Ref<Node> _animatedNode;

private:
    void Start() override;
    void Update() override;
    void Check() const;

    int _gridWidth = 4;
    int _gridHeight = 4;
    // Cells for each unit of the value.
    float _posXScale = -100;
    int _indexOffset = 0;
};

// The same, by any part of the node's local pose.
class UVAnimationMulti : public UVAnimation {
public:
    static void Describe(Fields<UVAnimationMulti>& fields);

    NAMED_MEMBER_ENUM(AnimatedAttribute, TranslateX, TranslateY, TranslateZ, RotateX, RotateY, RotateZ, ScaleX, ScaleY,
                      ScaleZ);

private:
    float GetValue() const override;

    AnimatedAttribute _attribute = AnimatedAttribute::TranslateX;
};

// Scrolls the renderer's texture for ever.
class UVScrollElectricFloor : public Component {
public:
    static void Describe(Fields<UVScrollElectricFloor>& fields);

private:
    void Update() override;

    float _offsetXSpeed = 0.5f;
    float _offsetYSpeed = 0.3f;
    float _speed = 2.5f;
    float _timer = 0;
};

}

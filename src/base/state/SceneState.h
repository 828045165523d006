/*
 * Holds a scene's saved state as a tree of values: loose objects in one list, and groups that keep
 * theirs under integer keys. Each object pairs an identity with a map of named values. The
 * containers own what they hold, and popping a group changes the scene itself.
 */
#pragma once

#include "platform/Platform.h"

// Plain records for saving the state of a scene's objects.
namespace Qel::State {

struct SerializedVector3 {
    SerializedVector3() = default;
    explicit SerializedVector3(Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    static void Describe(Fields<SerializedVector3>& fields);

    Vec3 ToVector3() const { return {x, y, z}; }

    float x = 0, y = 0, z = 0;
};

struct UniqueId {
    static void Describe(Fields<UniqueId>& fields);

    std::string ToString() const;
    // Compares Name, then Guid, then Extra, in the order of their declaration, so moving the
    // fields changes how ids sort. Two ids are equal only if all three agree.
    auto operator<=>(const UniqueId&) const = default;

    std::string Name;
    std::string Guid;
    bool Extra = false;
};

using ObjectState = std::map<std::string, Platform::Value>;

struct FullObjectState {
    static void Describe(Fields<FullObjectState>& fields);

    // The type is written in full because the member has the same name and would otherwise hide
    // it.
    Qel::State::UniqueId UniqueId;
    ObjectState State;
};

struct GroupState {
    static void Describe(Fields<GroupState>& fields);

    std::string GroupId;
    std::string GroupName;
    std::map<int, FullObjectState> Items;
};

struct SceneStateBase {
    explicit SceneStateBase(int format = 0) : Format(format) {}
    static void Describe(Fields<SceneStateBase>& fields);

    // These take the first match out of the list.
    std::optional<GroupState> PopGroupById(std::string_view groupId);
    std::optional<GroupState> PopGroupByName(std::string_view name);

    int Format;
    std::vector<GroupState> GroupStates;
};

struct SceneState : SceneStateBase {
    using SceneStateBase::SceneStateBase;
    static void Describe(Fields<SceneState>& fields);

    std::vector<FullObjectState> ObjectStates;
    SerializedVector3 ScrollPosition;
};

}

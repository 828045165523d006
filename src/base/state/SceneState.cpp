/*
 * Lists the members of the scene records by name for the platform's Fields, and takes single
 * groups out of a scene's list. Both public Pop calls share one helper, which is told which text
 * member to compare. A popped group belongs to the caller, and the scene no longer has it.
 */
#include "base/state/SceneState.h"

#include <algorithm>

namespace Qel::State {

namespace {

// The comparison is exact, case included. Where several groups have the same text, the first in
// the list goes and the others stay, so a second call gives the next one. Without a match the list
// is left as it was.
std::optional<GroupState> Pop(std::vector<GroupState>& groups, std::string GroupState::*member, std::string_view text) {
    const auto found = std::ranges::find(groups, text, member);
    if (found == groups.end())
        return std::nullopt;
    // The group has to be moved out before the erase, which destroys the element and leaves the
    // iterator invalid.
    GroupState group = std::move(*found);
    groups.erase(found);
    return group;
}

}

void SerializedVector3::Describe(Fields<SerializedVector3>& fields) {
    fields.Add("x", &SerializedVector3::x);
    fields.Add("y", &SerializedVector3::y);
    fields.Add("z", &SerializedVector3::z);
}

void UniqueId::Describe(Fields<UniqueId>& fields) {
    fields.Add("Name", &UniqueId::Name);
    fields.Add("Guid", &UniqueId::Guid);
    fields.Add("Extra", &UniqueId::Extra);
}

std::string UniqueId::ToString() const {
    return fmt::format("Name: {} Guid: {} Extra: {}", Name, Guid, Extra ? "True" : "False");
}

void FullObjectState::Describe(Fields<FullObjectState>& fields) {
    fields.Add("UniqueId", &FullObjectState::UniqueId);
    fields.Add("State", &FullObjectState::State);
}

void GroupState::Describe(Fields<GroupState>& fields) {
    fields.Add("GroupId", &GroupState::GroupId);
    fields.Add("GroupName", &GroupState::GroupName);
    fields.Add("Items", &GroupState::Items);
}

void SceneStateBase::Describe(Fields<SceneStateBase>& fields) {
    fields.Add("Format", &SceneStateBase::Format);
    fields.Add("GroupStates", &SceneStateBase::GroupStates);
}

std::optional<GroupState> SceneStateBase::PopGroupById(std::string_view groupId) {
    return Pop(GroupStates, &GroupState::GroupId, groupId);
}

std::optional<GroupState> SceneStateBase::PopGroupByName(std::string_view name) {
    return Pop(GroupStates, &GroupState::GroupName, name);
}

void SceneState::Describe(Fields<SceneState>& fields) {
    // Brings in Format and GroupStates, which the scene inherits and doesn't list itself.
    fields.Base<SceneStateBase>();
    fields.Add("ObjectStates", &SceneState::ObjectStates);
    fields.Add("ScrollPosition", &SceneState::ScrollPosition);
}

}

/*
 * Routes an action to the needs it affects: a configuration row for that action pushes its delta
 * into the Subject of the registered parameter whose type name matches. Parameters have to be
 * registered before an action arrives.
 */
#include "core/needs/ActionsHandler.h"

#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"

namespace Tofkin::Character::Actions {

void ActionEventMono::Describe(Fields<ActionEventMono>& fields) {
    for (const auto& [name, value] : EnumTableOf(ActionEnum{}).members)
        fields.Command(name.c_str(),
                       [action = ActionEnum{value}](ActionEventMono& self) { self.SendActionEvent(action); });
}

void ActionsHandler::Start() {
    Subject.Subscribe(this, &ActionsHandler::OnNext);
}

void ActionsHandler::Reset() {
    _parametrs.clear();
    Subject.Clear();
}

void ActionsHandler::OnNext(ActionEnum action) {
    // The loop goes on after a match, so one action can move several needs.
    for (const auto& row : ConfigProviderProxy->ConfigProvider().ParametrConfig->ActionParametrs) {
        if (row.Action != action)
            continue;
        if (const auto parametr = FindParametr(_parametrs, row.Type))
            parametr->Subject.OnNext(row.Delta);
        else
            Log::Info(BadConfigMessage);
    }
}

}

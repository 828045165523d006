#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

// The dotted full name of a type, such as "Tofkin.Character.Hunger". Use typeid(*object) for the run-time class.
std::string TypeName(const std::type_info& type);
// The name without its namespaces: "Hunger".
std::string ShortTypeName(const std::type_info& type);

}

#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A class's name as it is written in the code, without its namespace: "DumbSprite", never the compiler's own.
std::string TypeName(const std::type_info& type);

}  // namespace engine

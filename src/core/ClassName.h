#pragma once

#include <string>
#include <typeinfo>

namespace QuillonAdventures {

// A class's name without its namespace. Data files know parts and effects by this name.
const std::string& ClassName(const std::type_info& type);

template <class T>
const std::string& ClassName() {
    static const std::string& name = ClassName(typeid(T));
    return name;
}

}  // namespace QuillonAdventures

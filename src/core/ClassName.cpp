#include "core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace QuillonAdventures {

const std::string& ClassName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> qualified(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = qualified ? qualified.get() : type.name();
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

}  // namespace QuillonAdventures

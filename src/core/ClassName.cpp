#include "core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace QuillonAdventures {

const std::string& ClassName(const std::type_info& type) {
    // Each part asks for its class's name once, as it is made. Finding the type's record by its address first spares
    // hashing the mangled name every time.
    static std::unordered_map<const std::type_info*, const std::string*> seen;
    if (const auto found = seen.find(&type); found != seen.end()) return *found->second;
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    seen.emplace(&type, &name);
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> qualified(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = qualified ? qualified.get() : type.name();
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

}  // namespace QuillonAdventures

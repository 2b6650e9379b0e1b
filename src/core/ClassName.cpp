#include "core/ClassName.h"

#include <typeindex>
#include <unordered_map>

#include "engine/base/TypeName.h"

namespace QuillonAdventures {

const std::string& ClassName(const std::type_info& type) {
    // Each part asks for its class's name once, as it is made. Finding the type's record by its address first spares
    // hashing the mangled name every time.
    static std::unordered_map<const std::type_info*, const std::string*> seen;
    if (const auto found = seen.find(&type); found != seen.end()) return *found->second;
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    seen.emplace(&type, &name);
    if (name.empty()) name = engine::TypeName(type);
    return name;
}

}  // namespace QuillonAdventures

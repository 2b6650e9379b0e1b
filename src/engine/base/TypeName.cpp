#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> qualified(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = qualified ? qualified.get() : type.name();
    // Only the namespace goes: the arguments of a template keep theirs.
    const std::size_t end = name.find('<');
    const std::size_t colon = name.rfind(':', end == std::string::npos ? end : end - 1);
    if (colon != std::string::npos) name.erase(0, colon + 1);
    return name;
}

}  // namespace engine

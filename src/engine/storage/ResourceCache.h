#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"

namespace engine {

// Keeps what was loaded, and the memory of what was missing, for the whole run.
template <class Resource>
class ResourceCache {
public:
    template <class Load>
    Resource* Find(std::string_view path, Load load) {
        auto found = loaded_.find(path);
        if (found == loaded_.end()) found = loaded_.emplace(path, load()).first;
        return found->second.get();
    }

    template <class Pointer = Resource*>
    std::vector<Pointer> All() const {
        std::vector<Pointer> all;
        for (const auto& [path, resource] : loaded_) {
            if (resource) all.push_back(resource.get());
        }
        return all;
    }

private:
    StringMap<std::unique_ptr<Resource>> loaded_;
};

}  // namespace engine

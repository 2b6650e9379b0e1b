#pragma once

#include <functional>
#include <string>

#include "bake/support/Files.h"
#include "bake/support/Text.h"

namespace bake {

// Slow results, filed under a hash of everything they depend on. Any number of processes may share the folder.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    // Raise the version whenever the baker would make something else from the same recipe.
    static std::string Key(std::string_view recipe) { return Hash(recipe) + "v4"; }

    bool Has(const std::string& key) const { return std::filesystem::exists(PathOf(key)); }

    std::string Fetch(const std::string& key, const std::function<std::string()>& make) const {
        if (Has(key)) return ReadFile(PathOf(key));
        std::string bytes = make();
        WriteFile(PathOf(key), bytes);
        return bytes;
    }

private:
    Path PathOf(const std::string& key) const { return folder_ / key.substr(0, 2) / key; }

    Path folder_;
};

}  // namespace bake

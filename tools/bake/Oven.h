#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/support/Cache.h"
#include "bake/support/Problems.h"

namespace bake {

// The bytes of each file, by its path in the resource folder.
using Resources = std::map<std::string, std::string>;

// Keeps a resource folder up to date: runs the jobs whose recipe changed and removes what nothing makes any more.
class Oven {
public:
    Oven(Path folder, const Cache& cache, Problems& problems);

    // The recipe is any text that changes whenever the result would. `make` runs on another thread, if at all.
    void Add(std::string source, std::string_view recipe, std::function<Resources()> make);
    void AddText(std::string source, std::string path, std::string text);

    // Returns the number of files written.
    int Bake();

private:
    struct Job {
        std::string Source;
        std::string Key;
        std::function<Resources()> Make;
        bool WorthCaching;
        Strings Made;
    };

    std::map<std::string, Strings> ReadLedger() const;
    void Run(Job& job) const;
    void Tidy();

    Path folder_;
    const Cache& cache_;
    Problems& problems_;
    std::vector<Job> jobs_;
};

}  // namespace bake

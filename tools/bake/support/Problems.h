#pragma once

#include <exception>
#include <mutex>
#include <set>
#include <string>

namespace bake {

// Collects what is wrong with the sources, from any thread, so that one bad file does not stop the others.
class Problems {
public:
    // Does the work and says whether it succeeded. A failure is noted against `where`.
    template <class Work>
    bool Try(const std::string& where, Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex_);
            messages_.insert(where + ": " + error.what());
            return false;
        }
    }

    const std::set<std::string>& Messages() const { return messages_; }

private:
    std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace bake

#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

// Calls work(index) for every index below count, on all cores. The work must not throw.
template <class Work>
void InParallel(size_t count, Work&& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace bake

#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Objects that are made one by one and go all together, kept in a few large blocks where they stay put: a level
// makes thousands, which one allocation each would scatter.
template <class T>
class Slab {
public:
    Slab() = default;
    Slab(const Slab&) = delete;
    Slab& operator=(const Slab&) = delete;
    ~Slab() { Clear(); }

    // Room for this many in the first block. Each later block holds as many as all before it.
    void Reserve(std::size_t count) {
        if (blocks_.empty() && count > 0) blocks_.push_back({Allocator().allocate(count), count});
    }

    template <class... Args>
    T& Emplace(Args&&... args) {
        if (blocks_.empty() || blocks_.back().Used == blocks_.back().Capacity) {
            std::size_t count = MinimumBlock;
            for (const Block& block : blocks_) count += block.Capacity;
            blocks_.push_back({Allocator().allocate(count), count});
        }
        Block& block = blocks_.back();
        T* made = std::construct_at(block.Items + block.Used, std::forward<Args>(args)...);
        ++block.Used;
        return *made;
    }

    std::size_t Size() const {
        std::size_t size = 0;
        for (const Block& block : blocks_) size += block.Used;
        return size;
    }

    // In the order made.
    template <class Visit>
    void ForEach(Visit visit) {
        for (const Block& block : blocks_) std::for_each(block.Items, block.Items + block.Used, visit);
    }

    void Clear() {
        for (const Block& block : blocks_) {
            std::destroy_n(block.Items, block.Used);
            Allocator().deallocate(block.Items, block.Capacity);
        }
        blocks_.clear();
    }

private:
    using Allocator = std::allocator<T>;
    static constexpr std::size_t MinimumBlock = 64;

    struct Block {
        T* Items;
        std::size_t Capacity;
        std::size_t Used = 0;
    };
    std::vector<Block> blocks_;
};

}  // namespace engine

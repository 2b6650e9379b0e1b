#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/base/Slab.h"

namespace engine {
namespace {

// Tells of its own destruction by its id.
struct Tracked {
    int Id;
    std::vector<int>* Destroyed;

    Tracked(int id, std::vector<int>& destroyed) : Id(id), Destroyed(&destroyed) {}
    Tracked(const Tracked&) = delete;
    ~Tracked() { Destroyed->push_back(Id); }
};

// A slab hands out references that others keep, so nothing may move as blocks are added, whether or not room was
// reserved first, and however many blocks it takes.
TEST(SlabTest, WhatIsMadeStaysPutAndIsVisitedInTheOrderMade) {
    for (const std::size_t reserved : {0, 1, 100}) {
        std::vector<int> destroyed;
        Slab<Tracked> slab;
        slab.Reserve(reserved);
        std::vector<const Tracked*> made;
        for (int id = 0; id < 1000; ++id) made.push_back(&slab.Emplace(id, destroyed));

        ASSERT_EQ(slab.Size(), 1000u) << "reserved " << reserved;
        std::vector<int> visited;
        std::size_t at = 0;
        slab.ForEach([&](const Tracked& item) {
            EXPECT_EQ(&item, made[at++]) << "reserved " << reserved << ", item " << item.Id << " moved";
            visited.push_back(item.Id);
        });
        ASSERT_EQ(visited.size(), 1000u);
        for (int id = 0; id < 1000; ++id) EXPECT_EQ(visited[id], id) << "reserved " << reserved;
        EXPECT_TRUE(destroyed.empty());
    }
}

// Clear destroys each once, in no matter what order, and the slab can be filled again; the rest go with the slab.
TEST(SlabTest, ClearAndTheEndDestroyEachOnce) {
    std::vector<int> destroyed;
    {
        Slab<Tracked> slab;
        slab.Reserve(3);
        for (int id = 0; id < 200; ++id) slab.Emplace(id, destroyed);
        slab.Clear();
        EXPECT_EQ(slab.Size(), 0u);
        std::vector<int> sorted = destroyed;
        std::ranges::sort(sorted);
        ASSERT_EQ(sorted.size(), 200u);
        for (int id = 0; id < 200; ++id) EXPECT_EQ(sorted[id], id);
        slab.Clear();
        EXPECT_EQ(destroyed.size(), 200u) << "a second Clear destroyed again";

        for (int id = 200; id < 270; ++id) slab.Emplace(id, destroyed);
        EXPECT_EQ(slab.Size(), 70u);
    }
    std::ranges::sort(destroyed);
    ASSERT_EQ(destroyed.size(), 270u);
    for (int id = 0; id < 270; ++id) EXPECT_EQ(destroyed[id], id);
}

}  // namespace
}  // namespace engine

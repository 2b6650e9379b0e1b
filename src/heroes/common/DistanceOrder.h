#pragma once

#include "heroes/common/Hero.h"

namespace QuillonAdventures {

// Orders actors nearest to the hero first, counting in king moves.
struct SortBydistanceToPlayer {
    bool operator()(const Actor* a, const Actor* b) const {
        return Hero::Here().DistanceTo(a) < Hero::Here().DistanceTo(b);
    }
};

struct InverseSortBydistanceToPlayer {
    bool operator()(const Actor* a, const Actor* b) const { return SortBydistanceToPlayer{}(b, a); }
};

}  // namespace QuillonAdventures

#pragma once

namespace engine {

// Faults that the tests of the frame check plant on purpose, each of a kind that compare mode exists to find, to show
// that it finds them. The game never sets them.
struct PlantedFaults {
    int ChangesDroppedOneIn = 0;           // so many frames that change, one is found unchanged
    bool SolidHidesAll = false;            // any solid picture hides all that lies behind it, however small
    bool PartsClearedTransparent = false;  // the parts painted again start from a background of no alpha
};

inline PlantedFaults planted;

}  // namespace engine

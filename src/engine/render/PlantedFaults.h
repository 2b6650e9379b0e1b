#pragma once

namespace engine {

// Faults that the tests of the frame check plant on purpose, each of a kind that compare mode exists to find, to show
// that it finds them. They live in a compared window's buffers (KeptBuffers), and only a frame drawn for those reads
// them: a window that shows frames has none.
struct PlantedFaults {
    int ChangesDroppedOneIn = 0;           // so many frames that change, one is found unchanged
    bool SolidHidesAll = false;            // any solid picture hides all that lies behind it, however small
    bool PartsClearedTransparent = false;  // the parts painted again start from a background of no alpha
};

}  // namespace engine

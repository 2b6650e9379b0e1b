#pragma once

#include "bake/Oven.h"
#include "bake/art/Catalogue.h"

namespace bake {

// What every step of a bake works with.
struct Kitchen {
    Path Content;
    const Cache& Store;
    Problems& Faults;
    const Catalogue& Art;
    Oven& Output;
};

// Each reads one kind of source and gives the oven its jobs.
void AddPictures(const Kitchen& kitchen);
void AddAnimations(const Kitchen& kitchen);
void AddData(const Kitchen& kitchen);
void AddPrefabs(const Kitchen& kitchen);
void AddSounds(const Kitchen& kitchen);
void AddMusic(const Kitchen& kitchen);

// Brings the resource folder up to date and returns the number of files written.
int BakeAll(const Path& content, const Path& resources, const Cache& cache, Problems& problems);

}  // namespace bake

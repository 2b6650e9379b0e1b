#pragma once

#include <string>

#include "bake/art/Catalogue.h"
#include "bake/art/Image.h"
#include "bake/support/Cache.h"

namespace bake {

struct ReviewOptions {
    Strings Subjects;  // files and folders for a sheet, animation ids for strips
    std::string Background = "#eee0c4";
    float Zoom = 1.5f;
    int Frames = 10;
    std::string Only;
    bool Parts = false;
    Strings Skins;
    std::string Remap;
};

// The sprites and assembled puppets of some files, labelled.
Image ContactSheet(const Path& content, const ReviewOptions& options, const Cache& cache, Problems& problems);

// A row of evenly spaced moments for each animation.
Image FilmStrips(const Path& content, const ReviewOptions& options, const Cache& cache, Problems& problems);

}  // namespace bake

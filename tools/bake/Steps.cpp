#include "bake/Steps.h"

namespace bake {

int BakeAll(const Path& content, const Path& resources, const Cache& cache, Problems& problems) {
    // Tidying removes every stranger, so the folder must be the baker's own.
    if (!FindFiles(resources).empty() && !std::filesystem::exists(resources / ".baked")) {
        Fail("{} holds files that were not baked", resources.string());
    }
    const Catalogue art(content / "art", problems);
    Oven oven(resources, cache, problems);
    const Kitchen kitchen{content, cache, problems, art, oven};
    for (const auto step : {AddMusic, AddPictures, AddSounds, AddPrefabs, AddAnimations, AddData}) step(kitchen);
    return oven.Bake();
}

}  // namespace bake

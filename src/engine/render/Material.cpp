#include "engine/render/Material.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Records.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {

Material Material::Load(std::string_view resourcePath) {
    static ResourceCache<Material> materials;
    return *materials.Find(resourcePath, [&] {
        const auto file = Resources::Locate(resourcePath, ".material");
        if (!file) throw Error("There is no material \"{}\"", resourcePath);
        auto material = std::make_unique<Material>();
        Records records(*file);
        for (std::string_view kind; !(kind = records.Next()).empty();) {
            if (kind == "texture") material->Image = &Texture::Load(records.Rest());
            if (kind == "repeat") material->Repeat = true;
            if (kind == "additive") material->Additive = true;
        }
        return material;
    });
}

}  // namespace engine

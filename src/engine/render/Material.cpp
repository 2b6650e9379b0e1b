/*
 * Parses .material resources into Material values. Load goes through a cache that lasts as long as
 * the program, while Check runs the same reader past that cache and drops the result, so both
 * judge a file by the same rules.
 */
#include "engine/render/Material.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Records.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {

std::unique_ptr<Material> ReadMaterial(std::string_view resourcePath) {
    const auto file = Resources::Locate(resourcePath, ".material");
    if (!file) throw Error("There is no material \"{}\"", resourcePath);
    auto material = std::make_unique<Material>();
    Records records(*file, Files::Kind::Material);
    // An empty keyword ends the loop. The file can set the image and the two flags; tiling, offset
    // and mask keep their defaults until code sets them.
    for (std::string_view kind; !(kind = records.Next()).empty();) {
        if (kind == "texture") {
            const std::string picture = records.Rest();
            material->Image = Texture::Find(picture);
            if (!material->Image) records.Fail(fmt::format("there is no image \"{}\"", Printable(picture)));
        } else if (kind == "repeat") {
            material->Repeat = true;
        } else if (kind == "additive") {
            material->Additive = true;
        } else {
            records.FailUnknown(kind);
        }
    }
    return material;
}

}  // namespace

Material Material::Load(std::string_view resourcePath) {
    static ResourceCache<Material> materials;
    // This returns a copy, so a caller may change its tiling or mask without touching the cached
    // material.
    return *materials.Find(Resources::Key(resourcePath), [&] { return ReadMaterial(resourcePath); });
}

void Material::Check(std::string_view resourcePath) { ReadMaterial(resourcePath); }

}  // namespace engine

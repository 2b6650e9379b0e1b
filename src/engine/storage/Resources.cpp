#include "engine/storage/Resources.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace engine::Resources {
namespace {

std::filesystem::path root;

}  // namespace

void SetFolder(std::filesystem::path folder) { root = std::move(folder); }

const std::filesystem::path& Folder() { return root; }

std::string Key(std::string_view resourcePath) { return (root / resourcePath).string(); }

std::filesystem::path FolderNearExecutable(std::string_view game) {
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& folder : {home / "resources", home.parent_path() / "share" / game}) {
        if (Files::Exists(folder / "Data")) return folder;
    }
    throw Error("The game's resources are missing: they belong in {}", (home / "resources").string());
}

std::optional<std::filesystem::path> Locate(std::string_view resourcePath, std::string_view extension) {
    // Such a name leads out of the resources, and so names none: it is told of once, as missing, by whatever named
    // it, with the file and line that did.
    if (resourcePath.starts_with('/') || Contains(resourcePath, "..")) return std::nullopt;
    std::filesystem::path file = root / fmt::format("{}{}", resourcePath, extension);
    if (!Files::Exists(file)) return std::nullopt;
    return file;
}

std::optional<std::string> LoadText(std::string_view resourcePath, Files::Kind kind) {
    for (const std::string_view extension : {".xml", ".txt"}) {
        if (const auto file = Locate(resourcePath, extension)) return Files::Read(*file, kind);
    }
    return std::nullopt;
}

}  // namespace engine::Resources

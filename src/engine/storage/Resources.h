#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.h"

// The baked content. A resource path has no extension: "Data/Blueprints". Absolute paths and ".." are refused.
namespace engine::Resources {

void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();

// "resources" beside the executable, or the installed copy under "../share/<game>". Throws when there is neither.
std::filesystem::path FolderNearExecutable(std::string_view game);

// What a resource read is kept by for the rest of the run: its name in the folder in use, so that another resource
// folder, as a test sets, never takes what was read from the first.
std::string Key(std::string_view resourcePath);

// The file of that resource, when it exists; never one outside the folder, for an absolute name or one with "..".
std::optional<std::filesystem::path> Locate(std::string_view resourcePath, std::string_view extension);

// An ".xml" or ".txt" resource; nothing when there is none, and throws when there is one that cannot be read.
std::optional<std::string> LoadText(std::string_view resourcePath, Files::Kind kind = Files::Kind::Data);

}  // namespace engine::Resources

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

// Where saves and settings live.
const std::filesystem::path& SaveFolder();
void SetSaveFolder(std::filesystem::path folder);
std::filesystem::path UserDataFolder(std::string_view game);

bool Exists(const std::filesystem::path& file);
// Whether it is a plain file, which alone is read: a pipe or a device could keep a reader waiting for ever.
bool IsFile(const std::filesystem::path& file);
std::optional<std::string> Read(const std::filesystem::path& file);

// Writes beside the file and swaps, so that a crash leaves the old contents or the new, never a mixture.
// A failure leaves the old file whole. It is logged when it is the first in its folder since the last that could be
// written there, so that a folder which cannot take anything is told once, not once a save.
bool Write(const std::filesystem::path& file, std::string_view contents);

// Waits until everything written so far is on the disk. The engine does this at exit.
void Sync();

}  // namespace engine::Files

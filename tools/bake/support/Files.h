#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

// Writes beside the file and renames, so that no reader ever sees half of it. Makes the folders it needs.
void WriteFile(const Path& path, std::string_view bytes);

// The files under a folder, at any depth and in path order. An empty extension matches all.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension = {});

// A line of a source, without its comment.
struct Line {
    std::string Where;  // file:line
    std::string Text;
};

// A line that starts at the margin, and the indented lines under it.
struct Block {
    Line Head;
    std::vector<Line> Body;
};

// The blocks of every such file under a folder.
std::vector<Block> ReadBlocks(const Path& folder, std::string_view extension);

// A folder for the files that other programs need, gone with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(std::string_view name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace bake

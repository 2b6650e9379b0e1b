/*
 * Reads and writes whole files, lists folders and sorts indented text into blocks. ReadBlocks
 * builds on the rest: FindFiles gives it paths in a fixed order, ReadFile the bytes, and each line
 * loses its comment before it becomes a head or part of a body. Trouble with a file is thrown
 * through Fail or by the filesystem library, but a folder that does not exist just counts as
 * empty.
 */
#include "bake/support/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "bake/support/Text.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

// A sharp in a note name (F#4) starts no comment.
std::string WithoutComment(const std::string& line) { return line.starts_with('#') ? "" : Cut(line, " #").first; }

}  // namespace

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes) {
    static std::atomic<int> serial;
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The process id keeps programs apart and the serial keeps threads apart, so no two writers
    // share a draft.
    const Path draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), serial++);
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    // Closing flushes what is left, so a full disk shows here, before the rename replaces the old
    // file.
    if (!file) Fail("cannot write {}", path.string());
    fs::rename(draft, path);
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // The iterator promises no order.
    std::ranges::sort(files);
    return files;
}

std::vector<Block> ReadBlocks(const Path& folder, std::string_view extension) {
    std::vector<Block> blocks;
    for (const auto& path : FindFiles(folder, extension)) {
        std::istringstream file(ReadFile(path));
        const size_t blocksBefore = blocks.size();
        std::string text;
        for (int number = 1; std::getline(file, text); ++number) {
            Line line{fmt::format("{}:{}", path.string(), number), WithoutComment(text)};
            if (line.Text.empty()) continue;
            // Indentation is judged on the raw text, as the stripped line is trimmed. An indented
            // line before any head in its file becomes a head itself, rather than joining the last
            // block of the file before.
            if (std::isblank(text[0]) && blocks.size() > blocksBefore) {
                blocks.back().Body.push_back(std::move(line));
            } else {
                blocks.push_back({std::move(line), {}});
            }
        }
    }
    return blocks;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
    if (!mkdtemp(pattern.data())) Fail("cannot make a folder like {}", pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace bake

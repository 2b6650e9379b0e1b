#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

fs::path saveFolder;
std::set<fs::path> unsynced;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool WriteWhole(const fs::path& file, std::string_view contents) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    const bool written = std::fwrite(contents.data(), 1, contents.size(), stream) == contents.size();
    return std::fclose(stream) == 0 && written;
}

// Exchanging is as atomic as renaming, but does not make the file system write to the disk there and then.
bool Replace(const fs::path& file, const fs::path& replacement) {
    std::error_code ignored;
    const bool exchanged = fs::is_regular_file(file, ignored) &&
                           renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0;
    if (exchanged) unlink(replacement.c_str());
    return exchanged || std::rename(replacement.c_str(), file.c_str()) == 0;
}

void SyncToDisk(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    if (fsync(descriptor) != 0) Log::Error("Could not sync {}: {}", path.string(), std::strerror(errno));
    close(descriptor);
}

}  // namespace

const fs::path& SaveFolder() { return saveFolder; }

void SetSaveFolder(fs::path folder) {
    saveFolder = std::move(folder);
    std::error_code error;
    fs::create_directories(saveFolder, error);
    if (error) Log::Error("Could not make the save folder {}: {}", saveFolder.string(), error.message());
}

fs::path UserDataFolder(std::string_view game) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / game;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / game;
}

bool Exists(const fs::path& file) { return access(file.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
    if (error || !stream) return std::nullopt;
    std::string contents(size, '\0');
    if (std::fread(contents.data(), 1, size, stream.get()) != size) return std::nullopt;
    return contents;
}

bool Write(const fs::path& file, std::string_view contents) {
    const fs::path beside = file.string() + ".new";
    if (WriteWhole(beside, contents) && Replace(file, beside)) {
        unsynced.insert(file);
        return true;
    }
    Log::Error("Could not write {}: {}", file.string(), std::strerror(errno));
    unlink(beside.c_str());
    return false;
}

void Sync() {
    for (const fs::path& file : std::exchange(unsynced, {})) {
        SyncToDisk(file);
        SyncToDisk(file.parent_path());
    }
}

}  // namespace engine::Files

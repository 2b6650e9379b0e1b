#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
std::set<fs::path> failing;  // whose last write did not reach them

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Opened without waiting, so that a pipe in the way fails at once instead of waiting for a reader.
std::unique_ptr<std::FILE, FileCloser> OpenWithoutWaiting(const fs::path& file, int flags, const char* mode) {
    const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    std::unique_ptr<std::FILE, FileCloser> stream(fdopen(descriptor, mode));
    if (!stream) close(descriptor);
    return stream;
}

bool WriteWhole(const fs::path& file, std::string_view contents) {
    std::unique_ptr<std::FILE, FileCloser> stream = OpenWithoutWaiting(file, O_WRONLY | O_CREAT | O_TRUNC, "wb");
    if (!stream) return false;
    const bool written = std::fwrite(contents.data(), 1, contents.size(), stream.get()) == contents.size();
    return std::fclose(stream.release()) == 0 && written;
}

bool FailingIn(const fs::path& folder) {
    return std::ranges::any_of(failing, [&](const fs::path& file) { return file.parent_path() == folder; });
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

bool IsFile(const fs::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Told by its type before it is opened, and again once open, should something else have been put in its place.
std::optional<std::string> Read(const fs::path& file) {
    if (!IsFile(file)) return std::nullopt;
    const std::unique_ptr<std::FILE, FileCloser> stream = OpenWithoutWaiting(file, O_RDONLY, "rb");
    struct stat status {};
    if (!stream || fstat(fileno(stream.get()), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const auto size = static_cast<std::size_t>(status.st_size);
    std::string contents(size, '\0');
    if (std::fread(contents.data(), 1, size, stream.get()) != size) return std::nullopt;
    return contents;
}

bool Write(const fs::path& file, std::string_view contents) {
    const fs::path beside = file.string() + ".new";
    if (WriteWhole(beside, contents) && Replace(file, beside)) {
        unsynced.insert(file);
        failing.erase(file);
        return true;
    }
    const int reason = errno;
    unlink(beside.c_str());
    const bool told = FailingIn(file.parent_path());
    failing.insert(file);
    if (!told) {
        Log::Error("Could not write {}: {}. Further failures in that folder go untold until it takes its files again",
                   file.string(), std::strerror(reason));
    }
    return false;
}

void Sync() {
    for (const fs::path& file : std::exchange(unsynced, {})) {
        SyncToDisk(file);
        SyncToDisk(file.parent_path());
    }
}

}  // namespace engine::Files

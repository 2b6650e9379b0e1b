#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

fs::path saveFolder;
std::set<fs::path> unsynced;
std::set<fs::path> failing;  // folders that have taken no file since their last failure was told

// What failed to be written, each file's latest contents, to be written again once its folder takes it.
std::map<fs::path, std::string> unwritten;
// What the save folder last took of each file, to be put back should the folder be taken away in play.
std::map<fs::path, std::string> written;
bool folderMadeAgain = false;
bool unwrittenTold = false;  // since nothing was left unwritten

constexpr const char* LockName = "running.lock";
constexpr std::string_view TemporaryMark = ".new";

// The save folder is held, for as long as the game runs, by a lock on a file in it that the system lets go when the
// process ends however it ends: a second copy of the game on the same folder cannot take it, and writes nothing.
struct FolderLock {
    int Descriptor = -1;
    bool Taken = false;  // by another copy of the game
    bool Warned = false;

    void Release() {
        // Only closed, never unlocked: a child process that shares the descriptor must not free it for its parent.
        if (Descriptor >= 0) close(Descriptor);
        Descriptor = -1;
        Taken = Warned = false;
    }
} lock;

constexpr std::size_t MiB = 1 << 20;

// Each kind's bound lies well above the largest that the game ships (noted beside it), but below what would stall a
// frame or fill the memory: a picture of 4096 texels square that no inflater can shrink is 64 MiB.
struct KindOfFile {
    const char* Name;
    std::size_t Largest;
};
constexpr KindOfFile Kinds[] = {
    {"picture", 64 * MiB},       // 1.3 MB, an atlas page
    {"sound", 16 * MiB},         // 0.6 MB, a tune
    {"data file", 8 * MiB},      // 0.22 MB, the blueprints
    {"animation", 8 * MiB},      // 0.2 MB
    {"font", 1 * MiB},           // 6 KB
    {"atlas index", 1 * MiB},    // 21 KB
    {"template", 1 * MiB},       // under 100 bytes
    {"material", 1 * MiB},       // under 100 bytes
    {"save", MiB / 2},           // a few KB, tens at a campaign's end; every change rewrites it whole
    {"settings file", 4 * MiB},  // a few dozen short values and, once, an older save
};

static_assert(std::size(Kinds) == static_cast<std::size_t>(Kind::Settings) + 1);

const KindOfFile& Of(Kind kind) { return Kinds[static_cast<std::size_t>(kind)]; }

std::string Describe(int error) {
    switch (error) {
        case ENOENT: return "it is not there";
        case ENOTDIR: return "a folder on its path is a file";
        case ELOOP: return "its symbolic links lead round in a loop";
        case EACCES:
        case EPERM: return "it may not be read";
        case EISDIR: return "it is a folder";
        default: return std::strerror(error);
    }
}

std::string DescribeType(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe, not a plain file";
    if (S_ISSOCK(mode)) return "it is a socket, not a plain file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a plain file";
    return "it is not a plain file";
}

struct Descriptor {
    int Number;
    ~Descriptor() {
        if (Number >= 0) close(Number);
    }
};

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

// A file beside `file` that no other writer has, made for this write alone: two processes, or two writes, never
// share one, so no writer's bytes can land in a file that another has put in place.
std::unique_ptr<std::FILE, FileCloser> OpenTemporaryBeside(const fs::path& file, fs::path& temporary) {
    static unsigned writes = 0;
    constexpr int Attempts = 8;  // a name can be taken only by what a killed process left
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        temporary = fmt::format("{}{}-{}-{}", file.string(), TemporaryMark, getpid(), ++writes);
        if (auto stream = OpenWithoutWaiting(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, "wb")) return stream;
        if (errno != EEXIST) break;
    }
    temporary.clear();
    return nullptr;
}

bool WriteWhole(std::FILE* stream, std::string_view contents) {
    return std::fwrite(contents.data(), 1, contents.size(), stream) == contents.size();
}

// Exchanging is as atomic as renaming, but does not make the file system write to the disk there and then.
bool Replace(const fs::path& file, const fs::path& replacement) {
    std::error_code ignored;
    const bool exchanged = fs::is_regular_file(file, ignored) &&
                           renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0;
    if (exchanged) unlink(replacement.c_str());
    return exchanged || std::rename(replacement.c_str(), file.c_str()) == 0;
}

bool IsTemporary(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.ends_with(TemporaryMark) || name.find(fmt::format("{}-", TemporaryMark)) != std::string::npos;
}

// What a killed writer left beside its files. Only the holder of the folder clears it, when no one else writes there.
void ClearTemporaries() {
    std::error_code error;
    for (fs::directory_iterator entry(saveFolder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporary(entry->path()) && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
    }
}

bool SameFile(int descriptor, const fs::path& path) {
    struct stat held {
    }, named{};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Holds the save folder, making it again if it was taken away. A folder in which no lock can be made (read-only, or a
// file in its place) takes no file of any other copy either, so it is not counted as taken.
void HoldSaveFolder() {
    if (saveFolder.empty() || lock.Taken) return;  // a copy that was refused stays refused
    const fs::path file = saveFolder / LockName;
    if (lock.Descriptor >= 0 && SameFile(lock.Descriptor, file)) return;
    std::error_code ignored;
    if (!fs::exists(saveFolder, ignored)) {
        fs::create_directories(saveFolder, ignored);
        folderMadeAgain = !ignored;
        if (folderMadeAgain) Log::Warning("The save folder {} was taken away, and is made again", saveFolder.string());
    }
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        lock.Taken = true;
        if (!std::exchange(lock.Warned, true)) {
            Log::Warning(
                "The save folder {} is held by another copy of the game that is running; this one writes "
                "nothing to it",
                saveFolder.string());
        }
        return;
    }
    const bool first = lock.Descriptor < 0;
    lock.Release();
    lock.Descriptor = descriptor;
    if (first) ClearTemporaries();
}

bool InSaveFolder(const fs::path& file) { return !saveFolder.empty() && file.parent_path() == saveFolder; }

// A save folder made again gets back the files that this run had written there, unless a newer text waits already.
void PutBack(const fs::path& except) {
    folderMadeAgain = false;
    for (const auto& [file, contents] : written) {
        if (file != except) unwritten.try_emplace(file, contents);
    }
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
    // Another folder is another run of the game: what the last one could not write is not this one's to write.
    if (folder != saveFolder || lock.Taken) lock.Release();
    saveFolder = std::move(folder);
    unwritten.clear();
    written.clear();
    unwrittenTold = false;
    std::error_code error;
    fs::create_directories(saveFolder, error);
    if (error) Log::Error("Could not make the save folder {}: {}", saveFolder.string(), error.message());
    HoldSaveFolder();
}

bool SaveFolderTaken() { return lock.Taken; }

fs::path UserDataFolder(std::string_view game) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / game;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / game;
}

Unreadable::Unreadable(const fs::path& file, Kind kind, std::string reason)
    : Error("The {} {} cannot be read: {}", Of(kind).Name, file.string(), reason),
      reason_(std::move(reason)),
      missing_(reason_ == Describe(ENOENT)) {}

// A link is followed, so one that leads nowhere or round in a loop is there, to be refused when it is read.
bool Exists(const fs::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0;
}

bool IsFile(const fs::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::size_t LargestFile(Kind kind) { return Of(kind).Largest; }

// What is opened is what is told: nothing is looked at by its path before, so nothing can be put in its place between.
std::string Read(const fs::path& file, Kind kind) {
    const Descriptor descriptor{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (descriptor.Number < 0) throw Unreadable(file, kind, Describe(errno));
    struct stat status {};
    if (fstat(descriptor.Number, &status) != 0) throw Unreadable(file, kind, Describe(errno));
    if (!S_ISREG(status.st_mode)) throw Unreadable(file, kind, DescribeType(status.st_mode));
    const std::size_t largest = Of(kind).Largest;
    const auto tooLarge = [&](std::uintmax_t size) {
        return Unreadable(file, kind,
                          fmt::format("it holds {} bytes, beyond the bound of {} for its kind", size, largest));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > largest) throw tooLarge(status.st_size);
    // Read to its end, which may not be where it was when it was told: one byte past the bound is enough to know.
    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t read = 0;
    for (;;) {
        if (read == contents.size()) {
            if (contents.size() > largest) throw tooLarge(contents.size());
            contents.resize(std::min(largest + 1, std::max<std::size_t>(contents.size() * 2, 4096)));
        }
        const ssize_t got = ::read(descriptor.Number, contents.data() + read, contents.size() - read);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Unreadable(file, kind, Describe(errno));
        if (got == 0) break;
        read += static_cast<std::size_t>(got);
    }
    contents.resize(read);
    return contents;
}

bool Write(const fs::path& file, std::string_view contents) {
    if (InSaveFolder(file)) HoldSaveFolder();
    if (lock.Taken && InSaveFolder(file)) {
        // The other copy's files: this one only keeps what it would have written, and says so.
        unwritten.insert_or_assign(file, std::string(contents));
        return false;
    }
    fs::path beside;
    bool done = false;
    if (std::unique_ptr<std::FILE, FileCloser> stream = OpenTemporaryBeside(file, beside)) {
        const bool whole = WriteWhole(stream.get(), contents);
        done = std::fclose(stream.release()) == 0 && whole && Replace(file, beside);
    }
    if (done) {
        unsynced.insert(file);
        failing.erase(file.parent_path());
        unwritten.erase(file);
        if (unwritten.empty()) unwrittenTold = false;
        if (InSaveFolder(file)) written.insert_or_assign(file, std::string(contents));
        if (folderMadeAgain) {
            PutBack(file);
            WriteAgain();
        }
        return true;
    }
    const int reason = errno;
    if (!beside.empty()) unlink(beside.c_str());
    unwritten.insert_or_assign(file, std::string(contents));
    if (failing.insert(file.parent_path()).second) {
        Log::Error("Could not write {}: {}. Further failures in that folder go untold until it takes its files again",
                   file.string(), std::strerror(reason));
    }
    return false;
}

bool WriteAgain() {
    HoldSaveFolder();  // which makes a folder taken away again
    if (folderMadeAgain) PutBack({});
    // Taken out first, as each write puts back what fails again.
    for (auto& [file, contents] : std::map(unwritten)) Write(file, contents);
    return unwritten.empty();
}

bool Unwritten() { return !unwritten.empty(); }

bool UnwrittenUntold() { return !unwritten.empty() && !unwrittenTold; }

void UnwrittenTold() { unwrittenTold = !unwritten.empty(); }

void Sync() {
    for (const fs::path& file : std::exchange(unsynced, {})) {
        SyncToDisk(file);
        SyncToDisk(file.parent_path());
    }
}

}  // namespace engine::Files

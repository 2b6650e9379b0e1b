/*
 * Collects jobs, then runs in parallel those whose key or files are missing from the folder. The
 * ledger ties keys to paths: Bake reads it, blanks it, and has Tidy write it anew from what the
 * jobs made. Results of Add pass through the cache as one bundled string, those of AddText are
 * made directly. Tidy relies on Job::Made and so must wait until the jobs are done.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>

#include "bake/support/Parallel.h"

namespace bake {
namespace {

// Lines of "KEY PATH": which recipe made each file of the folder.
constexpr const char* LedgerName = ".baked";

// The size goes first so that the bytes may hold newlines: a file "a.txt" with "hi" becomes "2
// a.txt", a newline and "hi".
std::string Bundle(const Resources& resources) {
    std::string bundle;
    for (const auto& [path, bytes] : resources) bundle += fmt::format("{} {}\n", bytes.size(), path) + bytes;
    return bundle;
}

Resources Unbundle(std::string_view bundle) {
    Resources resources;
    while (!bundle.empty()) {
        const size_t start = bundle.find('\n') + 1;
        const auto [sizeText, path] = Cut(bundle.substr(0, start), " ");
        const size_t size = std::stoul(sizeText);
        resources[path] = bundle.substr(start, size);
        bundle = bundle.substr(start + size);
    }
    return resources;
}

}  // namespace

Oven::Oven(Path folder, const Cache& cache, Problems& problems)
    : folder_(std::move(folder)), cache_(cache), problems_(problems) {}

void Oven::Add(std::string source, std::string_view recipe, std::function<Resources()> make) {
    jobs_.push_back({std::move(source), Cache::Key(recipe), std::move(make), true});
}

void Oven::AddText(std::string source, std::string path, std::string text) {
    // The path belongs to the key, or two files with equal text would share a ledger entry.
    std::string key = Cache::Key(path + '\n' + text);
    auto make = [path = std::move(path), text = std::move(text)] { return Resources{{path, text}}; };
    jobs_.push_back({std::move(source), std::move(key), std::move(make), false});
}

int Oven::Bake() {
    const auto ledger = ReadLedger();
    // Until Tidy writes it anew there is no ledger, so that an interrupted bake vouches for nothing.
    WriteFile(folder_ / LedgerName, "");

    std::atomic<int> written = 0;
    // Each run touches its own job and merely reads the ledger, so the count is the one thing here
    // that must be atomic.
    InParallel(jobs_.size(), [&](size_t index) {
        Job& job = jobs_[index];
        const auto known = ledger.find(job.Key);
        const auto present = [&](const std::string& path) { return std::filesystem::exists(folder_ / path); };
        // Files are checked for existence, not content, so one edited by hand stays until its key
        // changes.
        if (known != ledger.end() && std::ranges::all_of(known->second, present)) {
            job.Made = known->second;
        } else if (problems_.Try(job.Source, [&] { Run(job); })) {
            written += job.Made.size();
        } else {
            // Files written before the failure now have no maker, so Tidy removes them unless
            // another job made them.
            job.Made.clear();
        }
    });
    Tidy();
    return written;
}

std::map<std::string, Strings> Oven::ReadLedger() const {
    std::map<std::string, Strings> ledger;
    if (!std::filesystem::exists(folder_ / LedgerName)) return ledger;
    for (const auto& line : Split(ReadFile(folder_ / LedgerName), "\n")) {
        const auto [key, path] = Cut(line, " ");
        ledger[key].push_back(path);
    }
    return ledger;
}

void Oven::Run(Job& job) const {
    const auto bundled = [&] { return Bundle(job.Make()); };
    for (const auto& [path, bytes] : job.WorthCaching ? Unbundle(cache_.Fetch(job.Key, bundled)) : job.Make()) {
        // Two dots are refused anywhere, even in a name like "a..b".
        if (path.starts_with('/') || path.find("..") != path.npos) Fail("'{}' leaves the resource folder", path);
        WriteFile(folder_ / path, bytes);
        job.Made.push_back(path);
    }
}

void Oven::Tidy() {
    std::map<Path, const Job*> makers;
    std::map<Path, std::string> entries;
    for (const auto& job : jobs_) {
        for (const auto& path : job.Made) {
            const auto [maker, first] = makers.emplace(folder_ / path, &job);
            // A path made twice gets no ledger line, so a job that made nothing else runs again
            // next time.
            entries[maker->first] = first ? job.Key + ' ' + path + '\n' : "";
            if (!first) problems_.Try(job.Source, [&] { Fail("{} also comes from {}", path, maker->second->Source); });
        }
    }
    for (const auto& file : FindFiles(folder_)) {
        if (!makers.contains(file)) std::filesystem::remove(file);
    }
    std::string ledger;
    for (const auto& [file, entry] : entries) ledger += entry;
    WriteFile(folder_ / LedgerName, ledger);
}

}  // namespace bake

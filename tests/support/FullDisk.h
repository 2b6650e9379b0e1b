#pragma once

#include <sys/resource.h>

#include <csignal>

namespace QuillonAdventures {

// While it lives, no file of this process can grow past `bytes`: a write fails as on a full disk, even where the
// tests run with the rights to write anywhere.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        const rlimit full{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { Free(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Free() {
        if (freed_) return;
        freed_ = true;
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
    bool freed_ = false;
};

}  // namespace QuillonAdventures

#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/storage/Files.h"

namespace QuillonAdventures {

// Another copy of the game, in a process of its own, that has started on a save folder and holds it until it is
// killed. This process lets the folder go first, as it would not have had it.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder) {
        engine::Files::SetSaveFolder(folder / "elsewhere");
        int ready[2];
        if (pipe(ready) != 0) throw engine::Error("No pipe");
        pid_ = fork();
        if (pid_ == 0) {
            engine::Files::SetSaveFolder(folder);
            const char held = engine::Files::SaveFolderTaken() ? 'n' : 'y';
            if (write(ready[1], &held, 1) == 1) pause();
            _exit(1);
        }
        close(ready[1]);
        char held = 0;
        EXPECT_EQ(read(ready[0], &held, 1), 1);
        EXPECT_EQ(held, 'y') << "the other copy could not take the folder";
        close(ready[0]);
    }

    ~OtherCopy() { Kill(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
};

}  // namespace QuillonAdventures

#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "Game.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "playtest/Driver.h"

namespace QuillonAdventures {

// A test in an empty scene, with the real resources and an empty save folder. An error in the log fails it; to
// expect one, collect it with a Log::Recorder of the test's own.
class EngineTest : public testing::Test {
protected:
    // An earlier test in the same process may have started the game, which holds the stored settings to its own
    // keys; an empty scene keeps any, as the engine does before the game says which.
    EngineTest() {
        using Known = engine::Settings::Known;
        engine::Settings::Know({{.Key = "*"}, {.Key = "*", .Type = Known::Kind::String, .Longest = 1 << 16}});
        KnowTheGamesFiles();
    }

    // The engine ends first, as the game's own does before its folder could be taken: it would make it again.
    void TearDown() override {
        engine_.reset();
        EXPECT_THAT(logged_.Errors, testing::IsEmpty());
        std::filesystem::remove_all(saves);
    }

    void Step(int frames = 1) {
        while (frames-- > 0) engine_->RunFrame(1 / 60.0f);
    }

    // Ends the engine and starts another, as a new run of the game would, in the same process.
    void RestartEngine() {
        engine_.reset();
        engine_.emplace(Surroundings());
    }

    const std::filesystem::path saves = Playtest::MakeTemporaryFolder();

private:
    engine::Engine::Surroundings Surroundings() const {
        return {engine::Resources::FolderNearExecutable(GameFolderName), saves, 1, {1024, 768}};
    }

    engine::Log::Recorder logged_{engine::Log::Recorder::Echo::Yes};
    std::optional<engine::Engine> engine_{std::in_place, Surroundings()};
};

}  // namespace QuillonAdventures

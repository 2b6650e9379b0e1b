#pragma once

#include <gmock/gmock.h>

#include "playtest/Driver.h"

namespace QuillonAdventures {

// A test of the real game, which starts on the title screen with an empty save folder. An error in the log fails
// it; to expect one, collect it with a Log::Recorder of the test's own.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Playtest::Options options = {}) : game(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(game.Logged.Errors, testing::IsEmpty()); }

    Playtest::Driver game;
};

}  // namespace QuillonAdventures
